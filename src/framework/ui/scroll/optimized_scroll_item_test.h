// A sample cell for trying a recycling list out: it shows its index, and takes it as its name.
#pragma once

#include <string>

#include "engine/ui/label.h"
#include "framework/ui/scroll/optimized_scroll_item.h"

namespace Quendel {

class OptimizedScrollItemTest : public OptimizedScrollItem {
public:
    Engine::Ref<Engine::Label> mTxtIndex;

protected:
    void OnUpdateContent() override {
        GetNode().SetName(std::to_string(m_index));
        mTxtIndex->SetText(GetNode().Name());
    }
};

}  // namespace Quendel

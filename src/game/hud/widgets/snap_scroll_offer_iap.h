// A page of purchase offers. It keeps its content, and stays visible while the pager moves on.
#pragma once

#include "framework/ui/scroll/snap_scroll_item.h"

namespace Game {

class SnapScrollOfferIAP final : public Quendel::SnapScrollItem {
public:
    void Refresh() override {}
    void Hide() override {}
};

}  // namespace Game

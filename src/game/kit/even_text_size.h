// Gives labels that stand side by side one size of letters: that of the one which has to shrink the most to fit its
// box, so that captions of one row read alike in every language.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/label.h"
#include "engine/ui/layout/layout.h"

namespace Game::Kit {

class EvenTextSize final : public Engine::LayoutController {
public:
    // `fullSize` is the size that the labels have when their texts fit at it.
    EvenTextSize(std::vector<Engine::Ref<Engine::Label>> labels, float fullSize)
        : _labels(std::move(labels)), _fullSize(fullSize) {}

    void Arrange(Engine::Axis axis, bool force) override;

private:
    std::vector<Engine::Ref<Engine::Label>> _labels;
    float _fullSize;
    // The texts that the size was found for; it is found again when one changes.
    std::vector<std::string> _sizedTexts;
};

}  // namespace Game::Kit

/*
 * On the vertical pass, measures the labels anew if a text has changed and gives them all the
 * smallest fitting size: fits of 52, 41 and 47 make 41.
 */
#include "game/kit/even_text_size.h"

#include <algorithm>

namespace Game::Kit {

using namespace Engine;

void EvenTextSize::Arrange(Axis axis, bool /*force*/) {
    if (axis != kVertical) return;
    std::vector<std::string> texts;
    for (const auto& label : _labels) {
        if (label) texts.push_back(label->Text());
    }
    if (texts == _sizedTexts) return;
    _sizedTexts = std::move(texts);

    float size = _fullSize;
    for (const auto& label : _labels) {
        if (!label) continue;
        // Back to full size before measuring, so that letters shrunk for an earlier text can grow
        // again.
        label->SetFontSize(_fullSize);
        size = std::min(size, label->Block().FittedSize(label->GetNode().Size()));
    }
    for (const auto& label : _labels) {
        if (label) label->SetFontSize(size);
    }
}

}  // namespace Game::Kit

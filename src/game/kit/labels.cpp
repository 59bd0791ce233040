#include "game/kit/labels.h"

#include <algorithm>

#include "engine/assets/assets.h"
#include "engine/ui/layout/content_size_fitter.h"
#include "game/kit/arrange.h"
#include "game/shell/localization/localized_text.h"

namespace Game::Kit {

using namespace Engine;

namespace {

// Of a one-line label, as a multiple of its letters' size.
constexpr float kLineHeight = 1.25f;

// Makes a label's node as wide as its text, up to a limit, unless the node has been stretched.
class HugText final : public LayoutController {
public:
    HugText(Label& label, float maxWidth) : _label(label), _maxWidth(maxWidth) {}

    void Fit(Axis axis) override {
        Node& node = GetNode();
        if (axis != kHorizontal || node.AnchorMin().x != node.AnchorMax().x) return;
        node.SetSizeDelta({std::min(_label->PreferredWidth(), _maxWidth), node.SizeDelta().y});
    }

private:
    Ref<Label> _label;
    float _maxWidth;
};

// The id of a text as the English table spells it; -1 when it has none.
int IdOfEnglish(std::string_view text) {
    static const std::vector<std::string> english = LocalizationCommon::GetJsonList(
        Assets::LoadText(LocalizationCommon::Folder + "/LocalizationCommon_en").value_or("[]"));
    const auto found = std::ranges::find(english, text);
    return found != english.end() ? int(found - english.begin()) : -1;
}

Label& AddLabel(Node& node, std::string_view text, const TextStyle& style) {
    Label& label = node.Add<Label>(text, style);
    // Translated now rather than at the first enable, which would overwrite whatever code has written by then.
    if (const int id = IdOfEnglish(text); id >= 0) node.Add<LocalizationCommonText>().Set(id);
    return label;
}

}  // namespace

Label& Text(Node& parent, std::string name, std::string_view text, const TextStyle& style, float maxWidth) {
    const float limit = maxWidth > 0 ? maxWidth : RoomIn(parent);
    Label& label = AddLabel(Box(parent, std::move(name), {limit, style.size * kLineHeight}), text, style);
    label.GetNode().Add<HugText>(label, limit);
    return label;
}

Label& Paragraph(Node& parent, std::string name, std::string_view text, const TextStyle& style, float width) {
    Label& label = TextBox(parent, std::move(name), text, style, {width, 0}, style.align);
    label.SetAutoFit(false);
    label.GetNode().Add<ContentSizeFitter>(FitMode::Unconstrained, FitMode::PreferredSize);
    return label;
}

Label& TextBox(Node& parent, std::string name, std::string_view text, const TextStyle& style, Vec2 size,
               TextAlign align) {
    if (size.x <= 0) size.x = RoomIn(parent);
    Label& label = AddLabel(Box(parent, std::move(name), size), text, style);
    label.SetWrap(true);
    label.SetAlign(align);
    return label;
}

}  // namespace Game::Kit

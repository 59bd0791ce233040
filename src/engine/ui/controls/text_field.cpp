#include "engine/ui/controls/text_field.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <ranges>
#include <vector>

#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "engine/text/shaped_text.h"

namespace Engine {
namespace {

constexpr double kBlinkSeconds = 1;
// As shares of the size of the letters.
constexpr Vec2 kCaretSize{0.07f, 1.1f};
// In the label's units: two places of the caret nearer than this are one on the screen.
constexpr float kSameSpot = 0.5f;

bool IsControl(char32_t character) {
    return character < U' ' || (character >= 0x7F && character <= 0x9F) || character == 0x2028 || character == 0x2029;
}

// What a field keeps of a text: no control characters, and no more than `limit` of the others.
std::u32string Acceptable(std::string_view text, size_t limit) {
    std::u32string characters = Strings::ToCodePoints(text);
    std::erase_if(characters, IsControl);
    return characters.substr(0, limit);
}

}  // namespace

void TextField::SetLabel(Label& label) {
    _label = label;
    label.SetRichText(false);
    if (!_caretImage) _caretImage = label.GetNode().AddChild("Caret").Add<Image>();
    _caretImage->GetNode().SetParent(&label.GetNode(), Keep::Local);
    _caretImage->SetRaycastTarget(false);
    ShowText();
}

void TextField::SetPlaceholder(Node* placeholder) {
    _placeholder = placeholder;
    ShowText();
}

void TextField::SetText(std::string_view text) {
    const std::string before = _text;
    SetTextWithoutNotify(text);
    // A copy, since a listener may set the text again.
    if (_text != before) onValueChanged.Raise(std::string(_text));
}

void TextField::SetTextWithoutNotify(std::string_view text) {
    _text = Strings::FromCodePoints(Acceptable(text, _characterLimit > 0 ? size_t(_characterLimit) : text.size()));
    _caret = std::min(_caret, Length());
    ShowText();
}

void TextField::SetCharacterLimit(int limit) {
    _characterLimit = std::max(0, limit);
    SetText(_text);
}

void TextField::SetMasked(bool masked) {
    _masked = masked;
    ShowText();
}

void TextField::Unfocus() {
    if (IsFocused()) ClearSelection();
}

void TextField::OnPointerDown(const PointerEvent& event) {
    // The press that gives the focus leaves the caret at the end.
    const bool wasFocused = IsFocused();
    Selectable::OnPointerDown(event);
    if (!wasFocused || !_label) return;
    const float x = event.LocalPosition(_label->GetNode()).x;
    const auto distance = [&](int position) { return std::abs(CaretPoint(position).x - x); };
    const std::vector<bool> stops = ShapedText::CaretStops(_text);
    const auto isStop = [&](int position) { return stops[size_t(position)]; };
    MoveCaret(std::ranges::min(std::views::iota(0, Length() + 1) | std::views::filter(isStop), {}, distance));
}

void TextField::OnSelect() {
    Input::SetKeyboardCaptured(true);
    MoveCaret(Length());
}

void TextField::OnDeselect() {
    Input::SetKeyboardCaptured(false);
    ShowCaret();
    onEndEdit.Raise(std::string(_text));
}

void TextField::OnUpdate() {
    if (!IsFocused()) return;
    if (!Input::TypedText().empty()) Insert(Input::TypedText());
    for (const Key key : Input::KeyPresses()) {
        if (IsFocused()) Press(key);
    }
    ShowCaret();
}

int TextField::Length() const {
    return int(Strings::Length(_text));
}

void TextField::Insert(std::string_view typed) {
    const size_t room = _characterLimit > 0 ? size_t(_characterLimit - Length()) : typed.size();
    const std::u32string added = Acceptable(typed, room);
    const std::u32string text = Strings::ToCodePoints(_text).insert(size_t(_caret), added);
    MoveCaret(_caret + int(added.size()));
    SetText(Strings::FromCodePoints(text));
}

void TextField::Erase(int index, int count) {
    if (index < 0 || index >= Length()) return;
    MoveCaret(index);
    SetText(Strings::FromCodePoints(Strings::ToCodePoints(_text).erase(size_t(index), size_t(count))));
}

int TextField::NextStop(int step) const {
    const std::vector<bool> stops = ShapedText::CaretStops(_text);
    int position = _caret + step;
    while (position > 0 && position < Length() && !stops[size_t(position)]) {
        position += step;
    }
    return std::clamp(position, 0, Length());
}

int TextField::StopBeside(int side) const {
    if (!_label) return NextStop(side);
    const std::vector<bool> stops = ShapedText::CaretStops(_text);
    const float from = CaretPoint(_caret).x;
    int nearest = _caret;
    float nearestGap = std::numeric_limits<float>::infinity();
    for (int position = 0; position <= Length(); ++position) {
        const float gap = (CaretPoint(position).x - from) * float(side);
        if (stops[size_t(position)] && gap > kSameSpot && gap < nearestGap) {
            nearest = position;
            nearestGap = gap;
        }
    }
    return nearest;
}

void TextField::Press(Key key) {
    switch (key) {
        // Backspace takes one mark at a time off a letter, while Delete takes the letter with its marks.
        case Key::Backspace: return Erase(_caret - 1, 1);
        case Key::Delete: return Erase(_caret, NextStop(1) - _caret);
        case Key::Left: return MoveCaret(StopBeside(-1));
        case Key::Right: return MoveCaret(StopBeside(1));
        case Key::Escape: return Unfocus();
        case Key::Enter: onSubmit.Raise(std::string(_text)); return Unfocus();
        default: return;
    }
}

void TextField::MoveCaret(int position) {
    _caret = position;
    _caretMovedAt = Time::Unscaled();
}

Vec2 TextField::CaretPoint(int position) const {
    return _label->Block().CaretPosition(_label->GetNode().LocalRect(), position);
}

void TextField::ShowText() {
    if (_label) _label->SetText(_masked ? std::string(size_t(Length()), '*') : _text);
    if (_placeholder) _placeholder->SetActive(_text.empty());
    ShowCaret();
}

void TextField::ShowCaret() {
    if (!_label || !_caretImage) return;
    const bool lit = IsFocused() && std::fmod(Time::Unscaled() - _caretMovedAt, kBlinkSeconds) < kBlinkSeconds / 2;
    _caretImage->SetEnabled(lit);
    if (!lit) return;
    _caretImage->SetColor(_label->GetColor());
    Node& caret = _caretImage->GetNode();
    caret.SetSizeDelta(kCaretSize * _label->Block().FittedSize(_label->GetNode().Size()));
    caret.SetLocalPosition({CaretPoint(_caret), 0});
}

void TextField::CopyLookFrom(const Component& original) {
    Selectable::CopyLookFrom(original);
    _text = static_cast<const TextField&>(original)._text;
}

}  // namespace Engine

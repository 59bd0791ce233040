// One line of text that the player can edit. While it has the focus it captures the keyboard; Enter, Escape or a press
// elsewhere ends the editing.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/ui/controls/selectable.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace Engine {

class TextField : public Selectable {
public:
    Event<const std::string&> onValueChanged;
    // Enter raises both of these, in this order.
    Event<const std::string&> onSubmit;
    Event<const std::string&> onEndEdit;

    // The label that shows the text, which is made plain; and a node that is active only while the text is empty.
    void SetLabel(Label& label);
    void SetPlaceholder(Node* placeholder);

    // Control characters are dropped, and the text is cut to the limit.
    const std::string& Text() const { return _text; }
    void SetText(std::string_view text);
    void SetTextWithoutNotify(std::string_view text);
    // In characters; 0 is no limit.
    int CharacterLimit() const { return _characterLimit; }
    void SetCharacterLimit(int limit);
    // Shows an asterisk for each character.
    bool IsMasked() const { return _masked; }
    void SetMasked(bool masked);

    bool IsFocused() const { return Selected() == this; }
    void Focus() { Select(); }
    void Unfocus();
    // The number of characters before the caret. The arrows and a tap leave it only between two letters, each with
    // its marks, and the arrows move it the way they point, in right-to-left text too.
    int CaretPosition() const { return _caret; }

    void OnPointerDown(const PointerEvent& event) override;

protected:
    void OnSelect() override;
    void OnDeselect() override;
    void CopyLookFrom(const Component& original) override;

private:
    void OnUpdate() override;

    int Length() const;
    void Insert(std::string_view typed);
    void Erase(int index, int count);
    // The next place, one way or the other, where the caret may stand: not inside a letter with its marks.
    int NextStop(int step) const;
    // The nearest such place on the screen to the left of the caret (-1) or to its right (1), whichever way the
    // script reads; the caret's own when there is none.
    int StopBeside(int side) const;
    void Press(Key key);
    void MoveCaret(int position);
    Vec2 CaretPoint(int position) const;
    void ShowText();
    void ShowCaret();

    Ref<Label> _label;
    Ref<Node> _placeholder;
    Ref<Image> _caretImage;
    std::string _text;
    int _characterLimit = 0;
    int _caret = 0;
    double _caretMovedAt = 0;
    bool _masked = false;
};

}  // namespace Engine

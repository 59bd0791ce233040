/*
 * Adds up elapsed time as a fractional count of characters and shows the label that many, until
 * the count reaches the label's length.
 */
#include "engine/ui/typewriter.h"

#include "engine/core/time.h"
#include "engine/ui/label.h"

namespace Engine {

void Typewriter::Restart() {
    _typed = 0;
    _typing = true;
    Show(0);
}

void Typewriter::Finish() {
    Show(TextBlock::kAllCharacters);
    // The flag is cleared before the event is raised, so a handler may call Restart. After Stop,
    // this shows the rest but raises nothing.
    if (std::exchange(_typing, false)) onFinished.Raise();
}

void Typewriter::OnUpdate() {
    if (!_typing) return;
    // The fraction carries over: 30 a second at 60 frames a second adds 0.5, one character every
    // second frame.
    _typed += charactersPerSecond * (unscaledTime ? Time::UnscaledDelta() : Time::Delta());
    const Label* label = GetNode().Get<Label>();
    if (label == nullptr || _typed >= float(label->CharacterCount())) {
        Finish();
    } else {
        Show(int(_typed));
    }
}

void Typewriter::Show(int characters) {
    if (auto* label = GetNode().Get<Label>()) label->SetVisibleCharacters(characters);
}

}  // namespace Engine

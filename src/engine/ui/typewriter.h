// Reveals the label on its node a character at a time.
#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace Engine {

class Typewriter : public Component {
public:
    float charactersPerSecond = 30;
    bool unscaledTime = true;
    Event<> onFinished;

    // Hides the text and starts from its beginning.
    void Restart();
    // Stop leaves what has been typed; Finish shows the rest.
    void Stop() { _typing = false; }
    void Finish();
    bool IsTyping() const { return _typing; }

private:
    void OnUpdate() override;
    void Show(int characters);

    float _typed = 0;
    bool _typing = false;
};

}  // namespace Engine

// Stops all taps for as long as anyone asks it to. Build it on a canvas, above what it should shield.
#pragma once

#include "framework/common/singleton/mono_singleton.h"

namespace Game {

class ScreenInteractionBlocker final : public Quendel::MonoSingleton<ScreenInteractionBlocker> {
public:
    static ScreenInteractionBlocker& Build(Engine::Node& root);

    // Calls are counted: taps come through again after as many of the second as of the first.
    void Block() { SetCount(_blockingTimesCount + 1); }
    void Unblock() { SetCount(_blockingTimesCount - 1); }
    bool IsBlocking() const { return _blockingTimesCount > 0; }

private:
    void OnCreate() override;
    void SetCount(int count);

    Engine::Ref<Engine::Node> _blockInteractionPanel;
    int _blockingTimesCount = 0;
};

}  // namespace Game

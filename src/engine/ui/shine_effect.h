// Sweeps a slanted band of light over a graphic, its node's own or another's, on unscaled time. Between two sweeps, and
// once a sweep that plays once is over, it draws nothing.
#pragma once

#include <cstdint>

#include "engine/ui/canvas_element.h"

namespace Engine {

class Graphic;

class ShineEffect : public CanvasElement {
public:
    enum class WrapMode { Once, Loop };

    WrapMode wrapMode = WrapMode::Loop;
    bool playOnEnable = true;
    // Seconds for one sweep, and between two.
    float duration = 0.8f;
    float interval = 2;
    // As a share of the graphic's longer side.
    float width = 0.3f;
    Color color = Color::White().WithAlpha(0.5f);
    // How many times a second the band moves on, when above 0: the frames between two of its places show nothing new.
    // 0 is every frame.
    float poses = 0;
    // The graphic that the band sweeps over and is masked by, if not the one on this node: a shine on a node of its own
    // beside a picture sweeps over a graphic in the picture, which does not have to be painted again for it. Once that
    // graphic is gone, the shine draws nothing.
    Ref<Graphic> shape;

    void Restart();
    void Stop() { _playing = false; }
    bool IsPlaying() const { return _playing; }

    void Open(DrawList& list, const Paint& inherited) override;

protected:
    void OnEnable() override;

private:
    void OnUpdate() override;
    void Sweep(DrawList& list, Graphic& graphic, const Paint& inherited) const;

    float _elapsed = 0;
    // Where the band is drawn, in seconds of the sweep, and the pose of the shared clock at which it was put there.
    float _shown = 0;
    int64_t _pose = -1;
    bool _playing = false;
};

}  // namespace Engine

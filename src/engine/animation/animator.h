// Plays clips over a hierarchy of nodes, on one or more layers. It serves as the state animator and as the skeletal
// one.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>

#include "engine/animation/animation_clip.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace Engine {

struct PlayOptions {
    // By default, as the clip says.
    std::optional<bool> loop;
    // Higher layers pose their targets after lower ones.
    size_t layer = 0;
};

class Animator : public Component {
public:
    float speed = 1;
    bool unscaledTime = false;
    // Played from its start whenever the node is switched on.
    std::string defaultClip;

    // These carry the clip's name. A clip completes each time it reaches its end, and ends when it leaves its layer.
    // One that is replaced or stopped early does both, so that nothing waits for it for ever.
    Event<const std::string&> started;
    Event<const std::string&> completed;
    Event<const std::string&> ended;
    // Carries the text of a clip's signal. It is never raised inside Play.
    Event<const std::string&> signalled;

    AnimationClip& AddClip(AnimationClip clip);
    const AnimationClip* FindClip(std::string_view name) const;

    // Poses the first frame at once and drops the layer's queue. An unknown name is logged.
    void Play(std::string_view name, PlayOptions options = {});
    // After the current clip (or its current loop) and those queued before.
    void Queue(std::string_view name, PlayOptions options = {});
    // A trigger plays the clip of its name at the next update.
    void SetTrigger(std::string name) { _trigger = std::move(name); }
    // Leaves the pose as it is.
    void Stop(size_t layer = 0);
    void StopAll();
    // Stops every layer and goes back to the first frame of the default clip, or else of the first clip.
    void ResetToFirstFrame();

    // Null when the layer is idle.
    const AnimationClip* Current(size_t layer = 0) const;
    bool IsPlaying(size_t layer = 0) const { return Current(layer) != nullptr; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Entry {
        const AnimationClip* clip = nullptr;
        bool loop = false;
    };
    struct Layer {
        Entry current;
        std::deque<Entry> queue;
        // Below zero until the first update, so that a signal at time 0 is passed too.
        float time = -1;
        // Tells when a listener has changed what the layer plays.
        unsigned run = 0;
        // For a clip that is posed a few times a second, the shared clock's count at its last pose.
        int64_t posedAt = 0;
    };

    void OnUpdate() override;
    std::optional<Entry> Resolve(std::string_view name, std::optional<bool> loop) const;
    Layer& LayerAt(size_t index);
    void Switch(Layer& layer, Entry next, bool interrupted);
    void Advance(Layer& layer, float seconds);

    // Both are deques, as listeners may add to them while references are held.
    std::deque<AnimationClip> _clips;
    std::deque<Layer> _layers;
    std::string _trigger;
    bool _needsDefault = true;
};

}  // namespace Engine

// Curves bound to the nodes of one object, with timed events. A prefab's builder writes its clips:
//
//     AnimationClip("open").Drive(lid, Channel::Angle, {{0, 0}, {0.3f, 70}}).Signal(0.3f, "open")
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/animation/curve.h"
#include "engine/scene/node.h"

namespace Engine {

// X and Y are the anchored position. Active is on from a value of 0.5 up.
enum class Channel { X, Y, Scale, ScaleX, ScaleY, Angle, Active };

class AnimationClip {
public:
    struct Cue {
        float time = 0;
        std::string text;
    };

    // The clip lasts until its last key or signal, and at least `minimumLength`.
    explicit AnimationClip(std::string name, float minimumLength = 0)
        : _name(std::move(name)), _length(minimumLength) {}

    AnimationClip& Drive(Node& node, Channel channel, Curve curve);
    // Any other value; `write` is called only while `target` exists.
    AnimationClip& Drive(const Object& target, Curve curve, std::function<void(float)> write);
    // For anything with SetAlpha, or with GetColor and SetColor.
    template <class T>
    AnimationClip& Fade(T& target, Curve curve) {
        return Drive(target, std::move(curve), [&target](float alpha) {
            if constexpr (requires { target.SetAlpha(alpha); }) {
                target.SetAlpha(alpha);
            } else {
                target.SetColor(target.GetColor().WithAlpha(alpha));
            }
        });
    }
    AnimationClip& Signal(float time, std::string text);
    AnimationClip& Looping();
    // Poses its targets only this many times a second, as one that loops at rest wants, when a pose falls due on the
    // clock that all that poses shares (Time::PoseCount): the frames between two poses show nothing new. Its end is
    // posed on time. Without it, every frame.
    AnimationClip& Posed(float perSecond);
    // The clip that follows by itself when nothing is queued.
    AnimationClip& Then(std::string next);

    const std::string& Name() const { return _name; }
    float Length() const { return _length; }
    bool Loops() const { return _loops; }
    float Poses() const { return _poses; }
    const std::string& Next() const { return _next; }
    const std::vector<Cue>& Cues() const { return _cues; }

    // Poses every target as it is at that time.
    void Sample(float time) const;

private:
    struct Track {
        Handle target;
        Curve curve;
        std::function<void(float)> write;
    };

    std::string _name;
    std::string _next;
    float _length;
    bool _loops = false;
    float _poses = 0;
    std::vector<Track> _tracks;
    std::vector<Cue> _cues;
};

}  // namespace Engine

/*
 * Builds a clip as a list of tracks, each pairing a curve with a function that writes its value to
 * a target, plus a list of timed cues. The building calls return the clip itself so that they
 * chain, and adding a track or a cue stretches the length to cover it. Sample only writes values:
 * whoever plays the clip keeps the time and raises the cues.
 */
#include "engine/animation/animation_clip.h"

namespace Engine {
namespace {

// Writes one component and puts the others back as just read, so that X and Y, or ScaleX and
// ScaleY, can be driven by separate tracks on the same node.
void Write(Node& node, Channel channel, float value) {
    const Vec2 position = node.AnchoredPosition();
    const Vec3 scale = node.LocalScale();
    switch (channel) {
        case Channel::X: return node.SetAnchoredPosition({value, position.y});
        case Channel::Y: return node.SetAnchoredPosition({position.x, value});
        case Channel::Scale: return node.SetLocalScale(value);
        case Channel::ScaleX: return node.SetLocalScale({value, scale.y, scale.z});
        case Channel::ScaleY: return node.SetLocalScale({scale.x, value, scale.z});
        case Channel::Angle: return node.SetLocalAngle(value);
        case Channel::Active: return node.SetActive(value >= 0.5f);
    }
}

}  // namespace

AnimationClip& AnimationClip::Drive(Node& node, Channel channel, Curve curve) {
    // The captured reference to the node relies on Sample, which checks the target's handle before
    // it calls the writer.
    return Drive(node, std::move(curve), [&node, channel](float value) { Write(node, channel, value); });
}

AnimationClip& AnimationClip::Drive(const Object& target, Curve curve, std::function<void(float)> write) {
    _length = std::max(_length, curve.EndTime());
    _tracks.push_back({target.GetHandle(), std::move(curve), std::move(write)});
    return *this;
}

AnimationClip& AnimationClip::Signal(float time, std::string text) {
    _length = std::max(_length, time);
    _cues.push_back({time, std::move(text)});
    return *this;
}

AnimationClip& AnimationClip::Looping() {
    _loops = true;
    return *this;
}

AnimationClip& AnimationClip::Posed(float perSecond) {
    _poses = std::max(0.0f, perSecond);
    return *this;
}

AnimationClip& AnimationClip::Then(std::string next) {
    _next = std::move(next);
    return *this;
}

// Tracks are written in the order they were added, so of two that drive the same value the later
// one wins.
void AnimationClip::Sample(float time) const {
    for (const Track& track : _tracks) {
        if (track.target.IsAlive()) track.write(track.curve.Evaluate(time));
    }
}

}  // namespace Engine

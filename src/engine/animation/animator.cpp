/*
 * Moves each layer's current clip forward, poses its targets and raises the events it passes. Play
 * and Stop change a layer at once through Switch, Queue leaves an entry for Advance to take up
 * when the current clip ends, and a trigger waits for the next update. Listeners may call back
 * into the animator, so Switch and Advance compare the layer's run number with the one they began
 * with before they carry on.
 */
#include "engine/animation/animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/time.h"

namespace Engine {

AnimationClip& Animator::AddClip(AnimationClip clip) {
    return _clips.emplace_back(std::move(clip));
}

const AnimationClip* Animator::FindClip(std::string_view name) const {
    const auto clip = std::ranges::find(_clips, name, &AnimationClip::Name);
    return clip != _clips.end() ? &*clip : nullptr;
}

void Animator::Play(std::string_view name, PlayOptions options) {
    const auto entry = Resolve(name, options.loop);
    // An unknown name leaves the layer and its queue untouched.
    if (!entry) return;
    _needsDefault = false;
    Layer& layer = LayerAt(options.layer);
    layer.queue.clear();
    Switch(layer, *entry, true);
}

void Animator::Queue(std::string_view name, PlayOptions options) {
    // Only the end of a clip takes entries from the queue, so on an idle layer the clip has to
    // start here.
    if (!IsPlaying(options.layer)) return Play(name, options);
    if (const auto entry = Resolve(name, options.loop)) LayerAt(options.layer).queue.push_back(*entry);
}

void Animator::Stop(size_t layer) {
    LayerAt(layer).queue.clear();
    Switch(LayerAt(layer), {}, true);
}

void Animator::StopAll() {
    for (size_t layer = 0; layer < _layers.size(); ++layer) {
        Stop(layer);
    }
}

void Animator::ResetToFirstFrame() {
    _trigger.clear();
    StopAll();
    if (!defaultClip.empty()) return Play(defaultClip);
    // Stopping leaves the pose as it was, so without a default clip the first frame is written
    // directly and nothing plays.
    if (!_clips.empty()) _clips.front().Sample(0);
}

const AnimationClip* Animator::Current(size_t layer) const {
    return layer < _layers.size() ? _layers[layer].current.clip : nullptr;
}

void Animator::OnEnable() {
    if (_needsDefault && !defaultClip.empty()) Play(defaultClip);
}

void Animator::OnDisable() {
    // Disabling the component alone only pauses it.
    _needsDefault = !GetNode().IsActiveInHierarchy();
}

void Animator::OnUpdate() {
    // The trigger is emptied before Play runs, so one that a listener sets meanwhile is kept for
    // the next update.
    if (!_trigger.empty()) Play(std::exchange(_trigger, {}));
    const float seconds = (unscaledTime ? Time::UnscaledDelta() : Time::Delta()) * speed;
    for (size_t i = 0; i < _layers.size() && seconds > 0; ++i) {
        if (_layers[i].current.clip != nullptr) Advance(_layers[i], seconds);
    }
}

std::optional<Animator::Entry> Animator::Resolve(std::string_view name, std::optional<bool> loop) const {
    if (const AnimationClip* clip = FindClip(name)) return Entry{clip, loop.value_or(clip->Loops())};
    Log::Warning("{} has no animation clip named {}", GetNode().Name(), name);
    return std::nullopt;
}

Animator::Layer& Animator::LayerAt(size_t index) {
    if (index >= _layers.size()) _layers.resize(index + 1);
    return _layers[index];
}

// Every change of clip goes through here. The new clip is in place and posed before any event is
// raised, so listeners already see the new state.
void Animator::Switch(Layer& layer, Entry next, bool interrupted) {
    const AnimationClip* previous = std::exchange(layer.current, next).clip;
    layer.time = -1;
    const unsigned run = ++layer.run;
    if (next.clip != nullptr) {
        next.clip->Sample(0);
        layer.posedAt = Time::PoseCount(next.clip->Poses());
    }

    // When Advance hands over to the next clip it has already emptied the layer and raised both
    // events, so there is no previous clip here and only the start is announced.
    if (previous != nullptr && interrupted) completed.Raise(previous->Name());
    if (previous != nullptr) ended.Raise(previous->Name());
    // If a listener above played something else, that call has announced its own start and this
    // clip is no longer the current one.
    if (next.clip != nullptr && layer.run == run) started.Raise(next.clip->Name());
}

void Animator::Advance(Layer& layer, float seconds) {
    const AnimationClip& clip = *layer.current.clip;
    const unsigned run = layer.run;
    const float before = layer.time;
    // The -1 of a fresh start counts as 0 here, while `before` keeps it for the cues: a first step
    // of 0.1 covers the times from above -1 up to 0.1, with 0 among them.
    layer.time = std::max(before, 0.0f) + seconds;
    const int64_t pose = clip.Poses() > 0 ? Time::PoseCount(clip.Poses()) : 0;
    // A clip with a pose rate waits until the shared count moves on, but its end is posed
    // regardless, with the time held at its length.
    if (clip.Poses() <= 0 || layer.time >= clip.Length() || pose != layer.posedAt) {
        layer.posedAt = pose;
        clip.Sample(std::min(layer.time, clip.Length()));
    }

    // A step takes the cues after `before` and up to the new time, so one that falls exactly on a
    // step is raised once. When a listener switches the layer, the remaining cues are dropped.
    for (const AnimationClip::Cue& cue : clip.Cues()) {
        if (cue.time > before && cue.time <= layer.time && layer.run == run) signalled.Raise(cue.text);
    }
    if (layer.run != run || layer.time < clip.Length()) return;

    // A loop begins again from 0 at the next update, without the time it ran over: a clip of
    // length 1 that reaches 1.05 does not carry the 0.05 on. A waiting queue ends the loop here
    // instead.
    if (layer.current.loop && layer.queue.empty()) {
        layer.time = -1;
        return completed.Raise(clip.Name());
    }
    // The layer is idle while the listeners hear of the end, so that one of them can play something else.
    layer.current = {};
    completed.Raise(clip.Name());
    ended.Raise(clip.Name());
    // Emptying the layer does not change the run number, so a difference means that a listener has
    // played or stopped something, and that choice stands.
    if (layer.run != run) return;
    if (!layer.queue.empty()) {
        const Entry next = layer.queue.front();
        layer.queue.pop_front();
        Switch(layer, next, false);
    } else if (const auto next = clip.Next().empty() ? std::nullopt : Resolve(clip.Next(), std::nullopt)) {
        Switch(layer, *next, false);
    }
}

}  // namespace Engine

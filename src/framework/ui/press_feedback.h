// The squeeze and the sound that buttons and toggles give under a finger. A bounce replaces the one before it.
#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace Quendel::PressFeedback {

Engine::TweenId IdOf(const Engine::Component& control);
void Press(const Engine::Component& control, Engine::Vec3 restingScale);
void Release(const Engine::Component& control, Engine::Vec3 restingScale);
// Ends the bounce at once.
void Reset(const Engine::Component& control, Engine::Vec3 restingScale);

// Asks for a widget's sound; an empty name is silence.
void PlaySound(const std::string& name);

}  // namespace Quendel::PressFeedback

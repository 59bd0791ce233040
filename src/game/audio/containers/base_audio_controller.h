// What the music and the sound-effect controller share: the listener, the on/off switch and a host for their routines.
#pragma once

#include "engine/audio/audio_listener.h"
#include "engine/scene/component.h"

namespace Game {

class BaseAudioController : public Engine::Component {
public:
    // Finds the listener. Plays run as routines of `host`, so they outlast the objects that started them.
    virtual void Init(Engine::Component& host);
    virtual void SetSoundStatus(bool soundOn) { isSoundOn = soundOn; }
    virtual void Pause() {}
    virtual void Continue() {}

    Engine::Component& Host() const { return *_host; }
    // Where sounds without a place of their own go: the listener's node, or this one when there is no listener.
    Engine::Node& ListenerNode() const;

    Engine::Ref<Engine::AudioListener> audioListener;
    bool isSoundOn = false;

private:
    Engine::Ref<Engine::Component> _host;
};

}  // namespace Game

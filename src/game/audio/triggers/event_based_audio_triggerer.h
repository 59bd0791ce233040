// Plays music or effects at moments of its node's life, with no code of the node's own.
#pragma once

#include <utility>
#include <vector>

#include "engine/scene/component.h"
#include "game/audio/triggers/event_entry.h"

namespace Game {

class EventBasedAudioTriggerer : public Engine::Component {
public:
    explicit EventBasedAudioTriggerer(std::vector<EventEntry> entries = {}) : _eventEntries(std::move(entries)) {}

    // The engine has no physics: whoever detects a contact reports it here.
    void OnTriggerEnter() { Fire(Moment::TriggerEnter); }
    void OnTriggerExit() { Fire(Moment::TriggerExit); }
    void OnCollisionEnter() { Fire(Moment::CollisionEnter); }
    void OnCollisionExit() { Fire(Moment::CollisionExit); }

protected:
    void OnCreate() override { Fire(Moment::Wake); }
    void OnStart() override { Fire(Moment::FirstFrame); }
    void OnEnable() override { Fire(Moment::Enabled); }
    void OnDisable() override { Fire(Moment::Disabled); }
    void OnDestroy() override { Fire(Moment::Destroyed); }
    void OnQuit() override { Fire(Moment::AppQuit); }

private:
    using Moment = EventEntry::TriggerType;

    void Fire(Moment moment) const {
        for (const EventEntry& entry : _eventEntries) {
            if (entry.triggerType == moment) entry.PlayAudio(GetNode());
        }
    }

    std::vector<EventEntry> _eventEntries;
};

}  // namespace Game

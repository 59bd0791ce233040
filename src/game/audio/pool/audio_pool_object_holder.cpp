/*
 * Keeps idle copies in a queue: GetObject takes from the front and ReturnObject adds to the back.
 * Copies on loan are not tracked, so CleanPool destroys only the idle ones, and a borrower has to
 * hand its copy back for it to be used again.
 */
#include "game/audio/pool/audio_pool_object_holder.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/prefab.h"

namespace Game {

AudioPoolObjectHolder::AudioPoolObjectHolder(const Engine::Node& objectTemplate, Engine::Node& parentTransform,
                                             int poolSize)
    : _objectTemplate(objectTemplate), _parentTransform(parentTransform), _poolSize(poolSize) {
    CreatePool();
}

Engine::Node* AudioPoolObjectHolder::GetObject(bool isActive) {
    if (_cleaned) return nullptr;
    // An idle copy is destroyed along with the object that it was left under.
    std::erase_if(_poolObjects, [](const auto& copy) { return !copy; });
    // With a batch size of 5, a sixth borrow with nothing returned makes five more copies and
    // leaves four idle.
    if (_poolObjects.empty()) CreatePool();
    // Still empty when the batch size is zero or less.
    if (_poolObjects.empty()) return nullptr;

    Engine::Node& copy = *_poolObjects.front();
    _poolObjects.pop_front();
    copy.SetActive(isActive);
    return &copy;
}

void AudioPoolObjectHolder::ReturnObject(Engine::Node& object) {
    object.SetActive(false);
    // Otherwise a sound that ended while muted would hand its silence on to the next one.
    const auto* original = _objectTemplate->Get<Engine::AudioSource>();
    // If the copy or the template has no audio source there is nothing to restore, and the copy is
    // simply queued.
    if (auto* source = object.Get<Engine::AudioSource>(); source != nullptr && original != nullptr) {
        source->SetVolume(original->Volume());
        source->SetPitch(original->Pitch());
        source->SetOutput(original->Output());
    }
    _poolObjects.push_back(object);
}

void AudioPoolObjectHolder::CreatePool() {
    for (int i = 0; i < _poolSize; ++i) {
        // Copies are made inactive so that none comes to life before it is borrowed.
        Engine::Node& copy = Engine::Instantiate(*_objectTemplate, &*_parentTransform, Engine::Activation::Inactive);
        // AudioPoolManager finds the pool for a returned copy by this name.
        copy.SetName(_objectTemplate->Name());
        _poolObjects.push_back(copy);
    }
}

void AudioPoolObjectHolder::CleanPool() {
    for (const auto& copy : _poolObjects) {
        if (copy) copy->Destroy();
    }
    _poolObjects.clear();
    _cleaned = true;
}

}  // namespace Game

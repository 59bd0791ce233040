// Scenes: named sets of root nodes, made by builder functions and loaded between frames.
#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/node.h"
#include "engine/task/wait.h"

namespace Engine {

// As an Object it can own flows and listeners that should end with the scene.
class Scene final : public Object {
public:
    explicit Scene(std::string name) : _name(std::move(name)) {}

    const std::string& Name() const { return _name; }
    std::span<Node* const> Roots() const { return _roots; }

    // Runs the builder, then wakes all it made: everything can be found before the first create hook.
    void Populate(const std::function<void()>& builder);
    void DestroyRoots();

private:
    friend class Node;
    friend class Prefab;

    static Scene& ForNewRoots();
    static Scene& Prototypes();

    std::string _name;
    std::vector<Node*> _roots;
    bool _underConstruction = false;
};

// A requested load. It happens at the start of a later frame.
struct SceneLoad {
    // While this is off the load stops short, at a progress of 0.9.
    bool allowActivation = true;
    float progress = 0;
    bool done = false;
    Event<> completed;
};

namespace Scenes {

enum class Mode { Single, Additive };

// The builder makes the scene's roots with Node::Create.
void Register(std::string name, std::function<void()> builder);
bool IsRegistered(std::string_view name);

// In single mode every other scene is gone before the new one wakes. An unknown name throws.
std::shared_ptr<SceneLoad> Load(std::string_view name, Mode mode = Mode::Single);
std::shared_ptr<SceneLoad> Unload(std::string_view name);
// Resumes once the load is done.
Wait Completion(std::shared_ptr<SceneLoad> load);

// Until a scene is loaded, the active one is empty and has no name.
Scene& Active();
void SetActive(Scene& scene);
// Null when no scene of that name is loaded.
Scene* FindLoaded(std::string_view name);
// Holds the roots that survive scene changes; it lasts as long as the game.
Scene& Persistent();
// Raised with the new scene, after its objects have woken and before they start.
Event<Scene&>& ActiveChanged();

// The persistent roots, then those of each loaded scene.
std::vector<Node*> AllRoots();
// The same into a list that is kept, for what runs every frame.
void CollectRoots(std::vector<Node*>& roots);

// The first component of that type on an active node; null when there is none.
template <class T>
T* FindFirst() {
    for (const Node* root : AllRoots()) {
        if (T* match = root->IsActiveInHierarchy() ? root->GetInChildren<T>() : nullptr) return match;
    }
    return nullptr;
}

template <class T>
std::vector<T*> FindAll(Search search = Search::ActiveOnly) {
    std::vector<T*> matches;
    for (const Node* root : AllRoots()) {
        if (search == Search::ActiveOnly && !root->IsActiveInHierarchy()) continue;
        const std::vector<T*> below = root->GetAllInChildren<T>(search);
        matches.insert(matches.end(), below.begin(), below.end());
    }
    return matches;
}

// For the frame loop: carries out the requested loads, and destroys everything at the end.
void RunRequests();
void DestroyAll();
// Destroys everything and forgets the loaded scenes and the builders, as before the first load; the prototypes stay.
void Forget();

}  // namespace Scenes
}  // namespace Engine

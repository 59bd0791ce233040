#include "game/shell/storage/save_notice.h"

#include <cctype>

#include "engine/core/format.h"
#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "game/shell/boot/game_boostrap.h"
#include "game/shell/scene_names.h"

namespace Game {

namespace {

// Long enough to read the reason twice.
constexpr double kOpenSeconds = 5;

Engine::Ref<SaveNotice>& Made() {
    static Engine::Ref<SaveNotice> made;
    return made;
}

// The splash is up and the start goes on: the player's data may still be loading, and nothing on screen takes a tap.
// A start that has failed keeps its splash for good, so that is no reason to wait.
bool StartGoesOn() {
    if (Engine::Scenes::Active().Name() != SceneNames::kStart) return false;
    const Engine::Ref<GameBoostrap> boot = GameBoostrap::Instance();
    return !boot || !boot->HasFailed();
}

}  // namespace

SaveNotice& SaveNotice::Create() {
    Engine::Node& node = Engine::Node::Create("SaveNotice");
    node.MakePersistent();
    SaveNotice& notice = node.Add<SaveNotice>();
    Made() = notice;
    return notice;
}

SaveNotice* SaveNotice::Current() {
    return Made().Get();
}

std::string SaveNotice::Reason(const Engine::Prefs::SaveFailure& failure) {
    std::string reason = failure.reason;
    if (!reason.empty()) reason[0] = char(std::toupper(static_cast<unsigned char>(reason[0])));
    switch (failure.fault) {
        case Engine::StoreFault::DiskFull: return reason + ". Free some space, and it saves again.";
        case Engine::StoreFault::ReadOnly:
        case Engine::StoreFault::Refused: return reason + ". Let the game write there, and it saves again.";
        default: return reason + ". The game keeps trying.";
    }
}

void SaveNotice::OnUpdate() {
    // What the load found (a full disk, a folder that may not be written, a damaged save) is told once the first screen
    // is up, in full: a plate over the splash would be the one thing there to take a tap, before the data has loaded.
    if (StartGoesOn()) {
        if (_unsaved) HidePlates();
        return;
    }
    const auto& failure = Engine::Prefs::LastFailure();
    std::vector<std::string> names = Engine::Prefs::TakeKeptAside();
    if (!_unsaved && !failure && names.empty()) return;
    if (!_unsaved) BuildPlates();
    if (failure) {
        // A new spell of failures is told in full.
        if (!ShowsUnsaved()) OpenUnsaved();
        _unsavedReason->SetText(Reason(*failure));
        const bool open = Engine::Time::Unscaled() < _foldAt;
        _unsaved->SetActive(open);
        _badge->SetActive(!open);
        if (!open) PlaceBadge();
    } else {
        _unsaved->SetActive(false);
        _badge->SetActive(false);
    }

    _keptAside->SetActive(!_keptAsideNames.empty() || !names.empty());
    if (names.empty()) return;
    _keptAsideNames.insert(_keptAsideNames.end(), names.begin(), names.end());
    _keptAsideText->SetText(Engine::Format("A damaged save could not be read. It is kept aside as {0}.",
                                           Engine::Strings::Join(_keptAsideNames, ", ")));
}

void SaveNotice::HidePlates() {
    _unsaved->SetActive(false);
    _badge->SetActive(false);
    _keptAside->SetActive(false);
}

void SaveNotice::OpenUnsaved() {
    _foldAt = Engine::Time::Unscaled() + kOpenSeconds;
}

void SaveNotice::FoldUnsaved() {
    _foldAt = 0;
}

void SaveNotice::CloseKeptAside() {
    _keptAsideNames.clear();
    _keptAside->SetActive(false);
}

}  // namespace Game

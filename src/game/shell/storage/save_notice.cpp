#include "game/shell/storage/save_notice.h"

#include <cctype>

#include "engine/core/format.h"
#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "engine/scene/node.h"

namespace Game {

namespace {

// Long enough to read the reason twice.
constexpr double kOpenSeconds = 5;

Engine::Ref<SaveNotice>& Made() {
    static Engine::Ref<SaveNotice> made;
    return made;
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

    if (names.empty()) return;
    _keptAsideNames.insert(_keptAsideNames.end(), names.begin(), names.end());
    _keptAsideText->SetText(Engine::Format("A damaged save could not be read. It is kept aside as {0}.",
                                           Engine::Strings::Join(_keptAsideNames, ", ")));
    _keptAside->SetActive(true);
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

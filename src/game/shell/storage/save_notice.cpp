#include "game/shell/storage/save_notice.h"

#include <cctype>

#include "engine/core/format.h"
#include "engine/core/strings.h"
#include "engine/scene/node.h"

namespace Game {

namespace {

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
    if (failure) _unsavedReason->SetText(Reason(*failure));
    _unsaved->SetActive(failure.has_value());

    if (names.empty()) return;
    _keptAsideNames.insert(_keptAsideNames.end(), names.begin(), names.end());
    _keptAsideText->SetText(Engine::Format("A damaged save could not be read. It is kept aside as {0}.",
                                           Engine::Strings::Join(_keptAsideNames, ", ")));
    _keptAside->SetActive(true);
}

void SaveNotice::CloseKeptAside() {
    _keptAsideNames.clear();
    _keptAside->SetActive(false);
}

}  // namespace Game

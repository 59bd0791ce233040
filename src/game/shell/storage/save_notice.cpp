#include "game/shell/storage/save_notice.h"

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
    switch (failure.fault) {
        case Engine::StorageFault::DiskFull: return "The disk is full. Free some space, and it saves again.";
        case Engine::StorageFault::ReadOnly: return "The save folder cannot be written to.";
        case Engine::StorageFault::Other: break;
    }
    return Engine::Format("The save failed ({0}). The game keeps trying.", failure.reason);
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

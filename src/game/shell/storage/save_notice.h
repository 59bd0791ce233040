// Tells the player, over every scene, what the storage could not do: that progress cannot be saved, and why, until a
// save goes through again; and, once, that a damaged save was kept aside and under which name. The first says why on a
// plate for a few seconds, then folds into a small alert badge in a spot that the screen leaves free; a tap on the
// badge opens the plate again. Nothing of it shows over the splash while the start goes on.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/storage/preferences.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/label.h"

namespace Game {

class SaveNotice final : public Engine::Component {
public:
    // Made at launch, on a root that lasts for the whole run; it builds its plates when it first has something to say.
    static SaveNotice& Create();
    // The one made last, or null.
    static SaveNotice* Current();

    // In the player's words.
    static std::string Reason(const Engine::Prefs::SaveFailure& failure);

    // In either form: the plate with the reason, or the badge.
    bool ShowsUnsaved() const { return ShowsUnsavedPlate() || (_badge && _badge->IsActive()); }
    bool ShowsUnsavedPlate() const { return _unsaved && _unsaved->IsActive(); }
    bool ShowsKeptAside() const { return _keptAside && _keptAside->IsActive(); }

protected:
    void OnUpdate() override;

private:
    void BuildPlates();
    void HidePlates();
    void CloseKeptAside();
    void OpenUnsaved();
    void FoldUnsaved();
    // Puts the badge where the scene that shows leaves room for it.
    void PlaceBadge();

    Engine::Ref<Engine::Node> _unsaved;
    Engine::Ref<Engine::Label> _unsavedReason;
    Engine::Ref<Engine::Node> _badge;
    Engine::Ref<Engine::Button> _badgeButton;
    // Unscaled time at which the plate folds into the badge.
    double _foldAt = 0;
    Engine::Ref<Engine::Node> _keptAside;
    Engine::Ref<Engine::Label> _keptAsideText;
    Engine::Ref<Engine::Button> _closeKeptAside;
    std::vector<std::string> _keptAsideNames;
};

}  // namespace Game

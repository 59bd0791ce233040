/*
 * Describes the cheats of the tools panel, with one component for each category. AttachAll adds
 * the components to a node and passes what each Describe returns to Engine::DebugTools. The
 * callbacks in those options run later, when the panel reads a value or a button is pressed.
 * Several capture `this` or a reference to a member, so the components have to live for as long as
 * the panel can call them.
 */
#include "game/shell/debug/debug_behavior.h"

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/debug/debug_console.h"
#include "engine/scene/node.h"
#include "game/data/local_data_manager.h"
#include "game/kit/toast_manager.h"
#include "game/shell/debug/cheats.h"

namespace Game {
namespace {

using Engine::DebugCategory;
using Option = Engine::DebugOption;

// Both callbacks hold a reference to the member, so a value set in the panel lands in the
// component, where its actions read it. Setting _level to 12 makes the next GoToLevel pass 12.
Option Field(std::string name, int32_t& field) {
    return Option::Int(std::move(name), [&field] { return field; }, [&field](int32_t value) { field = value; });
}

// Only GoToLevel uses the number in the field. NextLevel and PreviousLevel pass a step of 1 or -1
// and leave _level as it was.
class DebugCheatLevel final : public DebugBehavior {
public:
    DebugCategory Describe() override {
        return {"Cheat Level",
                {
                    Field("_level", _level).ShownAs("_Level"),
                    Option::Action("GoToLevel", [this] { Cheats::GoToLevel(_level); }),
                    Option::Action("NextLevel", [] { Cheats::StepLevel(1); }).ShownAs("Next Level"),
                    Option::Action("PreviousLevel", [] { Cheats::StepLevel(-1); }).ShownAs("Previous Level"),
                    Option::Action("WinLevel", Cheats::WinLevel).ShownAs("Win Level"),
                    Option::Action("LoseLevel", Cheats::LoseLevel).ShownAs("Lose Level"),
                    Option::Action("CheckLevelIDs", Cheats::CheckLevelIDs),
                }};
    }

private:
    // What GoToLevel passes when the field has not been touched.
    int32_t _level = 1;
};

class DebugIAP final : public DebugBehavior {
public:
    DebugCategory Describe() override {
        return {"SDK",
                {
                    Option::Text("_token", [this] { return _token; }).ShownAs("_AdjustToken"),
                    Option::Action("LoadAdjustToken", [this] { LoadAdjustToken(); }),
                    Option::Action("ShowPanelADVisualizer", Cheats::ShowPanelADVisualizer),
                    Option::Action("ShowMaxMediationDebugger", Cheats::ShowMaxMediationDebugger),
                    Option::Action("ToggleRemoveAds", [] { Cheats::SetNoAds(!Cheats::NoAds()); }),
                }};
    }

private:
    // Until this runs the token row is empty, because that row returns _token and does not ask
    // Cheats itself.
    void LoadAdjustToken() {
        _token = Cheats::AdjustToken();
        ToastManager::Show("Adjust Token: " + _token);
    }

    std::string _token;
};

class DebugLiveOps final : public DebugBehavior {
public:
    DebugCategory Describe() override {
        return {"LiveOps",
                {
                    Option::Action("Add500Piggy", Cheats::Add500Piggy),
                    Option::Action("Add500StarChest", Cheats::Add500StarChest),
                    Option::Action("Add5Collection", Cheats::Add5Collection),
                    Option::Action("ResetCollection", Cheats::ResetCollection),
                    Option::Action("AddShoppingQuest", Cheats::AddShoppingQuest),
                    Option::Action("LoseShoppingQuest", Cheats::LoseShoppingQuest),
                    Option::Action("EndWaitTimeShoppingQuest", Cheats::EndWaitTimeShoppingQuest),
                }};
    }
};

class DebugMechanic final : public DebugBehavior {
public:
    DebugCategory Describe() override {
        return {"Mechanic",
                {
                    Option::Action("AutoPlay", [] { Cheats::SetAutoPlay(true); }),
                    Option::Action("StopAutoPlay", [] { Cheats::SetAutoPlay(false); }),
                    Speed("SlowGameSpeed", 0.5f),
                    Speed("X2GameSpeed", 2),
                    Speed("X4GameSpeed", 4),
                    Speed("X6GameSpeed", 6),
                    Speed("ResetGameSpeed", 1),
                    Option::Action("ToggleDisplayStats", Cheats::ToggleDisplayStats),
                }};
    }

private:
    // The scale is captured by value, since the parameter is gone by the time the button is
    // pressed. Each button sets the scale outright: X4GameSpeed after X2GameSpeed gives 4, not 8.
    static Option Speed(std::string name, float scale) {
        return Option::Action(std::move(name), [scale] { Engine::Time::SetScale(scale); });
    }
};

class DebugTime final : public DebugBehavior {
public:
    DebugCategory Describe() override { return {"Time", {Option::Action("NextDay", Cheats::AddOneDay)}}; }
};

class DebugUI final : public DebugBehavior {
public:
    DebugCategory Describe() override {
        return {"UI",
                {
                    Option::Action("HideUI", [] { Cheats::SetUIVisible(false); }),
                    Option::Action("ShowUI", [] { Cheats::SetUIVisible(true); }),
                }};
    }
};

// _value is only sent, never filled in from the save, so the field can differ from the player's
// present group. ShowUserSegmentGroupID reports what the save holds.
class DebugUserSegmentation final : public DebugBehavior {
public:
    DebugCategory Describe() override {
        return {"User",
                {
                    Field("_value", _value).ShownAs("_Group ID"),
                    Option::Action("SetUserSegmentGroupID", [this] { Cheats::SetUserSegmentGroup(_value); }),
                    Option::Action("ShowUserSegmentGroupID", ShowUserSegmentGroupID),
                }};
    }

private:
    static void ShowUserSegmentGroupID() {
        const LocalDataManager* data = Cheats::LoadedData();
        // The null test comes first, so nothing is read before the save has loaded. That case and
        // a player without a segment show the same text.
        ToastManager::Show(data != nullptr && data->IsUserSegmented()
                               ? Engine::Format("User Segment Group ID: {0}", data->CurrentUserSegmentConfigID())
                               : "Not Segmented");
    }

    int32_t _value = 0;
};

// The fold over the comma operator runs from left to right, with a guard around each type. The
// component is added before Describe is called on it, so the callbacks capture the object that the
// node holds.
template <IsValidDebugBehaviourType... Behaviors>
void Attach(Engine::Node& node) {
    (Engine::Log::Guarded([&] { Engine::DebugTools::AddCategory(node.Add<Behaviors>().Describe()); }), ...);
}

}  // namespace

// Each call adds a new set of components, so DebugManager keeps a flag to call it once. The order
// of the types is the order in which the categories are added.
void DebugBehavior::AttachAll(Engine::Node& node) {
    Attach<DebugCheatLevel, DebugIAP, DebugLiveOps, DebugMechanic, DebugTime, DebugUI, DebugUserSegmentation>(node);
}

}  // namespace Game

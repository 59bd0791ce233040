/*
 * Builds the console's categories and registers them when the one DebugConsoleOptions object is
 * constructed. Each builder returns a name with a list of options, whose callbacks fetch or change
 * a value when the console calls them, not when the list is built. The options can therefore exist
 * before the save has loaded; those for the level, the amounts and the special offer check
 * Cheats::LoadedData() before they touch it. Scripts find options by name, so renaming one breaks
 * the scripts that use it.
 */
#include "game/shell/debug/debug_console_options.h"

#include <algorithm>
#include <functional>

#include "engine/core/immortal.h"
#include "engine/core/time.h"
#include "engine/debug/debug_console.h"
#include "framework/common/debug.h"
#include "game/data/data_manager.h"
#include "game/level/game_director.h"
#include "game/liveops/store/store_model.h"
#include "game/shell/debug/cheats.h"
#include "game/tracking/firebase_manager.h"

namespace Game {
namespace {

using Engine::DebugCategory;
using Option = Engine::DebugOption;

constexpr int kMaxTimeScale = 8;
constexpr int kLastUserSegment = 6;
// Goes to the setters as the reason for each amount changed through Amount.
constexpr std::string_view kReason = "cheat";

DebugCategory Gameplay() {
    // With a GameDirector present the change goes through Cheats. Without one, only the flag is
    // stored, which is also what the option reads back.
    const auto setAutoPlay = [](bool isOn) {
        if (GameDirector::Instance()) return Cheats::SetAutoPlay(isOn);
        DataManager::Transitioned().IsAutoPlayActive = isOn;
    };
    // Clamps before converting: 12 becomes 8 and -3 becomes 0. The option deals in whole numbers,
    // so a scale of 0.5, set by SlowGameSpeed in the tools panel, reads as 0 here.
    const auto setTimeScale = [](int scale) { Engine::Time::SetScale(float(std::clamp(scale, 0, kMaxTimeScale))); };
    return {"Gameplay",
            {
                Option::Action("ToggleDisplayStats", Cheats::ToggleDisplayStats),
                Option::Bool(
                    "AutoPlay", [] { return DataManager::Transitioned().IsAutoPlayActive; }, setAutoPlay),
                // Shortens the bot's pause between taps.
                Option::Action("ToggleSkipAnimation", GameDirector::ToggleSkipAnimation),
                Option::Int(
                    "TimeScale", [] { return int(Engine::Time::Scale()); }, setTimeScale),
            }};
}

DebugCategory Leveling() {
    // Reads as 0 until the save has loaded, and DataManager::Local() is not called before then.
    // Setting the option calls Cheats::GoToLevel at once, with no separate button as in the tools
    // panel.
    const auto level = [] { return Cheats::LoadedData() != nullptr ? DataManager::Local().RealCurrentLevel() : 0; };
    return {"Leveling",
            {
                Option::Int("Level", level, Cheats::GoToLevel),
                Option::Action("WinLevel", Cheats::WinLevel),
                Option::Action("LoseLevel", Cheats::LoseLevel),
                Option::Action("CheckLevelIDs", Cheats::CheckLevelIDs),
            }};
}

DebugCategory PiggyBank() {
    return {"LiveOps - Piggy Bank", {Option::Action("Add500Piggy", Cheats::Add500Piggy)}};
}

DebugCategory StarChest() {
    return {"LiveOps - Star Chest", {Option::Action("Add500StarChest", Cheats::Add500StarChest)}};
}

DebugCategory Collection() {
    return {"LiveOps - Collection",
            {
                Option::Action("Add5Collection", Cheats::Add5Collection),
                Option::Action("ResetCollection", Cheats::ResetCollection),
            }};
}

DebugCategory ShoppingQuest() {
    return {"LiveOps - Shopping Quest",
            {
                Option::Action("AddShoppingQuest", Cheats::AddShoppingQuest),
                Option::Action("LoseShoppingQuest", Cheats::LoseShoppingQuest),
                Option::Action("EndWaitTimeShoppingQuest", Cheats::EndWaitTimeShoppingQuest),
            }};
}

// Has a getter and no setter. Unlike the tools panel, which shows a token fetched by a button,
// this asks Cheats on each read.
DebugCategory Attribution() {
    return {"SDK - Adjust", {Option::Text("AdjustToken", Cheats::AdjustToken)}};
}

DebugCategory Ads() {
    return {"SDK - Ads",
            {
                Option::Action("ShowPanelADVisualizer", Cheats::ShowPanelADVisualizer),
                Option::Action("ShowMaxMediationDebugger", Cheats::ShowMaxMediationDebugger),
                Option::Bool("NoAds", Cheats::NoAds, Cheats::SetNoAds),
            }};
}

// The two buttons and the switch share one setter, so UIVisible can be read back after either
// button.
DebugCategory Interface() {
    return {"UI",
            {
                Option::Action("HideUI", [] { Cheats::SetUIVisible(false); }),
                Option::Action("ShowUI", [] { Cheats::SetUIVisible(true); }),
                Option::Bool("UIVisible", Cheats::IsUIVisible, Cheats::SetUIVisible),
            }};
}

DebugCategory System() {
    const auto installationId = [] { return DataManager::Transitioned().CurrentFirebaseId; };
    // Starts the flow on the manager and returns without waiting for it. With no manager it does
    // nothing.
    const auto loadInstallationId = [] {
        if (const auto analytics = FirebaseManager::Instance())
            analytics->StartFlow(analytics->InitializeInstallationId());
    };
    return {"System",
            {
                Option::Bool("EnableLog", Quendel::Debug::Enabled, Quendel::Debug::SetEnabled),
                // Editable only so that it can be selected and copied.
                Option::Text("InstallationID", installationId, [](const std::string&) {}),
                Option::Action("LoadInstallationID", loadInstallationId),
            }};
}

DebugCategory Session() {
    return {"Session", {Option::Action("AddOneDay", Cheats::AddOneDay).ShownAs("Add 1 Day")}};
}

// The name is worked out from the current group on each read, so it follows a change of GroupID
// without being stored.
DebugCategory Segmentation() {
    return {
        "Segmentation User",
        {
            Option::Int("GroupID", Cheats::UserSegmentGroup, Cheats::SetUserSegmentGroup).Within(0, kLastUserSegment),
            Option::Text("GroupName", [] { return UserSegmentConfig::GetUserGroupName(Cheats::UserSegmentGroup()); }),
        }};
}

// One of the player's amounts, which reads as 0 until the save has loaded. It is set through the calls that the game's
// own grants make, so that the counters and buttons that show it follow at once.
template <class Id, class Getter, class Setter>
Option Amount(std::string name, Id id, Getter get, Setter set) {
    // std::invoke accepts both kinds of setter used below: a member function of LocalDataManager,
    // or a lambda that takes the data as its first argument. For Coins, a read calls
    // GetCurrency(c_Coin), and setting 500 calls SetCurrency(c_Coin, 500, "cheat"). The id and the
    // functions are captured by value, because the option outlives this call.
    return Option::Int(
        std::move(name),
        [id, get] {
            return Cheats::LoadedData() != nullptr ? std::invoke(get, DataManager::Local().PlayerData(), id) : 0;
        },
        [id, set](int value) {
            // A value set before the save has loaded is dropped, not kept for later.
            if (LocalDataManager* data = Cheats::LoadedData()) std::invoke(set, *data, id, value, kReason);
        });
}

// The type of the id picks the overload, and with it the getter and setter. This is why Live and
// InfLive, one a currency and the other a duration, can stand side by side in the list below.
Option Amount(std::string name, IDs::Currency id) {
    return Amount(std::move(name), id, &PlayerData::GetCurrency, &LocalDataManager::SetCurrency);
}

Option Amount(std::string name, IDs::InfDuration id) {
    // A timed grant raises nothing when it is set: what shows one reads it when it opens.
    const auto set = [](const LocalDataManager& data, IDs::InfDuration type, int seconds, std::string_view reason) {
        // The value is in seconds, so 3600 sets one hour.
        data.PlayerData().SetInfDuration(type, seconds, reason);
    };
    return Amount(std::move(name), id, &PlayerData::GetInfDuration, set);
}

Option Amount(std::string name, IDs::PowerUp id) {
    return Amount(std::move(name), id, &PlayerData::GetPowerUp, &LocalDataManager::SetPowerUp);
}

Option Amount(std::string name, IDs::Booster id) {
    return Amount(std::move(name), id, &PlayerData::GetBooster, &LocalDataManager::SetBooster);
}

// The one category here that sets a priority; the others leave it at its default.
DebugCategory Currency() {
    return {.name = "Currency",
            .options =
                {
                    Amount("Coins", IDs::Currency::c_Coin),
                    Amount("Live", IDs::Currency::c_Live),
                    Amount("InfLive", IDs::InfDuration::inf_Live),
                    Amount("InfHammer", IDs::InfDuration::inf_Hammer),
                    Amount("InfWand", IDs::InfDuration::inf_Wand),
                    Amount("P_Hammer", IDs::PowerUp::p_Hammer),
                    Amount("P_Wand", IDs::PowerUp::p_Wand),
                    Amount("B_Tray", IDs::Booster::b_Tray),
                    Amount("B_Magnet", IDs::Booster::b_Magnet),
                    Amount("B_Shuffle", IDs::Booster::b_Shuffle),
                    Amount("B_ShoppingCart", IDs::Booster::b_ShoppingCart),
                },
            .priority = 1};
}

// The choice and both actions share the caller's variable by reference, so an action works on the
// offer chosen when it is pressed, not on the one present when the list was built. The variable
// must outlive the options. Without a loaded save both actions do nothing.
DebugCategory SpecialOffer(IDs::Offer& offer) {
    const auto activate = [&offer] {
        if (const LocalDataManager* data = Cheats::LoadedData()) data->StoreModel().CheatActiveOffer(offer);
    };
    const auto expire = [&offer] {
        if (const LocalDataManager* data = Cheats::LoadedData()) data->StoreModel().CheatExpireOffer(offer);
    };
    return {"Special Offer",
            {
                Option::Choice("Offer", offer),
                Option::Action("CheatActiveOffer", activate).ShownAs("Cheat Active Offer"),
                Option::Action("SetOfferAlmostExpired", expire).ShownAs("Set Offer Almost Expired"),
            }};
}

}  // namespace

// Immortal makes the object at first use and returns the same one afterwards. The categories are
// thus registered once, and the reference to Offer that the options hold stays valid.
DebugConsoleOptions& DebugConsoleOptions::Current() {
    return Engine::Immortal<DebugConsoleOptions>();
}

// Offer already has its initial value here, since members are initialised before the constructor's
// body runs. The whole list is built before the first category is added.
DebugConsoleOptions::DebugConsoleOptions() {
    for (const DebugCategory& category :
         {Gameplay(), Leveling(), PiggyBank(), StarChest(), Collection(), ShoppingQuest(), Attribution(), Ads(),
          Interface(), System(), Session(), Segmentation(), Currency(), SpecialOffer(Offer)}) {
        Engine::DebugConsole::AddCategory(category);
    }
}

}  // namespace Game

/*
 * Checks how texts are looked up by number or key, filled with arguments and changed with the
 * language. Tests load a language through the start-up flow, which takes the stored or the
 * device's choice, or name one directly with Init. After that, table look-ups, registered nodes
 * and text components must all show the same language. The tables are the shipped ones, except
 * where a test overrides an asset to make it missing or broken.
 */
#include <gtest/gtest.h>

#include "engine/assets/assets.h"
#include "engine/core/device.h"
#include "engine/scene/node.h"
#include "engine/storage/preferences.h"
#include "engine/ui/label.h"
#include "game/shell/localization/localizations_manager.h"
#include "game/shell/localization/localized_text.h"
#include "support/frames.h"
#include "support/log_capture.h"

namespace Game {
namespace {

namespace Manager = LocalizationsManager;
using Common = LocalizationCommon;

// The load is a flow that needs frames to advance, so they are run until it ends. The language is
// chosen when the flow starts, so preferences and device facts must be set before the call.
void LoadAsAtStartUp() {
    const Engine::Flow flow = Engine::Runtime::Lifetime().StartFlow(Manager::InitAsync(Manager::GetSystemLanguage()));
    ASSERT_TRUE(Testing::RunUntil([&] { return !flow.IsRunning(); }));
}

// The label belongs to the node created here, so the reference holds until that node is destroyed.
Engine::Label& NewLabel() {
    return Engine::Node::Create("Label").Add<Engine::Label>("typed in");
}

TEST(Localization, TheDeviceChoosesTheLanguageOnTheFirstRunOnly) {
    const auto device = Engine::Device::InstallVirtual();
    for (const auto& [spoken, code] : {std::pair{"ja", "jp"}, {"vi", "en"}, {"zh", "en"}, {"es", "es"}}) {
        device->facts.language = spoken;
        // Japanese is ja on the device but jp in the game, and languages without a table give en.
        // Asking stores nothing, or the first answer would come back in each later round.
        EXPECT_EQ(Manager::GetSystemLanguage(), code);
    }
    LoadAsAtStartUp();
    EXPECT_EQ(Common::Get(Common::Buy), "Comprar");
    EXPECT_EQ(LocalizationNotif::CurLangIndex(), 2);

    device->facts.language = "de";
    // The load has stored es, which from now on goes before what the device speaks.
    EXPECT_EQ(Manager::GetSystemLanguage(), "es");
}

TEST(Localization, LookUpsGiveTheEmptyTextForWhatIsNotLoaded) {
    EXPECT_EQ(Common::Get(Common::Day_X, {7}), "");
    Engine::Prefs::SetString("CurrentLanguage", "xx");
    LoadAsAtStartUp();
    // An unknown stored code stays the current language, while the texts come from the English
    // table.
    EXPECT_EQ(Manager::CurrentLanguage(), "xx");

    EXPECT_EQ(Common::Get("Buy"), "Buy");
    EXPECT_EQ(Common::Get(Common::Day_X, {7}), "Day 7");
    // Keys are case sensitive, so "buy" finds nothing. Joining the three results checks in one go
    // that each is empty.
    EXPECT_EQ(Common::Get("buy") + Common::Get(47, {1}) + Common::Get(Common::NONE), "");
    int index = 0;
    // This form also hands back the number of the key that it found, through the last argument.
    EXPECT_EQ(Common::Get("Level Chest msg", {12}, index), "Reach level 12 to open the chest!");
    EXPECT_EQ(index, 42);
}

TEST(Localization, EnglishStandsInForAFirstLanguageThatIsMissingOrBroken) {
    // The two tables fail in different ways: nullopt takes the file away, while the other is sound
    // JSON of the wrong shape. Each must fall back by itself and log one line that names it.
    Engine::Assets::OverrideText("Localizations/LocalizationCommon_es", std::nullopt);
    Engine::Assets::OverrideText("Localizations/LocalizationNotif_es", "[1, 2]");
    Engine::Prefs::SetString("CurrentLanguage", "es");
    const Testing::LogCapture log;
    LoadAsAtStartUp();

    EXPECT_EQ(Common::Get(Common::Buy), "Buy");
    EXPECT_EQ(LocalizationNotif::Get(LocalizationNotif::notif_title_for_inactive_1), "We miss you!");
    EXPECT_EQ(log.Count("_es"), 2);
}

TEST(Localization, ALaterLanguageThatCannotBeLoadedChangesNothing) {
    Manager::Init("de");
    int changes = 0;
    Common::OnLanguageChanged().Add([&] { ++changes; });
    Engine::Assets::OverrideText("Localizations/LocalizationCommon_es", std::nullopt);
    Engine::Assets::OverrideText("Localizations/LocalizationCommon_fr", "{oops");
    // After a missing file, a broken one and an unknown code comes de, which is already current:
    // choosing it again must not report a change either.
    for (const char* code : {"es", "fr", "xx", "de"}) {
        Manager::SetCurrentLanguage(code);
        EXPECT_EQ(Common::Get(Common::Buy), "Kaufen") << code;
    }
    EXPECT_EQ(changes, 0);
}

template <class Table>
void ExpectComplete(std::string_view language, const std::vector<bool>& takesArgument) {
    ASSERT_EQ(Table::GetLanguage(Table::CurLangIndex()), language);
    for (int id = 0; id < std::ssize(Table::idString); ++id) {
        EXPECT_NE(Table::Get(id), "") << language << ' ' << id;
        // Filling in "@" shows whether a text takes an argument: "Day {0}" becomes "Day @". The
        // answer must match the flag at the same number, so a translation that lost or gained a
        // placeholder fails.
        EXPECT_EQ(Table::Get(id, {"@"}).find('@') != std::string::npos, takesArgument[id]) << language << ' ' << id;
    }
}

// Looked up without arguments, a text keeps its "{0}", which is how the flags are found. They come
// in the order of the ids and describe the language loaded at the time of the call.
template <class Table>
std::vector<bool> TextsWithAnArgument() {
    std::vector<bool> result;
    for (const std::string_view key : Table::idString) {
        result.push_back(Table::Get(key).find("{0}") != std::string::npos);
    }
    return result;
}

TEST(Localization, EveryShippedLanguageHasEveryTextAndItsPlaceholder) {
    // English is the measure for the others, so its flags must be taken before the loop changes
    // the language.
    Manager::Init("en");
    const auto common = TextsWithAnArgument<Common>();
    const auto notifications = TextsWithAnArgument<LocalizationNotif>();
    for (const std::string_view language : Manager::languages) {
        Manager::Init(language);
        ExpectComplete<Common>(language, common);
        ExpectComplete<LocalizationNotif>(language, notifications);
    }
}

TEST(Localization, DynamicTextsFollowTheLanguageUntilUnregistered) {
    Manager::Init("en");
    Engine::Label& kept = NewLabel();
    Engine::Label& dropped = NewLabel();
    Engine::Label& destroyed = NewLabel();
    for (Engine::Label* label : {&kept, &dropped, &destroyed}) {
        Common::RegisterDynamicText(&label->GetNode(), "Day X", {"1"});
    }
    // Registering a node again replaces its key and arguments, so the language change below gives
    // "Tag 2" and not "Tag 1".
    Common::RegisterDynamicText(&kept.GetNode(), Common::Day_X, {"2"});
    EXPECT_EQ(kept.Text(), "Day 2");
    Common::UnregisterDynamicText(&dropped.GetNode());
    // This node is destroyed while still registered, and the language change has to get past it.
    destroyed.GetNode().DestroyNow();

    Manager::SetCurrentLanguage("de");
    EXPECT_EQ(kept.Text(), "Tag 2");
    // An unregistered label keeps the text it had.
    EXPECT_EQ(dropped.Text(), "Day 1");
}

TEST(LocalizedText, ChangesCaseBeforeFillingInAndFollowsTheLanguageWhileActive) {
    Engine::Label& label = NewLabel();
    auto& text =
        label.GetNode().Add<LocalizationCommonText>("Day X", CaseType::UpperCase, std::vector<std::string>{"x"});
    text.m_IgnoredLangs = {"ar"};
    Manager::Init("en");
    // Case is changed first, "Day {0}" to "DAY {0}", and the argument goes in afterwards, so its
    // small x stays small.
    EXPECT_EQ(label.Text(), "DAY x");
    text.SetArgs({"7"});
    EXPECT_EQ(label.Text(), "DAY 7");

    Manager::SetCurrentLanguage("ar");
    label.GetNode().SetActive(false);
    Manager::SetCurrentLanguage("de");
    // The ignored language left the text alone while the label was active, and German did so
    // because it was not.
    EXPECT_EQ(label.Text(), "DAY 7");
    label.GetNode().SetActive(true);
    // Becoming active again catches up with the language chosen in the meantime.
    EXPECT_EQ(label.Text(), "TAG 7");

    text.Set("no such key");
    // An unknown key leaves the last text in place instead of emptying the label.
    EXPECT_EQ(label.Text(), "TAG 7");
    text.Set(Common::Buy);
    EXPECT_EQ(label.Text(), "KAUFEN");
    EXPECT_EQ(text.LocalizedIDString(), "Buy");
}

TEST(TextCase, WorksOnCharactersNotBytes) {
    // A sentence starts after a full stop and a space, so the "no" in "day.no" stays small, while
    // "élan" after two spaces gets its capital.
    EXPECT_EQ(TextCase::ToSentenceCase("hello WORLD. good day.no.  élan"), "Hello world. Good day.no.  Élan");
    EXPECT_EQ(TextCase::ToSentenceCase("ÉLAN"), "élan");
    // The capital goes to the first letter of a word, past a leading "¡". The other letters stay
    // as they are, and a hyphen starts no new word.
    EXPECT_EQ(TextCase::ToCapitalizeEachWord("¡level CHEST éa-b"), "¡Level CHEST Éa-b");
}

}  // namespace
}  // namespace Game

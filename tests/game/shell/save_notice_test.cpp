/*
 * Checks that the game says so when progress cannot be saved, when a damaged save was kept aside
 * and when a quit loses something. The tests make an in-memory disk fail its commits or report
 * damaged saves, then play the whole game and read the notice on the screen. What the load itself
 * is to find must be on the disk, and the disk installed, before the game boots. The quit is
 * checked by the line that closing returns, which is absent if no progress is lost.
 */
#include "game/shell/storage/save_notice.h"

#include <set>

#include <gmock/gmock.h>

#include "app/local_setup.h"
#include "engine/storage/files.h"
#include "engine/storage/preference_store.h"
#include "engine/storage/preferences.h"
#include "engine/ui/pointer/raycast.h"
#include "engine/ui/visible_texts.h"
#include "game/shell/launch.h"
#include "support/find_named.h"
#include "support/pointer.h"
#include "support/whole_game.h"

namespace Game {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// A disk that the load already found full: the saved game reads, and no save goes through.
class FullFromTheStart final : public Engine::PreferenceStore {
public:
    // The disk is shared, not copied, so values and names that the test puts on it are what this
    // store loads.
    explicit FullFromTheStart(std::shared_ptr<Engine::MemoryPreferenceStore> disk) : _disk(std::move(disk)) {}

    Engine::PreferenceValues Load() override { return _disk->Load(); }
    void Commit(const Engine::PreferenceChanges&) override { throw _full; }
    std::vector<std::string> KeptAside() const override { return _disk->KeptAside(); }
    // It is set from the beginning, so the game can know of the full disk before it tries a
    // commit. The pointer leads to a member and holds as long as this store does.
    const Engine::StoreError* CannotSave() const override { return &_full; }

private:
    std::shared_ptr<Engine::MemoryPreferenceStore> _disk;
    Engine::StoreError _full{Engine::StoreFault::DiskFull, "the disk is full"};
};

class SaveNoticeTest : public Testing::WholeGame {
protected:
    // The notice must already exist, so call this only after the game has been launched.
    static SaveNotice& Notice() { return *SaveNotice::Current(); }
};

TEST_F(SaveNoticeTest, SaysThatProgressCannotBeSavedAndWhyUntilASaveGoesThrough) {
    Boot(1);
    EXPECT_FALSE(Notice().ShowsUnsaved());

    disk->failCommits = true;
    // The coins give the save something to write, so that the commit is tried and fails.
    Local().AddCurrentCoins(10, "test", "test");
    EXPECT_FALSE(Local().SaveNow());
    // The notice follows the failed save within the next frames, not inside the call.
    Play(0.1);
    EXPECT_TRUE(Notice().ShowsUnsaved());
    EXPECT_THAT(Engine::VisibleTexts(), Contains("Progress cannot be saved"));
    EXPECT_THAT(Engine::VisibleTexts(), Contains("The disk is full. Free some space, and it saves again."));
    // After a few seconds the plate folds into the badge, which stays while the saves go on failing; a tap opens it.
    Play(6);
    EXPECT_TRUE(Notice().ShowsUnsaved());
    // The notice has two forms: ShowsUnsaved stays true for the folded badge too, while
    // ShowsUnsavedPlate is true for the open plate alone.
    EXPECT_FALSE(Notice().ShowsUnsavedPlate());
    EXPECT_THAT(Engine::VisibleTexts(), Not(Contains("Progress cannot be saved")));
    ASSERT_TRUE(Testing::TapNamed("SaveNoticeBadge"));
    Play(0.5);
    EXPECT_THAT(Engine::VisibleTexts(), Contains("The disk is full. Free some space, and it saves again."));
    // A tap on the plate folds it at once.
    ASSERT_TRUE(Testing::TapNamed("Unsaved"));
    Play(0.5);
    EXPECT_FALSE(Notice().ShowsUnsavedPlate());
    EXPECT_TRUE(Notice().ShowsUnsaved());

    disk->failCommits = false;
    EXPECT_TRUE(Local().SaveNow());
    Play(0.1);
    EXPECT_FALSE(Notice().ShowsUnsaved());
    EXPECT_THAT(Engine::VisibleTexts(), Not(Contains("Progress cannot be saved")));
    // The coins added while saves failed are in the stored player now, so the failed save did not
    // drop them.
    EXPECT_THAT(Stored("Player"), HasSubstr(R"("CurrentCoins":)" + std::to_string(Player().CurrentCoins)));
}

TEST_F(SaveNoticeTest, TellsOnceUnderWhichNamesDamagedSavesWereKeptAside) {
    disk->keptAside = {"preferences.db.unreadable", "preferences.db.unreadable-2"};
    // A bare number is not a form in which the settings can be read, so the game has to put it
    // aside by itself, next to the two that the disk reports.
    disk->values["Settings"] = 5;
    // Installing the disk again makes the game load what was just put on it.
    Engine::Prefs::Install(disk);
    Boot(1);

    ASSERT_TRUE(Notice().ShowsKeptAside());
    const std::string told =
        "A damaged save could not be read. It is kept aside as preferences.db.unreadable, "
        "preferences.db.unreadable-2, Settings.unreadable.";
    EXPECT_THAT(Engine::VisibleTexts(), Contains(told));
    const Engine::Node& close = *Testing::FindNamed(Notice().GetNode(), "CloseKeptAsideButton");
    Testing::Tap(close);
    Play(1);
    EXPECT_FALSE(Notice().ShowsKeptAside());
    // The value is kept as it was, the number 5, under its old name with ".unreadable" added.
    EXPECT_EQ(*Engine::Prefs::Find("Settings.unreadable"), Engine::PreferenceValue(5));
}

TEST_F(SaveNoticeTest, WhatTheLoadFoundIsToldOnceTheSplashHasGoneAndNothingOverTheSplashTakesATap) {
    disk->keptAside = {"preferences.db.unreadable"};
    Engine::Prefs::Install(std::make_shared<FullFromTheStart>(disk));
    Game::Launch();
    std::set<std::string> tappable;
    bool told = false;
    // Each frame before the curtain is looked at, not just the last one, as a notice or a tappable
    // node that came and went would otherwise be missed.
    ASSERT_TRUE(PlayUntil([&] {
        for (const auto& [node, point] : Engine::Raycast::Tappables()) {
            // The debug triggers are left out by their names, since they may take taps here.
            if (!node->Name().starts_with("Debug")) tappable.insert(node->Name());
        }
        told |= Notice().ShowsUnsaved() || Notice().ShowsKeptAside();
        return IsCurtainShown();
    }));
    // The save had already loaded by then, so the notice was quiet although its findings were
    // there to tell.
    EXPECT_TRUE(Local().Initialzied());
    EXPECT_THAT(tappable, IsEmpty());
    EXPECT_FALSE(told);

    // On the first screen both are told, the plate for its whole few seconds.
    PlayThroughCurtain();
    Play(3);
    // After 3 s the plate is still open; had its few seconds been running since the splash, it
    // could have folded by now.
    EXPECT_TRUE(Notice().ShowsUnsavedPlate());
    EXPECT_THAT(Engine::VisibleTexts(), Contains("The disk is full. Free some space, and it saves again."));
    EXPECT_TRUE(Notice().ShowsKeptAside());
    EXPECT_THAT(Engine::VisibleTexts(),
                Contains("A damaged save could not be read. It is kept aside as preferences.db.unreadable."));
}

TEST_F(SaveNoticeTest, AQuitThatCannotSaveEndsWithALineThatSaysSo) {
    disk->failCommits = true;
    Engine::Prefs::SetInt("coins", 1);
    EXPECT_FALSE(Engine::Prefs::Save());
    // The quit gives back one line that names the folder and the reason, for there is no screen
    // left to tell it on.
    EXPECT_EQ(App::Close(), "The last progress could not be saved in " + Engine::Files::DataFolder().string() +
                                " (the disk is full) and is lost; free some space on its disk before playing again.");

    // Installing the disk anew starts the next case without the failure of the one before.
    Engine::Prefs::Install(disk);
    Engine::Prefs::SetInt("coins", 1);
    disk->failCommits = false;
    EXPECT_TRUE(Engine::Prefs::Save());
    EXPECT_EQ(App::Close(), std::nullopt);

    // Only what the game keeps for itself, such as play time, was left unsaved: no progress is lost.
    Engine::Prefs::Install(disk);
    disk->failCommits = true;
    {
        // Writes made while this object lives do not count as progress. The braces end it before
        // the quit, so it covers the play time and nothing else.
        const Engine::Prefs::NotProgress routine;
        Engine::Prefs::SetFloat("playTime", 12);
        EXPECT_FALSE(Engine::Prefs::Save());
    }
    // A failure is on record, so the quit is silent because of what was left unsaved, not because
    // every save went through.
    EXPECT_TRUE(Engine::Prefs::LastFailure());
    EXPECT_EQ(App::Close(), std::nullopt);
}

}  // namespace
}  // namespace Game

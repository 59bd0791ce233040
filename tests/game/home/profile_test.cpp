/*
 * Drives the profile editor and the separate name popup and checks what reaches the player record.
 * In the editor an avatar pick stays pending until it is saved, while a name is written as soon as
 * it is long enough. The popup writes its name only on OK, and trims it first. After a tap the
 * tests run a few frames before they look at its effect.
 */
#include "engine/storage/preferences.h"
#include "engine/ui/controls/text_field.h"
#include "framework/ui/buttons/just_button.h"
#include "game/home/profile/avatar_selection.h"
#include "game/home/profile/panel_edit_profile.h"
#include "game/home/profile/popup_edit_user_name.h"
#include "support/find_named.h"
#include "support/panel_screen.h"
#include "support/pointer.h"
#include "support/saved_game.h"
#include "support/screenshot.h"

namespace Game {
namespace {

using namespace Testing;

using Profile = SavedGame;

// Searching by the base type also turns up the frames, which may carry the same ids as avatars, so
// the cast leaves them out. Null if the editor has no avatar with this id.
AvatarSelection* Choice(PanelEditProfile& editor, int id) {
    for (AvatarSelection* choice : editor.GetNode().GetAllInChildren<AvatarSelection>()) {
        if (choice->Id == id && dynamic_cast<FrameSelection*>(choice) == nullptr) return choice;
    }
    return nullptr;
}

// The button is found by its full path from the editor's root, so this has to change along with
// that layout.
bool SaveEnabled(PanelEditProfile& editor) {
    return editor.GetNode().FindChild("Popup/Actions/SaveButton")->Get<Quendel::JustButton>()->Enabled();
}

TEST_F(Profile, AnAbandonedPickIsForgottenAndASavedOneSticks) {
    Launch();
    // Set before the editor opens, so that it starts from a known pick which differs from the
    // avatar tapped later.
    Player().avatar = 2;
    Player().avatarFrame = 1;
    PanelScreen& screen = PanelScreen::Create();
    PanelEditProfile& editor = screen.Open<PanelEditProfile>();
    ASSERT_NE(Choice(editor, 2), nullptr);
    OfferScreenshot("profile_editor");
    EXPECT_TRUE(Choice(editor, 2)->IsSelected());
    EXPECT_FALSE(SaveEnabled(editor));

    Tap(*Choice(editor, 5));
    RunFrames(2);
    EXPECT_EQ(editor.SelectedAvatar(), 5);
    EXPECT_TRUE(SaveEnabled(editor));
    Tap(*Choice(editor, 2));
    RunFrames(2);
    // The button follows the difference between pick and record, not the mere fact of a tap: back
    // on avatar 2 there is nothing to save.
    EXPECT_FALSE(SaveEnabled(editor));

    // Picked, then left without saving.
    Tap(*Choice(editor, 5));
    RunFrames(2);
    editor.Back();
    RunSeconds(1);
    PanelEditProfile& again = screen.Open<PanelEditProfile>();
    EXPECT_EQ(again.SelectedAvatar(), 2);
    EXPECT_TRUE(Choice(again, 2)->IsSelected());
    EXPECT_FALSE(Choice(again, 5)->IsSelected());
    EXPECT_FALSE(SaveEnabled(again));

    Tap(*Choice(again, 5));
    RunFrames(2);
    // Saving writes avatar 5 and leaves frame 1 alone. Pick and record then agree again, which
    // disables the button while the editor is still open.
    again.BtnSave_Pressed();
    EXPECT_EQ(Player().avatar, 5);
    EXPECT_EQ(Player().avatarFrame, 1);
    EXPECT_FALSE(SaveEnabled(again));
}

// Asks for the mark's own switch, not whether its parents are shown.
bool Marked(AvatarSelection& choice) {
    return choice.m_imgActivated->GetNode().IsActive();
}

TEST_F(Profile, TheEditorWritesANameAtOnceNeverFillsItsFieldAndMarksASavedPickAtOnce) {
    Launch();
    PanelScreen& screen = PanelScreen::Create();
    PanelEditProfile& editor = screen.Open<PanelEditProfile>();
    Engine::TextField& field = *editor.GetNode().GetInChildren<Engine::TextField>();
    const Engine::Node& error = *editor.GetNode().FindChild("Popup/Card/Top/Name/Error");
    EXPECT_EQ(field.Text(), "");
    // Two letters are one short of the three a name needs, so the error shows and the record stays
    // empty. "Alice" below is written without any button.
    field.SetText("Al");
    EXPECT_TRUE(error.IsActive());
    EXPECT_EQ(Player().userName, "");
    field.SetText("Alice");
    EXPECT_FALSE(error.IsActive());
    ASSERT_EQ(Player().userName, "Alice");
    // Blanks count as characters here.
    field.SetText("   ");
    EXPECT_EQ(Player().userName, "   ");
    // Puts back the name that the check after the restart expects.
    field.SetText("Alice");

    ASSERT_TRUE(Marked(*Choice(editor, 0)));
    Tap(*Choice(editor, 5));
    RunFrames(2);
    editor.BtnSave_Pressed();
    EXPECT_TRUE(Marked(*Choice(editor, 5)));
    EXPECT_FALSE(Marked(*Choice(editor, 0)));
    // A name too short is refused and leaves the kept one alone.
    field.SetText("Al");
    editor.Back();
    RunSeconds(1);

    // Opened again, the field holds what was typed in it, not the record's name.
    PanelEditProfile& again = screen.Open<PanelEditProfile>();
    // Read through the reference taken at the first opening, so this relies on the panel keeping
    // its nodes while closed.
    EXPECT_EQ(field.Text(), "Al");
    EXPECT_TRUE(error.IsActive());
    again.Back();
    RunSeconds(1);

    // The references above belong to the screen before the restart. Past it the test makes a new
    // screen and looks everything up again.
    Restart();
    PanelEditProfile& reopened = PanelScreen::Create().Open<PanelEditProfile>();
    Engine::TextField& shown = *reopened.GetNode().GetInChildren<Engine::TextField>();
    // The record does hold a name here, as the last line shows, yet the new field stays empty.
    EXPECT_EQ(shown.Text(), "");
    EXPECT_TRUE(Marked(*Choice(reopened, 5)));
    EXPECT_EQ(Player().userName, "Alice");
}

TEST_F(Profile, TheEditorKeepsItsHeightFromTabToTab) {
    Launch();
    PanelEditProfile& editor = PanelScreen::Create().Open<PanelEditProfile>();
    RunSeconds(1);
    const Engine::Node& popup = *editor.GetNode().FindChild("Popup");
    // Measured before any tab is tapped. Both tabs must match this one value, so a popup that grew
    // with its content would fail.
    const float height = popup.Size().y;
    ASSERT_TRUE(TapNamed("FrameTab"));
    RunFrames(2);
    // Proves that the tap changed the tab. Without it the heights would also agree if nothing had
    // happened.
    ASSERT_TRUE(FindNamed(editor.GetNode(), "Frames")->IsActiveInHierarchy());
    EXPECT_FLOAT_EQ(popup.Size().y, height);
    ASSERT_TRUE(TapNamed("AvatarTab"));
    RunFrames(2);
    EXPECT_FLOAT_EQ(popup.Size().y, height);
}

TEST_F(Profile, TheNamePopupTrimsAndNeedsThreeCharacters) {
    Launch();
    PanelScreen& screen = PanelScreen::Create();
    PopupEditUserName& popup = screen.Open<PopupEditUserName>();
    Engine::TextField& field = *popup.GetNode().GetInChildren<Engine::TextField>();
    Engine::Node& error = *popup.GetNode().FindChild("Popup/Card/Error");

    popup.BtnOk_Pressed();
    EXPECT_TRUE(error.IsActive());
    EXPECT_TRUE(popup.Displayed());

    // Four characters as typed but two once trimmed, so the name is refused. The profile editor,
    // which does not trim, would count the blanks.
    field.SetText(" ab ");
    popup.BtnOk_Pressed();
    OfferScreenshot("profile_name_error");
    EXPECT_TRUE(error.IsActive());
    EXPECT_TRUE(Player().userName.empty());

    field.SetText(" abc ");
    // The error goes as soon as the text is long enough, before OK is pressed.
    EXPECT_FALSE(error.IsActive());
    popup.BtnOk_Pressed();
    RunSeconds(1);
    EXPECT_EQ(Player().userName, "abc");
    EXPECT_FALSE(popup.Displayed());
}

// A name asks for no save of its own: the pause's save that cannot write it leaves progress unsaved, from either
// editor.
TEST_F(Profile, ANameFromEitherEditorIsProgressForTheNextSave) {
    Launch();
    PanelScreen& screen = PanelScreen::Create();
    // Saves first so that nothing is pending, then makes commits fail, enters the name and leaves
    // the game for a while. Progress can then be unsaved only because of the name.
    const auto typeIn = [&](auto& editor, const char* name) {
        ASSERT_TRUE(Local().SaveNow());
        disk->failCommits = true;
        // The word template is needed because the editor's type depends on the argument; without
        // it the < would be read as less-than.
        editor.GetNode().template GetInChildren<Engine::TextField>()->SetText(name);
        // The call is compiled only for the popup, so the panel, which takes the name as it is
        // typed, needs no such method.
        if constexpr (std::same_as<std::remove_reference_t<decltype(editor)>, PopupEditUserName>)
            editor.BtnOk_Pressed();
        Away(60);
        EXPECT_EQ(Player().userName, name);
        EXPECT_TRUE(Engine::Prefs::ProgressUnsaved()) << name;
        // Commits have to work again before the next use of this lambda, which begins with a save
        // that must succeed.
        disk->failCommits = false;
        editor.Back();
        RunSeconds(1);
    };
    typeIn(screen.Open<PanelEditProfile>(), "Alice");
    typeIn(screen.Open<PopupEditUserName>(), "Bruno");
}

}  // namespace
}  // namespace Game

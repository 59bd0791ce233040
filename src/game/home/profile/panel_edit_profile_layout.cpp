/*
 * Builds the profile editor: the preview beside the name field, the tab row, the two grids of
 * choices and the Save button. Both grids stand in one box, sized for the longer list, and each
 * starts with a single inactive choice from which the panel's refreshes go on. The asset lists
 * must be loaded before Build runs, since their lengths set the height of that box.
 */
#include <algorithm>

#include "engine/scene/prefab.h"
#include "engine/ui/controls/text_field.h"
#include "engine/ui/controls/toggle_group.h"
#include "framework/ui/buttons/just_button.h"
#include "framework/ui/toggles/just_toggle.h"
#include "game/config/assets_collection.h"
#include "game/home/profile/avatar_selection.h"
#include "game/home/profile/panel_edit_profile.h"
#include "game/home/top/avatar_view.h"
#include "game/kit/kit.h"

namespace Game {
namespace {

using Engine::Node;
namespace At = Kit::At;

// Makes an inactive choice inside the grid and joins it to the grid's toggle group, so the group
// has to be on the grid first, as ChoiceGrid sees to.
template <class T>
T& Choice(Node& grid) {
    T& choice = *Engine::Prefab::For<T>().Instantiate(&grid, Engine::Activation::Inactive).template Get<T>();
    choice.m_togSelect->SetGroup(grid.Get<Engine::ToggleGroup>());
    return choice;
}

constexpr int kColumns = 5;
// The cells are sized by a constant of their own in avatar_selection_layout.cpp, so a change here
// has to be made there too.
constexpr float kCell = 128;

// The room of the longer list, which both lists stand in, so that the popup keeps its height from tab to tab.
Node& ChoiceLists(Node& well) {
    const AssetsCollection& assets = AssetsCollection::Instance();
    const int longest = int(std::max(assets.avatars.size(), assets.frameTemplates.size()));
    // Rounds up to whole rows: 11 choices give (11 + 4) / 5 = 3. Empty lists still get one row.
    const int rows = std::max(1, (longest + kColumns - 1) / kColumns);
    // A run of n cells has n - 1 gaps, so five columns take 640 plus four gaps.
    const auto span = [](int cells) { return float(cells) * kCell + float(cells - 1) * Kit::Space::kTight; };
    return Kit::Box(well, "Lists", {span(kColumns), span(rows)});
}

Node& ChoiceGrid(Node& lists, std::string name) {
    Node& grid = Kit::Dock(Kit::Grid(lists, std::move(name), kColumns, {kCell, kCell}, Kit::Space::kTight), At::kTop);
    // Lets the group stand with no toggle on, as it does while a refresh sets up the choices that
    // come before the saved one.
    grid.Add<Engine::ToggleGroup>().allowSwitchOff = true;
    return grid;
}

}  // namespace

PanelEditProfile& PanelEditProfile::Build(Node& root) {
    auto& panel = root.Add<PanelEditProfile>();
    const auto popup = Kit::Popup(panel, {.title = "Profile", .hue = Kit::Hue::Purple});

    Node& top = Kit::Row(popup.card, "Top", {.gap = Kit::Space::kWide});
    panel.m_avatarView = AvatarView::Make(Kit::Box(top, "Preview", {230, 230}), false);
    Node& name = Kit::Column(top, "Name", {.gap = Kit::Space::kTight});
    Kit::Text(name, "Caption", "Your name", Kit::Type::Plain(44), 440);
    panel.m_inputUserName = Kit::TextField(name, "UserName", "Type a name", {460, 112});
    // Blank and hidden at first: Init writes the text, and OnUserNameChanged shows or hides it.
    panel.m_txtUserNameError = Kit::Hidden(Kit::Text(name, "Error", "", Kit::Type::Plain(34, Kit::Palette::kRed), 460));

    Node& tabs = Kit::TabRow(popup.card, "Tabs");
    panel.m_tabAvatar = Kit::Tab(tabs, "AvatarTab", "Avatars", 330, true);
    panel.m_tabFrame = Kit::Tab(tabs, "FrameTab", "Frames", 330, true);

    Node& lists = ChoiceLists(Kit::Well(popup.card, "Choices"));
    Node& avatars = ChoiceGrid(lists, "Avatars");
    // One choice is enough, but it is required: RefreshAvatars finds the grid through the first
    // entry's parent. The same holds for the frames below.
    panel.m_avatarSelections.emplace_back(Choice<AvatarSelection>(avatars));
    Node& frames = ChoiceGrid(lists, "Frames");
    panel.m_frameSelections.emplace_back(Choice<FrameSelection>(frames));

    panel.m_btnSave = Kit::Button<Quendel::JustButton>(popup.actions, "SaveButton", "Save", {.size = {520, 156}});
    return panel;
}

}  // namespace Game

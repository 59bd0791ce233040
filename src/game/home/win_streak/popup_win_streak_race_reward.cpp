/*
 * Fills the reward popup from a coin amount and the winners' records, then sends the coins off
 * when it closes. Init stores both and calls Refresh, which relies on the avatars that Build
 * created. On closing, the coin icon goes first, then the panel, and the same coin node is passed
 * to the home root's reward tween.
 */
#include "game/home/win_streak/popup_win_streak_race_reward.h"

#include <algorithm>

#include "engine/core/format.h"
#include "engine/ui/label.h"
#include "framework/helpers/list_pool.h"
#include "framework/ui/layout/horizontal_alignment.h"
#include "game/home/home_ui_root.h"
#include "game/home/top/avatar_view.h"

namespace Game {

namespace Pool = Quendel::ComponentExtension;

void PopupWinStreakRaceReward::Init(int coinReward, std::vector<LeaderboardRecordData> records) {
    m_coinReward = coinReward;
    m_records = std::move(records);
    Refresh();
}

void PopupWinStreakRaceReward::Refresh() {
    Pool::Free(m_otherPlayerAvatars);
    // Needs at least one avatar in the list; at() throws on an empty one.
    Engine::Node* parent = m_otherPlayerAvatars.at(0)->GetNode().Parent();
    // Looks at the first nine records, because the player's own may be among them and is skipped.
    // That leaves eight others, or nine if the player ranks lower.
    for (size_t i = 0; i < m_records.size() && i <= size_t(MAX_OTHER_PLAYER_AVATARS); ++i) {
        const auto& record = m_records[i];
        if (record.IsMyRecord()) continue;
        AvatarView& avatar = Pool::Obtain(m_otherPlayerAvatars, parent);
        avatar.Init(record.AvatarFrame(), record.Avatar(), record.Score());
        avatar.GetNode().SetActive(true);
    }
    // The row is aligned after the loop, when the set of visible avatars is settled.
    m_otherPlayerAvatarsContainer->Align();

    // The records include the player, so five of them give "4 other winners".
    m_txtMessage->SetText(m_records.size() == 1 ? std::string("You are the only winner!")
                                                : Engine::Format("You are sharing the reward with {0} other winners!",
                                                                 int(m_records.size()) - 1));
    const auto mine = std::ranges::find_if(m_records, &LeaderboardRecordData::IsMyRecord);
    if (mine != m_records.end()) m_myPlayerAva->Init(mine->AvatarFrame(), mine->Avatar(), mine->Score());
    // Undoes the hiding done by IE_HideFX, so a popup shown again has its coin.
    m_rwCoin->SetActive(true);
    m_txtRwCoin->SetText(Engine::ToText(m_coinReward));
}

Engine::Task<> PopupWinStreakRaceReward::IE_HideFX() {
    m_rwCoin->SetActive(false);
    co_await AnimatedPanelController::IE_HideFX();
}

void PopupWinStreakRaceReward::AfterHiding() {
    AnimatedPanelController::AfterHiding();
    const RewardConfig coins{IDs::RwType::r_Currency, int(IDs::Currency::c_Coin), m_coinReward};
    // Without a home root the flight is simply skipped.
    if (const auto root = HomeUIRoot::Instance()) root->TweenRewards({coins}, {m_rwCoin});
}

}  // namespace Game

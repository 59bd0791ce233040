/*
 * Plays the gathering of a new race's entrants. The records come from the competition model, the
 * player's own is moved to the front, and once the base show transition is done the avatars are
 * switched on one after another while the counter follows. The avatars are a fixed set made by
 * Build, so a longer record list is shown in part and the counter jumps to the full number at the
 * end. In auto-play mode the popup then closes itself.
 */
#include "game/home/win_streak/popup_win_streak_race_ready.h"

#include <algorithm>

#include "engine/core/format.h"
#include "engine/task/wait.h"
#include "engine/tween/tweens.h"
#include "engine/ui/label.h"
#include "framework/helpers/list_pool.h"
#include "game/config/ab_test_manager.h"
#include "game/data/data_manager.h"
#include "game/data/local_data_manager.h"
#include "game/home/top/avatar_view.h"
#include "game/level/game_director.h"
#include "game/liveops/competition/competition_model.h"

namespace Game {

Engine::Task<> PopupWinStreakRaceReady::IE_ShowFX() {
    Quendel::ComponentExtension::Free(m_playerAvatars);
    auto board = DataManager::Local().CompetitionModel().GetWinStreakRaceRecords();
    // Without a board the list stays empty: the loop is skipped and the counter reads 0/0.
    std::vector<LeaderboardRecordData> records =
        board ? std::move(board->records) : std::vector<LeaderboardRecordData>();
    const auto mine = std::ranges::find_if(records, &LeaderboardRecordData::IsMyRecord);
    // Brings the player to the front and keeps the others in order: A, B, me, C becomes me, A, B,
    // C.
    if (mine != records.end()) std::rotate(records.begin(), mine, mine + 1);

    // Counts all the records, not the avatars on hand. With 100 records and 20 avatars the text
    // runs from 1/100 to 20/100, then jumps to 100/100 after the loop.
    const int count = int(records.size());
    m_txtPlayersCount->SetText(Engine::Format("0/{0}", count));
    // The back button stays hidden until the gathering has finished.
    if (btnBack) btnBack->GetNode().SetActive(false);
    m_txtGrandPrize->SetText(Engine::ToText(ABTestManager::Instance().LavaQuestRewards().Value()));

    co_await AnimatedPanelController::IE_ShowFX();

    for (size_t i = 0; i < records.size() && i < m_playerAvatars.size(); ++i) {
        const Engine::Ref<AvatarView> avatar = m_playerAvatars[i];
        if (!avatar) continue;
        avatar->Init(records[i].AvatarFrame(), records[i].Avatar(), records[i].Score());
        Engine::Node& node = avatar->GetNode();
        node.SetActive(true);
        // A punch still running is ended first, because the next line takes the node's current
        // scale as the base for the new one.
        Engine::Tweens::Kill(Engine::TweenId(&node, "punch"), Engine::KillAt::End);
        Engine::Tweens::PunchScale(node, node.LocalScale() * 0.1f, 0.3f, 10, 1)
            .SetEase(Engine::Ease::OutElastic)
            .Unscaled()
            .SetId({&node, "punch"});
        m_txtPlayersCount->SetText(Engine::Format("{0}/{1}", i + 1, count));
        // The player stands alone for a second before the rest hurry in. Twenty avatars take 1 +
        // 19 * 0.05 = 1.95 seconds.
        co_await Engine::Delay(i == 0 ? 1.0f : 0.05f);
    }

    m_txtPlayersCount->SetText(Engine::Format("{0}/{0}", count));
    if (btnBack) btnBack->GetNode().SetActive(true);
}

// After the show transition, when a pop is allowed again.
void PopupWinStreakRaceReady::AfterShowing() {
    if (GameDirector::IsInAutoPlayMode()) Back();
}

}  // namespace Game

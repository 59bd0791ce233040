/*
 * Shows one racer on the track and moves the car to match the score. Init fills the lane from a
 * record, hands the score to SetScore, and then sets up the reward part according to the round's
 * state. SetScore either places the car at once or starts a tween, and both paths end in SetAt.
 * m_fillAmount holds the car's current share of the track, so a new move starts from wherever the
 * car has got to.
 */
#include "game/home/race/race_lane_ui.h"

#include <cmath>

#include "engine/core/format.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/ui/buttons/just_button.h"
#include "game/data/data_manager.h"
#include "game/data/local_data_manager.h"
#include "game/home/race/panel_race.h"
#include "game/liveops/competition/competition_data.h"
#include "game/liveops/competition/competition_model.h"

namespace Game {
namespace {

// Moves of at most one hundredth of the track are made without a tween.
constexpr float kSameFill = 0.01f;
constexpr float kShortestMove = 0.1f;

}  // namespace

RaceLaneUI::RankIcons RaceLaneUI::GetRankIcons(int pRank) const {
    if (pRank != 1) return {};
    return {m_sptRanks.empty() ? Engine::Sprite() : m_sptRanks[0],
            m_sptChests.empty() ? Engine::Sprite() : m_sptChests[0]};
}

void RaceLaneUI::Init(const LeaderboardRecordData& record, int maxScore) {
    const RankIcons icons = GetRankIcons(record.Rank());
    const bool mine = record.IsMyRecord();
    m_txtPlayerName->SetText(record.Name());
    m_imgCar->SetSprite(mine ? m_sptPlayerCar : m_sptNpcCar);
    m_imgName->SetSprite(mine ? m_sptPlayerName : m_sptNpcName);
    m_imgRank->SetSprite(icons.badge);
    // A racer still at zero gets no badge, even with rank 1.
    m_imgRank->GetNode().SetActive(bool(icons.badge) && record.Score() > 0);
    SetScore(record.Score(), maxScore);

    const RaceRoundData& round = DataManager::Local().CompetitionData().race.round;
    const auto state = round.State();
    if (state == RaceRoundData::State_::None || state == RaceRoundData::State_::Racing) {
        m_reward.node->SetActive(false);
        return;
    }

    m_reward.node->SetActive(record.Rank() == 1);
    m_reward.imgRank->SetSprite(icons.badge);
    m_reward.imgRank->GetNode().SetActive(bool(icons.badge));
    m_reward.imgChest->SetSprite(icons.chest);
    m_reward.imgChest->GetNode().SetActive(bool(icons.chest));
    m_reward.imgBg->SetSprite(mine ? m_reward.myRwBg : m_reward.otherRwBg);
    const bool claimable = mine && record.Rank() == 1 && state == RaceRoundData::State_::Finished;
    // The button stays in its place; only its word shows whether the claim is there to take.
    m_reward.txtClaim->GetNode().SetActive(claimable);
    m_reward.btnClaim->SetEnable(claimable);
    // Init can run again on the same lane, and without clearing, one press would call ClaimRewards
    // once per run.
    m_reward.btnClaim->onClick.Clear();
    const int roundId = round.id;
    const Engine::Ref<PanelRace> panel = m_panelRace;
    m_reward.btnClaim->onClick.Add(this, [panel, roundId, record] {
        if (panel) panel->ClaimRewards(roundId, record.Rank(), record);
    });

    // A finished round that the player did not win is settled as soon as it is seen.
    if (mine && record.Rank() != 1) DataManager::Local().CompetitionModel().EndRound();
}

void RaceLaneUI::SetScore(int score, int maxScore) {
    m_score = score;
    m_maxScore = maxScore;
    const float target = maxScore == 0 ? 0.0f : float(score) / float(maxScore);
    const Engine::TweenId id(this, "car");
    if (score < 1 || std::abs(m_fillAmount - target) <= kSameFill) {
        // A running tween must stop first, or its next step would move the car off this position.
        Engine::Tweens::Kill(id);
        SetAt(target);
        return;
    }
    Engine::Tweens::Kill(id);
    // The duration in seconds equals the share of track covered: from 0 to 3 of 10 takes 0.3
    // seconds, and a move of 0.05 still takes 0.1.
    const float seconds = std::max(std::abs(target - m_fillAmount), kShortestMove);
    Engine::Tweens::Float(*this, m_fillAmount, target, seconds,
                          [this, maxScore](float value) {
                              m_fillAmount = value;
                              PlaceCar(value);
                              // The count is rounded on the way: at 0.14 of 10 it reads 1. SetAt
                              // writes the exact score at the end.
                              m_txtScore->SetText(Engine::ToText(int(std::nearbyint(value * float(maxScore)))));
                          })
        .SetEase(Engine::Ease::OutSine)
        .SetId(id)
        .OnComplete([this, target] { SetAt(target); });
}

void RaceLaneUI::SetAt(float fill) {
    m_fillAmount = fill;
    PlaceCar(fill);
    m_txtScore->SetText(Engine::ToText(m_score));
}

void RaceLaneUI::PlaceCar(float progress) {
    const Engine::Vec3 start = m_carStartPoint->Position();
    const Engine::Vec3 goal = m_carGoalPoint->Position();
    // Clamping stops the car at the goal even when the score passes maxScore.
    m_imgCar->GetNode().SetPosition(start + (goal - start) * Engine::Clamp01(progress));
}

}  // namespace Game

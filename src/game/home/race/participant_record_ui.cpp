/*
 * Fills one row from a leaderboard record, with the caller's isMyRecord flag choosing the name
 * colour and switching the highlight toggle.
 */
#include "game/home/race/participant_record_ui.h"

#include "engine/core/format.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/ui/toggles/just_toggle.h"

namespace Game {

void ParticipantRecordUI::Init(const LeaderboardRecordData& record, bool isMyRecord) {
    const int rank = record.Rank();
    const bool badge = rank < 2 && rank >= 1 && size_t(rank - 1) < m_sptRanks.size();
    m_imgRank->GetNode().SetActive(badge);
    // Ranks start at 1 and the list at 0, so rank 1 reads m_sptRanks[0].
    if (badge) m_imgRank->SetSprite(m_sptRanks[size_t(rank - 1)]);
    m_txtName->SetText(record.Name());
    m_txtName->SetColor(isMyRecord ? m_playerTextColor : m_otherTextColor);
    m_txtScore->SetText(Engine::ToText(record.Score()));
    m_togMyRecord->SetIsOn(isMyRecord);
}

}  // namespace Game

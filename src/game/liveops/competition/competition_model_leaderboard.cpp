// The opponents of a weekly leaderboard.
#include <algorithm>
#include <utility>

#include "engine/core/numbers.h"
#include "framework/data/time/time_helper.h"
#include "framework/helpers/name_generator.h"
#include "framework/helpers/qutil/country_codes.h"
#include "game/liveops/competition/competition_model.h"
#include "game/liveops/competition/opponents.h"

namespace Game {
namespace {

using Engine::DateTime;
namespace TimeHelper = Quendel::TimeHelper;

constexpr int kHoursPlayedPerDay = 2;
constexpr int kLowestDrawnCap = 100;

// When an opponent plays, and how fast. Making one draws it.
struct PlayingHabit {
    // Members are initialised in the order of their declaration, so moving one changes the order
    // of the draws.
    int secondsPerPoint =
        Opponents::DrawSecondsPerPoint(CompetitionModel::BOT_AVR_TIME_PER_LVL, Engine::Random::Global());
    std::vector<Engine::DayOfWeek> days = TimeHelper::GetRandomDayOfWeeks();
    std::vector<int> hours = TimeHelper::GetRandomHours(kHoursPlayedPerDay);

    int ScoreBetween(DateTime from, DateTime to) const {
        // Only seconds within the chosen days and hours count: 7200 of them at 400 seconds per
        // point give 18 points.
        return Engine::RoundToInt(float(TimeHelper::CalcSecondsPassed(from, to, days, hours)) / float(secondsPerPoint));
    }
};

}  // namespace

std::vector<LeaderboardRecordData> CompetitionModel::CreateLeaderboardBots(
    int totalBots, DateTime startDate, DateTime endDate, int secondsOffsetInc, bool includeZero, int maxScore,
    const std::optional<std::string>& countryCode) {
    const DateTime now = TimeHelper::GetNow(false);
    // Play stops at the end date or now, whichever is earlier.
    const DateTime until = endDate == DateTime() ? now : std::min(now, endDate);

    std::vector<LeaderboardRecordData> rows;
    for (int i = 0; i < totalBots; ++i) {
        const std::string country = countryCode ? *countryCode : Quendel::QUtil::GetRandomCountryCode();
        LeaderboardRecordData row =
            Opponents::MakeRow(i + 1, Quendel::NameGenerator::GenerateDisplayName(country), Engine::Random::Global());
        const PlayingHabit habit;
        // Each opponent starts later than the one before: with an offset of 60, the third starts
        // 120 seconds after the start date.
        const DateTime start = startDate.AddSeconds(double(i) * secondsOffsetInc);

        // Without an end date, a limit from 1 to 500 is used as it is, and another value is
        // replaced by a draw.
        int cap = maxScore >= 1 && maxScore <= MAX_SCORE ? maxScore : Engine::Random::Range(kLowestDrawnCap, MAX_SCORE);
        // With an end date after the start, the cap is what this habit would score by that date,
        // and maxScore no longer counts.
        if (endDate > start) cap = habit.ScoreBetween(start, endDate);
        const int score = habit.ScoreBetween(start, until);
        row.SetScore(cap >= 1 ? std::min(score, cap) : score);
        // Dropped rows are not replaced, so there can be fewer than totalBots, with gaps in their
        // ids.
        if (row.Score() >= 1 || includeZero) rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace Game

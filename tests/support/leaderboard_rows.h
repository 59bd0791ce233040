// One column of a leaderboard's rows, in the rows' order, for comparing whole boards at once.
#pragma once

#include <string>
#include <vector>

#include "game/liveops/competition/leaderboard_record_data.h"

namespace Testing {

inline std::vector<int> Scores(const std::vector<Game::LeaderboardRecordData>& rows) {
    std::vector<int> scores;
    for (const auto& row : rows)
        scores.push_back(row.Score());
    return scores;
}

inline std::vector<std::string> Names(const std::vector<Game::LeaderboardRecordData>& rows) {
    std::vector<std::string> names;
    for (const auto& row : rows)
        names.push_back(row.Name());
    return names;
}

inline std::vector<std::string> Ids(const std::vector<Game::LeaderboardRecordData>& rows) {
    std::vector<std::string> ids;
    for (const auto& row : rows)
        ids.push_back(row.Id());
    return ids;
}

}  // namespace Testing

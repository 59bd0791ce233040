/*
 * Makes computer opponents from a seed and ranks the rows of a leaderboard. Avatars and frames
 * come from one generator, which callers also use for scores, and names from another. The result
 * therefore depends on the order in which Next() and Random() are used.
 */
#include "game/liveops/competition/opponents.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/numbers.h"
#include "framework/data/web/web_request_helper.h"
#include "framework/helpers/name_generator.h"
#include "game/config/assets_collection.h"
#include "game/data/data_manager.h"

namespace Game {
namespace {

// Seeds run from 0 to 9999.
constexpr int kSeedCount = 10000;

}  // namespace

int Opponents::DrawSeed() {
    return Engine::Random::Range(0, kSeedCount);
}

LeaderboardRecordData Opponents::MakeRow(int number, std::string name, Engine::RandomGenerator& random) {
    const AssetsCollection& assets = AssetsCollection::Instance();
    LeaderboardRecordData row;
    row.SetId(LeaderboardRecordData::kBotPrefix + std::to_string(number));
    row.SetName(std::move(name));
    row.SetAvatar(int(random.Index(assets.avatars.size())));
    row.SetAvatarFrame(int(random.Index(assets.frameTemplates.size())));
    return row;
}

// With a fastest pace of 60 and a draw of 0.5 this gives 90 seconds.
int Opponents::DrawSecondsPerPoint(int fastest, Engine::RandomGenerator& random) {
    return Engine::SaturatingAdd(fastest, Engine::RoundToInt(random.Value() * float(fastest)));
}

// Shifting the name seed past the range of DrawSeed keeps the two streams apart: seed 42 draws its
// names from 10042. The sum is made in 64 bits so that it cannot overflow.
Opponents::Opponents(int seed)
    : _random(seed), _names(int64_t{seed} + kSeedCount), _country(Quendel::WebRequestHelper::IpInfo().country) {}

LeaderboardRecordData Opponents::Next() {
    LeaderboardRecordData row =
        MakeRow(++_count, Quendel::NameGenerator::GenerateDisplayName(_country, _names), _random);
    row.SetCountry(_country);
    return row;
}

LeaderboardRecordData MakePlayerRow(int score) {
    LeaderboardRecordData row;
    row.SetId(LeaderboardRecordData::kPlayerId);
    row.SetName(DataManager::Local().PlayerData().userName);
    row.SetScore(score);
    return row;
}

// Sorts pointers, so references to the rows stay good. Ranks are not shared: scores of 7, 7 and 5
// get 1, 2 and 3.
void RankRows(std::span<LeaderboardRecordData> rows) {
    std::vector<LeaderboardRecordData*> order;
    for (LeaderboardRecordData& row : rows) {
        order.push_back(&row);
    }
    std::ranges::stable_sort(order, [](const auto* a, const auto* b) { return a->CompareTo(*b) < 0; });
    int rank = 0;
    for (LeaderboardRecordData* row : order) {
        row->SetRank(++rank);
    }
}

}  // namespace Game

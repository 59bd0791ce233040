// What the competitions share in making their computer opponents and ranking the player among them.
#pragma once

#include <span>
#include <string>

#include "engine/core/random.h"
#include "game/liveops/competition/leaderboard_record_data.h"

namespace Game {

// The opponents of one seed, from the player's country. It leaves the shared generator alone, and names have a stream
// of their own, so that scores stay the same whether or not the country is known yet.
class Opponents {
public:
    // For a new competition.
    static int DrawSeed();
    // The row of opponent `number`, with an avatar and a frame and no score yet.
    static LeaderboardRecordData MakeRow(int number, std::string name, Engine::RandomGenerator& random);
    // From the fastest pace to twice that.
    static int DrawSecondsPerPoint(int fastest, Engine::RandomGenerator& random);

    explicit Opponents(int seed);

    // They are numbered from 1.
    LeaderboardRecordData Next();
    // For whatever decides their scores.
    Engine::RandomGenerator& Random() { return _random; }

private:
    Engine::RandomGenerator _random;
    Engine::RandomGenerator _names;
    std::string _country;
    int _count = 0;
};

// The player's row, without an avatar.
LeaderboardRecordData MakePlayerRow(int score);
// Gives every row its rank and leaves it where it is. Of equal rows, the earlier is ahead.
void RankRows(std::span<LeaderboardRecordData> rows);

}  // namespace Game

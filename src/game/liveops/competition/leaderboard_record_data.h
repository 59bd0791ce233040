// One row of a leaderboard: the player or a computer opponent.
#pragma once

#include <array>
#include <string>
#include <utility>

#include <boost/describe.hpp>

namespace Game {

class LeaderboardRecordData {
public:
    static constexpr const char* kPlayerId = "player";
    // An opponent's id is this and its number, from 1.
    static constexpr char kBotPrefix = '#';

    const std::string& Id() const { return i; }
    void SetId(std::string id) { i = std::move(id); }
    const std::string& Name() const { return n; }
    void SetName(std::string name) { n = std::move(name); }
    int Score() const { return s; }
    void SetScore(int score) { s = score; }
    int UpdatedAt() const { return u; }
    void SetUpdatedAt(int timestamp) { u = timestamp; }
    int AvatarFrame() const { return a[0]; }
    void SetAvatarFrame(int index) { a[0] = index; }
    int Avatar() const { return a[1]; }
    void SetAvatar(int index) { a[1] = index; }
    const std::string& Country() const { return c; }
    void SetCountry(std::string code) { c = std::move(code); }
    // From 1; not saved.
    int Rank() const { return _rank; }
    void SetRank(int rank) { _rank = rank; }

    bool IsBotRecord() const { return i.starts_with(kBotPrefix); }
    bool IsMyRecord() const { return i == kPlayerId; }

    // Negative when this row goes first: the higher score, and then the earlier update.
    int CompareTo(const LeaderboardRecordData& other) const {
        if (s != other.s) return s > other.s ? -1 : 1;
        return (u > other.u) - (u < other.u);
    }
    bool operator==(const LeaderboardRecordData&) const = default;

private:
    // Named as they are saved.
    std::string i;
    std::string n;
    int s = 0;
    int u = 0;
    std::array<int, 2> a{};
    std::string c;

    int _rank = 0;

    BOOST_DESCRIBE_CLASS(LeaderboardRecordData, (), (), (), (i, n, s, u, a, c))
};

}  // namespace Game

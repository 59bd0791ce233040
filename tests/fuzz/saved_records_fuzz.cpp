// The records read at start-up. The input's first line names a preference of a player well into the game, and the rest
// takes its place; the game then starts on it, plays, goes away for a day, quits, and starts again on what it saved.
#include <cstdlib>
#include <string>

#include "framework/data/store/j_object_db.h"
#include "fuzz_game.h"

namespace {

using Fuzzing::FuzzGame;

const Engine::PreferenceValues& MidGame() {
    static const Engine::PreferenceValues base = [] {
        FuzzGame& game = FuzzGame::Get();
        game.NewDevice();
        game.Start();
        game.Play(1);
        game.Local().SetCurrentLevel(40);
        game.Play(4);
        game.Away(26 * 3600);
        game.Play(4);
        game.Close();
        return game.Stored();
    }();
    return base;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text = Fuzzing::AsText(data, size);
    const size_t end = text.find('\n');
    if (end == std::string_view::npos) return 0;
    Engine::PreferenceValues values = MidGame();
    values[std::string(text.substr(0, end))] = std::string(text.substr(end + 1));

    FuzzGame& game = FuzzGame::Get();
    game.NewDevice();
    game.Store(std::move(values));
    game.Start();
    game.Play(2);
    game.Away(26 * 3600);
    game.Play(4, 0.25);
    game.Close();
    // The next start, on what the last one saved.
    game.Start();
    game.Play(2);
    game.Close();
    return 0;
}

/*
 * Unrolls a track's words into notes timed in seconds. The number of steps is settled first, and
 * the words are then reused in turn until it is reached. Each word that is neither "." nor "-" is
 * split at "+" into the notes of a chord, which are parsed one by one.
 */
#include "score.h"

#include <array>
#include <cmath>
#include <regex>
#include <sstream>
#include <stdexcept>

#include <fmt/core.h>

namespace Sounds {
namespace {

// Relies on the pattern in ParseNote for a valid letter and a final digit. "A4" gives 12 * 5 + 9 =
// 69, and "Bb3" gives 12 * 4 + 11 - 1 = 58.
float PitchOf(const std::string& name) {
    constexpr std::array kSemitonesFromA = {9, 11, 0, 2, 4, 5, 7};
    const int accidental = name[1] == '#' ? 1 : name[1] == 'b' ? -1 : 0;
    return static_cast<float>(12 * (name.back() - '0' + 1) + kSemitonesFromA.at(name[0] - 'A') + accidental);
}

// "C5", a glide "C5>G5", and either with a strength: "C5*0.6".
Note ParseNote(const std::string& text) {
    static const std::regex form(R"(([A-G][#b]?\d)(?:>([A-G][#b]?\d))?(?:\*([\d.]+))?)");
    std::smatch parts;
    if (!std::regex_match(text, parts, form)) throw std::runtime_error(fmt::format("'{}' is not a note", text));
    return {.pitch = PitchOf(parts[1]),
            .endPitch = PitchOf(parts[parts[2].matched ? 2 : 1]),
            .strength = parts[3].matched ? std::stof(parts[3]) : 1};
}

size_t StepCount(const Track& track, const Recipe& recipe) {
    if (!recipe.loop) return track.steps.size();
    const auto count = static_cast<size_t>(std::lround(*recipe.loop / track.step));
    // A loop of 8 beats in steps of 0.5 has 16 steps: 4 words play four times, 3 words throw. The
    // test for an empty track must come first, or the remainder would divide by zero.
    if (track.steps.empty() || count % track.steps.size() != 0) {
        throw std::runtime_error(
            fmt::format("a track of {} steps does not fit a loop of {}", track.steps.size(), count));
    }
    return count;
}

}  // namespace

std::vector<Note> NotesOf(const Track& track, const Recipe& recipe) {
    const size_t count = StepCount(track, recipe);
    const auto wordAt = [&](size_t step) -> const std::string& { return track.steps[step % track.steps.size()]; };
    const auto timeOf = [&](size_t step) {
        const double swung = static_cast<double>(step) + (step % 2 == 1 ? track.swing : 0);
        return (track.at + swung * track.step) * 60 / recipe.tempo;
    };

    std::vector<Note> notes;
    for (size_t step = 0; step < count; ++step) {
        if (wordAt(step) == "." || wordAt(step) == "-") continue;
        size_t end = step + 1;
        // A hold may run on into the next repeat of the words, but stops at the last step and does
        // not wrap round the loop.
        while (end < count && wordAt(end) == "-") {
            ++end;
        }
        std::istringstream chord(wordAt(step));
        double start = timeOf(step);
        for (std::string text; std::getline(chord, text, '+'); start += track.strum) {
            Note& note = notes.emplace_back(ParseNote(text));
            note.start = start;
            // Strummed notes start later but keep the full length, so they also end later.
            note.length = timeOf(end) - timeOf(step);
        }
    }
    return notes;
}

}  // namespace Sounds

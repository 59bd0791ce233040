/*
 * Splits one script line into a command name and its arguments, then hands the arguments out as
 * text or as checked numbers, with bad input reported as UsageError.
 */
#include "command.h"

#include <charconv>
#include <cmath>

#include <fmt/format.h>

namespace Playtest {

std::optional<Command> Command::Parse(std::string_view line) {
    constexpr std::string_view kBlanks = " \t\r";
    std::vector<std::string> words;
    // A # starts a comment only where a word would begin, so a#b stays one word.
    for (size_t at = line.find_first_not_of(kBlanks); at < line.size() && line[at] != '#';) {
        const bool quoted = line[at] == '"';
        const size_t first = quoted ? at + 1 : at;
        const size_t end = line.find_first_of(quoted ? "\"" : kBlanks, first);
        if (quoted && end == std::string_view::npos) throw UsageError("a quote is not closed");
        words.emplace_back(line.substr(first, end - first));
        // A closing quote is stepped over, so "" gives an empty word. At the end of the line this
        // yields npos, which ends the loop.
        at = line.find_first_not_of(kBlanks, quoted ? end + 1 : end);
    }
    if (words.empty()) return std::nullopt;
    return Command{words.front(), {words.begin() + 1, words.end()}};
}

const std::string& Command::Word(size_t index) const {
    if (index >= arguments.size()) throw UsageError(fmt::format("{} needs at least {} argument(s)", name, index + 1));
    return arguments[index];
}

double Command::Number(size_t index) const {
    const std::string& word = Word(index);
    double number = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    // The whole word must be used up, so 5x fails. from_chars also reads inf and nan, hence the
    // isfinite test.
    if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(number) || number < 0) {
        throw UsageError(fmt::format("\"{}\" is not a number from 0 up", word));
    }
    return number;
}

std::string Command::Text() const {
    return fmt::format("{}", fmt::join(arguments, " "));
}

}  // namespace Playtest

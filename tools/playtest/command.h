// One line of a playtest script.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Playtest {

// The script itself is wrong, as opposed to the game not doing what it says.
class UsageError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

struct Command {
    // Words are split at blanks, except inside double quotes. None for a blank line or a # comment.
    static std::optional<Command> Parse(std::string_view line);

    // These throw UsageError when the argument is missing or is not what is asked for.
    const std::string& Word(size_t index) const;
    double Number(size_t index) const;
    // All the arguments as one text.
    std::string Text() const;

    std::string name;
    std::vector<std::string> arguments;
};

}  // namespace Playtest

/*
 * Reads the plan's text line by line into a vector of PlannedLevel; the first line that breaks the
 * rules throws, so a caller never gets half a plan.
 */
#include "plan.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include <fmt/core.h>

#include "engine/core/enum_names.h"

namespace Levels {

std::vector<PlannedLevel> ReadPlan(const std::filesystem::path& file) {
    std::ifstream input(file);
    if (!input) throw std::runtime_error(fmt::format("Cannot read {}.", file.string()));
    std::vector<PlannedLevel> plan;
    int lineNumber = 0;
    for (std::string line; std::getline(input, line);) {
        ++lineNumber;
        line = line.substr(0, line.find('#'));
        std::istringstream words(line);
        PlannedLevel level;
        std::string difficulty;
        if (!(words >> level.number)) continue;
        words >> level.shape >> level.kinds >> level.depth >> level.locks >> difficulty;
        // A failed read sets the stream's fail bit, so later reads fail too, and it may overwrite
        // its target, hence the default is put back. With fill left out, deal also falls to 0.
        if (!(words >> level.fill)) level.fill = PlannedLevel{}.fill;
        if (!(words >> level.deal)) level.deal = 0;
        // The optional numbers may be left out, but nothing else may stand in their place or after them.
        std::string rest;
        // A word such as "soon" in place of the fill stops the stream before its end, so eof is
        // false and the line is refused.
        const bool isWhole = !(words >> rest) && words.eof();
        const auto type = Engine::ParseEnum<Game::LevelDifficultType>(difficulty);
        const bool isValid = isWhole && type && level.kinds >= 1 && level.depth >= 1 && level.locks >= 0 &&
                             level.fill > 0 && level.deal >= 0 && level.fill <= 1 &&
                             level.number == int(plan.size()) + 1;
        if (!isValid)
            throw std::runtime_error(fmt::format("{}:{}: '{}' is no plan line.", file.string(), lineNumber, line));
        level.difficulty = *type;
        plan.push_back(level);
    }
    return plan;
}

}  // namespace Levels

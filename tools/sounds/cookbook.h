// Reads instruments and recipes from their text files.
#pragma once

#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "recipe.h"

namespace Sounds {

class Cookbook {
public:
    // Instruments and phrases stay known to the files read later. Throws, naming the line, on a mistake.
    void Read(const std::filesystem::path& file);

    const std::vector<Recipe>& Recipes() const { return _recipes; }

private:
    using Words = std::istringstream;

    void ReadLine(Words& words);
    void ReadInstrumentLine(const std::string& keyword, Words& words);
    void ReadRecipeLine(const std::string& keyword, Words& words);
    void ReadTrack(Words& words);
    void ReadSteps(Words& words);

    std::map<std::string, Instrument> _instruments;
    std::map<std::string, std::vector<std::string>> _phrases;
    std::vector<Recipe> _recipes;

    // What the lines being read belong to.
    Instrument* _instrument = nullptr;
    Recipe* _recipe = nullptr;
    std::vector<std::string>* _steps = nullptr;
};

}  // namespace Sounds

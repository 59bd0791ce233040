/*
 * Parses text files of instruments, phrases and sounds. Read strips each line's comment and passes
 * the rest to ReadLine, whose first word either opens a new block or belongs to the one that is
 * open. Three pointers remember what is open and are cleared for each file, while instruments,
 * phrases and recipes gather across files. Names are resolved as soon as they are read, so an
 * instrument or phrase must stand before the lines that use it.
 */
#include "cookbook.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

#include <fmt/core.h>

namespace Sounds {
namespace {

template <class Value>
Value Take(std::istream& words) {
    Value value{};
    // A word that does not convert fails like a missing one: a number is wanted, and "fast" throws
    // the same error as the end of the line.
    if (!(words >> value)) throw std::runtime_error("a value is missing");
    return value;
}

template <class Map>
auto& Find(Map& map, const std::string& name, std::string_view kind) {
    const auto found = map.find(name);
    if (found == map.end()) throw std::runtime_error(fmt::format("unknown {} '{}'", kind, name));
    return found->second;
}

// A comment starts at a '#' that opens a word; inside a word it is a sharp.
std::string WithoutComment(const std::string& line) {
    // From "c#4 e4 # refrain" this keeps "c#4 e4". Without a " #" the search gives npos, and
    // substr returns the whole line.
    return line.starts_with('#') ? "" : line.substr(0, line.find(" #"));
}

}  // namespace

void Cookbook::Read(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error(fmt::format("cannot read {}", file.string()));
    // A file cannot go on with a block that the previous file left open.
    _instrument = nullptr;
    _recipe = nullptr;
    _steps = nullptr;
    int number = 1;
    for (std::string line; std::getline(in, line); ++number) {
        try {
            Words words(WithoutComment(line));
            ReadLine(words);
        } catch (const std::exception& mistake) {
            throw std::runtime_error(fmt::format("{}:{}: {}", file.string(), number, mistake.what()));
        }
    }
}

void Cookbook::ReadLine(Words& words) {
    std::string keyword;
    if (!(words >> keyword)) return;
    if (keyword == "instrument") {
        // A name seen before opens the same instrument again: further partials and noises are
        // added to it, and single values such as the attack are replaced.
        _instrument = &_instruments[Take<std::string>(words)];
        _recipe = nullptr;
    } else if (keyword == "sound") {
        // The pointer into the vector lasts only until the next sound is added, and that replaces
        // it here. Clearing _steps keeps a following "|" line from adding to the phrase or track
        // that came before.
        _recipe = &_recipes.emplace_back(Recipe{.name = Take<std::string>(words)});
        _instrument = nullptr;
        _steps = nullptr;
    } else if (keyword == "phrase") {
        // Leaves the open instrument or sound as it is, so a phrase may stand in the middle of a
        // sound. Steps given under a known name are added to that phrase.
        _steps = &_phrases[Take<std::string>(words)];
        ReadSteps(words);
    } else if (keyword == "|" && _steps) {
        ReadSteps(words);
    } else if (_instrument) {
        ReadInstrumentLine(keyword, words);
    } else if (_recipe) {
        ReadRecipeLine(keyword, words);
    } else {
        throw std::runtime_error(fmt::format("'{}' belongs to no instrument or sound", keyword));
    }
}

void Cookbook::ReadInstrumentLine(const std::string& keyword, Words& words) {
    const auto number = [&] { return Take<float>(words); };
    if (keyword == "partial") {
        // Values in braces are evaluated from left to right, so the numbers are taken in the order
        // of the file; the arguments of an ordinary function call would not promise that.
        _instrument->partials.push_back({number(), number(), number()});
    } else if (keyword == "noise") {
        _instrument->noises.push_back({{number(), number(), number()}, number()});
    } else if (keyword == "attack") {
        _instrument->attack = number();
    } else if (keyword == "release") {
        // An instrument without this line has no release at all, and its notes then last as long
        // as its parts ring.
        _instrument->release = number();
    } else if (keyword == "bend") {
        _instrument->bend = number();
        _instrument->bendTime = number();
    } else if (keyword == "vibrato") {
        _instrument->vibrato = {number(), number()};
    } else if (keyword == "tremolo") {
        _instrument->tremolo = {number(), number()};
    } else {
        throw std::runtime_error(fmt::format("an instrument has no '{}'", keyword));
    }
}

void Cookbook::ReadRecipeLine(const std::string& keyword, Words& words) {
    if (keyword == "track") {
        ReadTrack(words);
    } else if (keyword == "tempo") {
        _recipe->tempo = Take<float>(words);
    } else if (keyword == "loop") {
        _recipe->loop = Take<float>(words);
    } else if (keyword == "loudness") {
        _recipe->loudness = Take<float>(words);
    } else if (keyword == "room") {
        _recipe->room = Take<float>(words);
        _recipe->roomTime = Take<float>(words);
    } else if (keyword == "takes") {
        // Takes as many numbers as follow. A second line replaces the first, whereas each further
        // track line adds a track.
        _recipe->takes.assign(std::istream_iterator<float>(words), {});
    } else {
        throw std::runtime_error(fmt::format("a sound has no '{}'", keyword));
    }
}

void Cookbook::ReadTrack(Words& words) {
    // Each name leads to the member it sets, so a new option of type float needs only an entry
    // here.
    static const std::map<std::string, float Track::*> options = {
        {"step", &Track::step},     {"at", &Track::at},       {"gain", &Track::gain},   {"pan", &Track::pan},
        {"spread", &Track::spread}, {"swing", &Track::swing}, {"strum", &Track::strum}, {"loose", &Track::loose},
    };
    Track& track = _recipe->tracks.emplace_back();
    track.instrument = Find(_instruments, Take<std::string>(words), "instrument");
    // In "track bell gain 0.5 | c4 e4" the options end at the bar, and the other two words become
    // steps.
    for (std::string option; words >> option && option != "|";) {
        track.*Find(options, option, "track option") = Take<float>(words);
    }
    // Points into the track just added, so that "|" lines can continue it. Adding another track
    // may move this one, but then the pointer is set anew.
    _steps = &track.steps;
    ReadSteps(words);
}

void Cookbook::ReadSteps(Words& words) {
    for (std::string word; words >> word;) {
        // A phrase's name wins over a step of the same spelling. Its words are copied as they
        // stand now, so steps added to the phrase later do not reach this place.
        if (const auto phrase = _phrases.find(word); phrase != _phrases.end()) {
            // The phrase being read is already in the map, so its own name would be found;
            // inserting a vector's own range into it is not allowed.
            if (&phrase->second == _steps) throw std::runtime_error("a phrase cannot hold itself");
            _steps->insert(_steps->end(), phrase->second.begin(), phrase->second.end());
        } else if (word != "|") {
            // Bars inside the steps are dropped; they only help the reader.
            _steps->push_back(word);
        }
    }
}

}  // namespace Sounds

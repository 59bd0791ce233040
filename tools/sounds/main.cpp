// Bakes the recipes of assets/audio into WAVE files.
#include <exception>
#include <filesystem>

#include <fmt/core.h>

#include "cookbook.h"
#include "mixdown.h"
#include "wave_file.h"

namespace {

// The first take bears the sound's name; the others are "name_2", "name_3" and so on.
void Bake(const Sounds::Recipe& recipe, const std::filesystem::path& folder) {
    try {
        for (size_t take = 0; take < recipe.takes.size(); ++take) {
            const std::string name = take == 0 ? recipe.name : fmt::format("{}_{}", recipe.name, take + 1);
            Sounds::WriteWaveFile(folder / (name + ".wav"), Sounds::MixDown(recipe, recipe.takes[take]));
        }
    } catch (const std::exception& failure) {
        // The recipe's name goes in front because the message from below need not say which sound
        // failed.
        throw std::runtime_error(fmt::format("{}: {}", recipe.name, failure.what()));
    }
}

}  // namespace

// Returns 2 for a wrong call and 1 for a failure. Every input is read before the output folder is
// made, so an exception while reading leaves nothing written. One while baking ends the run, but
// files already finished stay.
int main(int argc, char** argv) {
    if (argc < 3) {
        fmt::print(stderr, "usage: sounds OUTPUT_FOLDER INSTRUMENTS RECIPE...\n");
        return 2;
    }
    try {
        Sounds::Cookbook cookbook;
        // Starts at 2 because argv[1] is the output folder; the instruments go through the same
        // Read, ahead of the recipes.
        for (int i = 2; i < argc; ++i) {
            cookbook.Read(argv[i]);
        }
        std::filesystem::create_directories(argv[1]);
        for (const Sounds::Recipe& recipe : cookbook.Recipes()) {
            Bake(recipe, argv[1]);
        }
    } catch (const std::exception& failure) {
        fmt::print(stderr, "sounds: {}\n", failure.what());
        return 1;
    }
    return 0;
}

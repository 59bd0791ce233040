// atlas ART_FOLDER OUTPUT_FOLDER: bakes every SVG below the first folder into the files of atlas_format.h.
#include <algorithm>
#include <atomic>
#include <fstream>
#include <future>
#include <iostream>
#include <thread>

#include "pages.h"

namespace {

namespace fs = std::filesystem;
namespace Format = Engine::AtlasFormat;

std::vector<fs::path> FindDrawings(const fs::path& folder) {
    std::vector<fs::path> files;
    // A missing folder counts as one without drawings.
    if (!fs::exists(folder)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.path().extension() == ".svg") files.push_back(entry.path());
    }
    // Directory order is unspecified; sorting gives the same order on each run.
    std::ranges::sort(files);
    return files;
}

std::vector<Atlas::Art> LoadAll(const fs::path& folder) {
    const std::vector<fs::path> files = FindDrawings(folder);
    std::vector<Atlas::Art> arts(files.size());
    std::atomic<size_t> next = 0;
    // Each worker claims the next index from the shared counter until none is left. No two get the
    // same slot of `arts`, so the slots need no lock, and the results keep the order of the files.
    const auto work = [&] {
        for (size_t i = next++; i < files.size(); i = next++) {
            try {
                // The key is the path below the folder without its extension: "ui/button.svg"
                // becomes "ui/button".
                arts[i] = Atlas::LoadArt(files[i], files[i].lexically_relative(folder).replace_extension());
            } catch (const std::exception& failure) {
                throw std::runtime_error(files[i].string() + ": " + failure.what());
            }
        }
    };
    // hardware_concurrency may return 0, which the clamp turns into one worker.
    std::vector<std::future<void>> workers(std::clamp(std::thread::hardware_concurrency(), 1u, 4u));
    for (auto& worker : workers) {
        worker = std::async(std::launch::async, work);
    }
    for (auto& worker : workers) {
        // Rethrows a worker's failure here. The other futures still wait for their threads when
        // destroyed, before the data those use goes away.
        worker.get();
    }
    return arts;
}

// The pixel file holds bare pages back to back, so the index lists their sizes in the same order,
// after the page count and before the sprite records.
void Write(const fs::path& folder, const std::vector<Engine::Bitmap>& pages, const std::vector<Atlas::Art>& arts) {
    fs::create_directories(folder);
    std::ofstream pixels(folder / Format::kPagesFile, std::ios::binary);
    std::ofstream index(folder / Format::kIndexFile);
    index << pages.size() << '\n';
    for (const Engine::Bitmap& page : pages) {
        index << page.width << ' ' << page.height << '\n';
        pixels.write(reinterpret_cast<const char*>(page.pixels.data()),
                     std::ssize(page.pixels) * sizeof(Engine::Pixel));
    }
    for (const Atlas::Art& art : arts) {
        index << art.record << '\n';
    }
    if (!pixels.flush() || !index.flush()) throw std::runtime_error("cannot write to " + folder.string());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: atlas ART_FOLDER OUTPUT_FOLDER\n";
        return 2;
    }
    try {
        std::vector<Atlas::Art> arts = LoadAll(argv[1]);
        // Has to precede Write, because it fills in the page and position that the records are
        // written with.
        const std::vector<Engine::Bitmap> pages = Atlas::PackPages(arts);
        Write(argv[2], pages, arts);
    } catch (const std::exception& failure) {
        std::cerr << "atlas: " << failure.what() << '\n';
        return 1;
    }
}

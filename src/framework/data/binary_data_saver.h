// Keeps one text document per name in a file of the player's data folder.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Quendel::Data {

class BinaryDataSaver {
public:
    static constexpr std::string_view EXTENSION = ".bin";

    // The document as it sits in its file.
    struct DataWrap {
        std::string document;
    };

    static std::filesystem::path GetFilePath(std::string_view fileName);

    // A file that is there but holds no whole document.
    struct DamagedFile : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    // These throw std::invalid_argument for a name that is empty or holds a path separator or "..", so that a name
    // read from outside cannot reach beyond the data folder, and std::runtime_error when the file cannot be written or
    // read, or DamagedFile when it does not hold a document. The file is replaced whole, never left half written.
    static void Save(std::string_view data, std::string_view pFileName);
    // Empty when there is no file.
    static std::string Load(std::string_view pFileName);
    static void Delete(std::string_view fileName);

    // Whether Save, Load and Delete take the name.
    static bool IsValidName(std::string_view fileName);
};

}  // namespace Quendel::Data

/*
 * Appends, clears and reads CSV files as plain lines; it neither quotes nor splits fields, so
 * callers pass finished lines. Each file operation runs inside LogFailures, so the helpers are
 * free to throw: a standard exception ends up in the log and not with the caller. The writers
 * therefore give no sign of failure, while the reader shows it by an empty optional.
 */
#include "game/shell/debug/csv_helper.h"

#include <cerrno>
#include <fstream>
#include <functional>
#include <system_error>

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/storage/files.h"

namespace Game::CSVHelper {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// `doing` completes both messages: "appending to", "reading".
void LogFailures(std::string_view doing, const fs::path& file, const std::function<void()>& operation) {
    // The order of the handlers matters: system_error derives from exception and must be caught
    // first. Filesystem errors derive from system_error, so they take the first handler as well.
    try {
        operation();
    } catch (const std::system_error& error) {
        Engine::Log::Error("Error {} CSV file '{}': {}", doing, file.string(), error.what());
    } catch (const std::exception& error) {
        Engine::Log::Error("An unexpected error occurred while {} CSV '{}': {}", doing, file.string(), error.what());
    }
}

void CreateFolderOf(const fs::path& file, std::string_view remark = {}) {
    const fs::path folder = file.parent_path();
    // A bare file name has no parent path and needs no folder. create_directories returns true
    // only if it made one, so an existing folder is not logged.
    if (!folder.empty() && fs::create_directories(folder)) {
        Engine::Log::Info("Created directory: {}{}", folder.string(), remark);
    }
}

void Write(const fs::path& file, std::ios::openmode mode, std::string_view bytes) {
    // Binary mode keeps a line end as the single byte '\n' on every platform.
    std::ofstream stream(file, mode | std::ios::binary);
    // The flush is part of the test, because an error on closing in the destructor would go
    // unnoticed. A file that could not be opened fails the same test.
    if (!(stream << bytes << std::flush)) throw std::system_error(errno, std::generic_category());
}

}  // namespace

fs::path GetPersistentPath(std::string_view fileName) {
    return Engine::Files::DataFolder() / fileName;
}

void AppendStringToCsv(const fs::path& filePath, std::string_view lineToAppend) {
    LogFailures("appending to", filePath, [&] {
        CreateFolderOf(filePath);
        Write(filePath, std::ios::app, std::string(lineToAppend) + '\n');
    });
}

void AppendMultipleLinesToCsv(const fs::path& filePath, std::span<const std::string> linesToAppend) {
    LogFailures("appending multiple lines to", filePath, [&] {
        CreateFolderOf(filePath);
        // The mark may stand only at the very start, so it is added just for a missing or empty
        // file. Existence is tested first, as is_empty throws for a missing file.
        std::string text(!fs::exists(filePath) || fs::is_empty(filePath) ? kByteOrderMark : "");
        for (const std::string& line : linesToAppend) {
            text += line + '\n';
        }
        Write(filePath, std::ios::app, text);
    });
}

void ClearCsvContent(const fs::path& filePath) {
    LogFailures("clearing", filePath, [&] {
        CreateFolderOf(filePath, " while attempting to clear/create file.");
        // Opening with trunc does the clearing, and creates the file if there is none; no bytes
        // need writing.
        Write(filePath, std::ios::trunc, {});
        Engine::Log::Info("Cleared content of CSV (or created empty): " + filePath.string());
    });
}

std::optional<std::vector<std::string>> ReadAllLinesFromCsv(const fs::path& filePath) {
    // Declared outside the operation, so it stays without a value if that throws. A missing file
    // is no failure and gives an empty list instead.
    std::optional<std::vector<std::string>> lines;
    LogFailures("reading", filePath, [&] {
        CreateFolderOf(filePath);
        if (!fs::exists(filePath)) {
            Engine::Log::Warning("File not found for reading: " + filePath.string());
            lines.emplace();
            return;
        }
        const std::optional<std::string> text = Engine::Files::Read(fs::absolute(filePath));
        // Read reports failure by having no value; throwing here sends it through the same log as
        // the other errors.
        if (!text) throw std::system_error(std::make_error_code(std::errc::io_error));
        lines = Engine::Strings::SplitLines(Engine::Strings::WithoutByteOrderMark(*text));
        // A line end closes a line; it does not start another.
        if (lines->back().empty()) lines->pop_back();
    });
    return lines;
}

}  // namespace Game::CSVHelper

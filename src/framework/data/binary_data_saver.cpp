/*
 * Wraps a text document in a small header before writing it, and checks that header when reading
 * it back. Save, Load and Delete pass the name through one check that also builds the path, so a
 * bad name throws before a file is touched. The length in the header lets Load tell a whole
 * document from a damaged one.
 */
#include "framework/data/binary_data_saver.h"

#include <cstdint>
#include <stdexcept>

#include "engine/storage/files.h"

namespace Quendel::Data {
namespace {

// A tag, the length of the document as four bytes, lowest first, then the document's bytes.
constexpr std::string_view kTag = "QDW1";
constexpr size_t kHeaderSize = kTag.size() + 4;

std::filesystem::path Checked(std::string_view fileName) {
    if (!BinaryDataSaver::IsValidName(fileName)) {
        throw std::invalid_argument("Not a plain file name: '" + std::string(fileName) + "'");
    }
    return BinaryDataSaver::GetFilePath(fileName);
}

std::string Encode(const BinaryDataSaver::DataWrap& wrap) {
    const auto length = static_cast<uint32_t>(wrap.document.size());
    std::string bytes(kTag);
    // The bytes are shifted out one by one, so the layout does not depend on the machine's byte
    // order. A length of 300 is stored as 44, 1, 0, 0.
    for (int shift = 0; shift < 32; shift += 8) {
        bytes += static_cast<char>((length >> shift) & 0xFF);
    }
    return bytes + wrap.document;
}

BinaryDataSaver::DataWrap Decode(std::string_view bytes) {
    // The size is tested first, which also keeps the subtraction further down from wrapping below
    // zero.
    if (bytes.size() < kHeaderSize || bytes.substr(0, kTag.size()) != kTag) {
        throw BinaryDataSaver::DamagedFile("The file holds no document");
    }
    uint32_t length = 0;
    for (size_t i = 0; i < 4; ++i) {
        // Without the cast to unsigned char, a byte of 128 or more could be negative and would set
        // the higher bits of the length.
        length |= static_cast<uint32_t>(static_cast<unsigned char>(bytes[kTag.size() + i])) << (8 * i);
    }
    if (bytes.size() - kHeaderSize != length)
        throw BinaryDataSaver::DamagedFile("The document's file is cut short or too long");
    return {std::string(bytes.substr(kHeaderSize))};
}

}  // namespace

std::filesystem::path BinaryDataSaver::GetFilePath(std::string_view fileName) {
    return Engine::Files::DataFolder() / (std::string(fileName) + std::string(EXTENSION));
}

bool BinaryDataSaver::IsValidName(std::string_view fileName) {
    return Engine::Files::IsPlainName(fileName);
}

void BinaryDataSaver::Save(std::string_view data, std::string_view pFileName) {
    const auto path = Checked(pFileName);
    if (!Engine::Files::Write(path, Encode({std::string(data)}))) {
        throw std::runtime_error("Could not write " + path.string());
    }
}

std::string BinaryDataSaver::Load(std::string_view pFileName) {
    const auto path = Checked(pFileName);
    // A missing file and a stored empty document both come back as an empty string.
    if (!Engine::Files::Exists(path)) return {};
    const auto bytes = Engine::Files::Read(path);
    if (!bytes) throw std::runtime_error("Could not read " + path.string());
    return Decode(*bytes).document;
}

void BinaryDataSaver::Delete(std::string_view fileName) {
    Engine::Files::Delete(Checked(fileName));
}

}  // namespace Quendel::Data

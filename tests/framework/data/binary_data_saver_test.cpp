#include "framework/data/binary_data_saver.h"

#include <gmock/gmock.h>

#include "engine/storage/files.h"

namespace Quendel::Data {
namespace {

TEST(BinaryDataSaver, DocumentsComeBackAsTheyWereSaved) {
    EXPECT_EQ(BinaryDataSaver::Load("never"), "");
    for (const std::string& document :
         std::vector<std::string>{"", "[{\"k\":\"1\",\"v\":\"é\"}]", std::string("a\0b", 3)}) {
        BinaryDataSaver::Save(document, "doc");
        EXPECT_EQ(BinaryDataSaver::Load("doc"), document);
    }
    EXPECT_EQ(BinaryDataSaver::GetFilePath("doc"), Engine::Files::DataFolder() / "doc.bin");
    BinaryDataSaver::Delete("doc");
    BinaryDataSaver::Delete("doc");
    EXPECT_EQ(BinaryDataSaver::Load("doc"), "");
}

TEST(BinaryDataSaver, NamesThatLeaveTheFolderAndDamagedFilesAreRefused) {
    for (const char* name : {"", "../x", "a/b", "a\\b", "/tmp/x", ".."}) {
        SCOPED_TRACE(name);
        EXPECT_THROW(BinaryDataSaver::Save("x", name), std::invalid_argument);
        EXPECT_THROW(BinaryDataSaver::Load(name), std::invalid_argument);
        EXPECT_THROW(BinaryDataSaver::Delete(name), std::invalid_argument);
    }
    BinaryDataSaver::Save("document", "cut");
    const auto path = BinaryDataSaver::GetFilePath("cut");
    ASSERT_TRUE(Engine::Files::Write(path, Engine::Files::Read(path)->substr(0, 10)));
    EXPECT_THROW(BinaryDataSaver::Load("cut"), std::runtime_error);
}

}  // namespace
}  // namespace Quendel::Data

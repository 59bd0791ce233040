/*
 * Checks how named collections of key and value pairs are created, searched, saved, backed up and
 * read back. KeyValueDB holds the collections and an index of their names; a collection keeps its
 * pairs in memory until Save writes them as one text. Stored reads that text from the device, and
 * Restart drops what is in memory, so the next CreateCollection has to read it again. USE_BINARY
 * is a static switch that sends the text to files instead of preferences, so the tests that set it
 * also put it back.
 */
#include <gmock/gmock.h>

#include "engine/storage/files.h"
#include "framework/data/binary_data_saver.h"
#include "framework/data/key_value/data_group.h"
#include "framework/data/key_value/key_value_db.h"
#include "framework/data/key_value/scalar_data.h"
#include "support/key_value_device.h"

namespace Quendel::Data::KeyValue {
namespace {

using testing::ElementsAre;

class KeyValueCollections : public Testing::KeyValueDevice {};

TEST_F(KeyValueCollections, TheIndexListsEveryCollectionOnceInCreationOrder) {
    EXPECT_NE(KeyValueDB::CreateCollection("a"), nullptr);
    EXPECT_NE(KeyValueDB::CreateCollection("b"), nullptr);
    EXPECT_EQ(KeyValueDB::CreateCollection("a"), nullptr);
    EXPECT_EQ(log.Count("Collection a Existed"), 1);
    EXPECT_EQ(Stored(std::string(KeyValueDB::COLLECTIONS)), "a:b");

    Restart();
    // "a" stays in the index although this run has not created it, and "b" is neither added twice
    // nor moved.
    KeyValueDB::CreateCollection("b");
    EXPECT_EQ(Stored(std::string(KeyValueDB::COLLECTIONS)), "a:b");
    EXPECT_THAT(KeyValueDB::GetCollectionKeys(), ElementsAre("a", "b"));
}

TEST_F(KeyValueCollections, PairsAreFoundByKeyOrPositionAndSavedOnlyWhenChanged) {
    const auto collection = KeyValueDB::CreateCollection("c");
    // Starts at something other than -1, so the check shows that a miss overwrites it.
    int index = 7;
    EXPECT_EQ(collection->Get("1.0", index), std::nullopt);
    EXPECT_EQ(index, -1);
    EXPECT_EQ(collection->Get(-1), std::nullopt);
    EXPECT_EQ(collection->Get(0), std::nullopt);

    // With false a collection is written only if something changed, so nothing is stored yet; true
    // writes the empty list too.
    collection->Save(false);
    EXPECT_EQ(Stored("c"), "(none)");
    collection->Save(true);
    EXPECT_EQ(Stored("c"), "[]");

    EXPECT_EQ(collection->Set("1.0", "5"), 0);
    EXPECT_EQ(collection->Set("1.1", "x"), 1);
    // A known key is replaced in place and gives its old position, 0. Set by position does not
    // append: 2 is past the last pair and throws.
    EXPECT_EQ(collection->Set("1.0", "6"), 0);
    EXPECT_EQ(collection->Get("1.1", index), "x");
    EXPECT_EQ(index, 1);
    EXPECT_THROW(collection->Set(2, "y"), std::out_of_range);
    collection->Save(false);
    EXPECT_EQ(Stored("c"), R"([{"k":"1.0","v":"6"},{"k":"1.1","v":"x"}])");
}

TEST_F(KeyValueCollections, EncryptedValuesAreStoredScrambledAndReadPlain) {
    const auto collection = KeyValueDB::CreateCollection("secret", std::make_shared<Encryption>("key"));
    int index = 0;
    collection->Set("1.0", "hello");
    collection->Save(false);
    EXPECT_EQ(Stored("secret").find("hello"), std::string::npos);
    EXPECT_EQ(collection->Get("1.0", index), "hello");

    // The text now comes from the device, and the same key is given again to read it plain.
    Restart();
    EXPECT_EQ(KeyValueDB::CreateCollection("secret", std::make_shared<Encryption>("key"))->Get("1.0", index), "hello");
}

TEST_F(KeyValueCollections, CurrentDataIsOrderedByTheNumbersOfTheKey) {
    const auto collection = KeyValueDB::CreateCollection("c");
    // Compared as text, "10" would come before "2"; compared part by part as numbers it comes
    // last. A part that is no number, as in "9.a", goes after "9.3".
    for (const char* key : {"10", "2.1", "9.a", "2", "9.3"}) {
        collection->Set(key, "v");
    }
    EXPECT_EQ(collection->GetCurrentData(),
              R"([{"k":"2","v":"v"},{"k":"2.1","v":"v"},{"k":"9.3","v":"v"},{"k":"9.a","v":"v"},{"k":"10","v":"v"}])");
    // GetCurrentData leaves the list itself in the order in which the keys were set.
    EXPECT_EQ(collection->dataList().front().k, "10");
    // CompareTo calls "2" and "2.1" equal, while the text above has "2" first although it was set
    // later, so that order does not rest on CompareTo alone.
    EXPECT_EQ(KeyValueSS("2", "").CompareTo(KeyValueSS("2.1", "")), 0);
    EXPECT_EQ(KeyValueSS("2", "").CompareTo(KeyValueSS("10", "")), -1);
}

TEST_F(KeyValueCollections, ABackupRestoresWhatWasDeleted) {
    auto a = KeyValueDB::CreateCollection("a");
    a->Set("1.0", "5");
    a->Save(false);
    KeyValueDB::CreateCollection("b", std::make_shared<Encryption>("key"))->Set("1", "x");
    KeyValueDB::GetCollection("b")->Save(false);
    const std::string backup = KeyValueDB::GetAllData();
    const std::string storedB = Stored("b");

    KeyValueDB::DeleteAll();
    EXPECT_EQ(Stored("a"), "[]");
    // The pointer taken before DeleteAll stays in use: it is emptied here and filled again by
    // RestoreData below.
    EXPECT_TRUE(a->dataList().empty());

    const auto file = Engine::Files::DataFolder() / "backup.json";
    ASSERT_TRUE(Engine::Files::Write(file, backup));
    KeyValueDB::RestoreData(file);
    EXPECT_EQ(Stored("a"), R"([{"k":"1.0","v":"5"}])");
    EXPECT_EQ(Stored("b"), storedB);
    EXPECT_THAT(a->dataList(), ElementsAre(KeyValueSS("1.0", "5")));
}

TEST_F(KeyValueCollections, AnImportedIdThatIsNoPlainFileNameWritesNoFile) {
    KeyValueDB::USE_BINARY = true;
    KeyValueDB::ImportData(R"([{"k":"../x","v":"[]"},{"k":"/tmp/y","v":"[]"},{"k":"fine","v":"[]"}])");
    // Switched back before the checks, so that the flag does not carry over into later tests.
    KeyValueDB::USE_BINARY = false;

    // "../x" would have landed one folder above the data folder, and "/tmp/y" outside it
    // altogether. Refusing these two does not stop "fine" from being written.
    EXPECT_FALSE(Engine::Files::Exists(Engine::Files::DataFolder().parent_path() / "x.bin"));
    EXPECT_FALSE(Engine::Files::Exists("/tmp/y.bin"));
    EXPECT_TRUE(Engine::Files::Exists(BinaryDataSaver::GetFilePath("fine")));
    EXPECT_EQ(log.Count("no plain file name"), 2);
    EXPECT_EQ(Stored("../x"), "(none)");
}

TEST_F(KeyValueCollections, ABrokenStoredTextGivesAnEmptyListThatTheNextSaveReplaces) {
    Engine::Prefs::SetString("broken", "{not json");
    const auto collection = KeyValueDB::CreateCollection("broken");
    EXPECT_TRUE(collection->dataList().empty());
    EXPECT_EQ(log.Count("KeyValueSS"), 1);
    collection->Set("1", "v");
    collection->Save(false);
    EXPECT_EQ(Stored("broken"), R"([{"k":"1","v":"v"}])");
}

TEST_F(KeyValueCollections, ADamagedFileGivesAnEmptyListThatTheNextSaveReplaces) {
    // Puts the switch back when the test ends, even where an ASSERT returns early.
    struct Files {
        Files() { KeyValueDB::USE_BINARY = true; }
        ~Files() { KeyValueDB::USE_BINARY = false; }
    } files;
    const auto path = BinaryDataSaver::GetFilePath("cut");
    // The length is given because the text holds zero bytes, at which a plain literal would be
    // cut. The two texts fail differently: one is logged as cut short, the other as holding no
    // document.
    for (const std::string& damaged : {std::string("QDW1\x40\0\0\0[{", 10), std::string("no document")}) {
        SCOPED_TRACE(damaged);
        // Without this the second round would find "cut" still in memory, and CreateCollection
        // would give null.
        Restart();
        ASSERT_TRUE(Engine::Files::Write(path, damaged));
        std::shared_ptr<KeyValueCollection> collection;
        EXPECT_NO_THROW(collection = KeyValueDB::CreateCollection("cut"));
        ASSERT_NE(collection, nullptr);
        EXPECT_TRUE(collection->dataList().empty());
        collection->Set("1", "v");
        collection->Save(false);
        EXPECT_EQ(BinaryDataSaver::Load("cut"), R"([{"k":"1","v":"v"}])");
    }
    EXPECT_EQ(log.Count("cut short"), 1);
    EXPECT_EQ(log.Count("holds no document"), 1);
}

}  // namespace
}  // namespace Quendel::Data::KeyValue

// A save backup brought back while the game runs: the records' JSON by key, as a backup file holds it, or the
// key-value store's list of pairs. Whatever the file holds, the running game and its next start carry on.
#include <stdexcept>

#include "framework/data/key_value/key_value_db.h"
#include "framework/data/store/j_object_db.h"
#include "fuzz_game.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text = Fuzzing::AsText(data, size);
    Fuzzing::FuzzGame& game = Fuzzing::FuzzGame::Get();
    game.NewDevice();
    Quendel::Data::KeyValue::KeyValueDB::ResetForNewRun();
    game.Start();
    game.Play(1);
    try {
        Quendel::JObjectDB::Import(text);
    } catch (const std::invalid_argument&) {
        // Refused as a whole: nothing was stored.
    }
    Quendel::Data::KeyValue::KeyValueDB::ImportData(text);
    game.PlayADayAndRestart();
    return 0;
}

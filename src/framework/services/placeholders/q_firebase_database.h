// A realtime database. A placeholder: every read and write fails at once.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "framework/services/placeholders/notify.h"

namespace Quendel {

// A place in the database.
struct QDatabaseReference {};

namespace QFirebaseDatabase {

using Finished = std::function<void(bool succeeded)>;
using Received = std::function<void(std::string data, bool succeeded)>;

inline constexpr bool Initialized = false;

inline void Initialize() {}
// Never calls back.
inline void CheckOnline(const Finished& /*onConnected*/) {}

inline void GetData(const QDatabaseReference&, const Received& onFinished) {
    Notify(onFinished, "", false);
}
inline void GetDataWithRoutine(const QDatabaseReference& reference, const Received& onFinished) {
    GetData(reference, onFinished);
}

inline void SetData(const QDatabaseReference&, std::string_view /*data*/, const Finished& onFinished) {
    Notify(onFinished, false);
}
inline void SetDataWithRoutine(const QDatabaseReference& reference, std::string_view data, const Finished& onFinished) {
    SetData(reference, data, onFinished);
}

inline void RemoveData(const QDatabaseReference&, const Finished& onFinished) {
    Notify(onFinished, false);
}

}  // namespace QFirebaseDatabase
}  // namespace Quendel

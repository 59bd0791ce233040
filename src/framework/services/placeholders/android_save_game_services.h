// Cloud saves. A placeholder: nobody is ever signed in, so every request fails at once.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "framework/services/placeholders/notify.h"

namespace Quendel {

// Answers cloud-save requests on the spot with a failure, since no account is ever signed in: the
// picker passes a null save with AuthenticationError, uploads report false, and downloads report
// false with no content. The overloads that take a file name drop it and forward to the ones
// without, so uploads and downloads each have a single place that answers. Callbacks run inside
// the call, before it returns, and may be left out, because Notify skips an empty one. The two
// deletes do nothing and report nothing.
enum class SelectUIStatus : int32_t {
    SavedGameSelected = 1,
    UserClosedUI = 2,
    InternalError = -1,
    TimeoutError = -2,
    AuthenticationError = -3,
    BadInputError = -4,
    UiBusy = -5,
};

// Describes one cloud save.
class ISavedGameMetadata {
public:
    virtual ~ISavedGameMetadata() = default;
};

namespace AndroidSaveGameServices {

using SelectCallback = std::function<void(const ISavedGameMetadata* selected, SelectUIStatus status)>;
using UploadCallback = std::function<void(bool succeeded)>;
using DownloadCallback = std::function<void(bool succeeded, std::optional<std::string> content)>;

inline void ShowSelectSaveGameUI(std::string_view /*uiTitle*/, const SelectCallback& callback = {}) {
    // The save is null here, so a callback must look at the status before it reads the save.
    Notify(callback, nullptr, SelectUIStatus::AuthenticationError);
}

inline void UploadSaveGame(std::string_view /*jsonData*/, float /*totalPlayTime*/,
                           const UploadCallback& callback = {}) {
    Notify(callback, false);
}
inline void UploadSaveGame(std::string_view /*fileName*/, std::string_view content, float totalPlayTime,
                           const UploadCallback& callback = {}) {
    UploadSaveGame(content, totalPlayTime, callback);
}

inline void DownloadSaveGame(const DownloadCallback& callback = {}) {
    Notify(callback, false, std::nullopt);
}
inline void DownloadSaveGame(std::string_view /*fileName*/, const DownloadCallback& callback = {}) {
    DownloadSaveGame(callback);
}

inline void DeleteSaveGame(const ISavedGameMetadata* /*metadata*/) {}
inline void DeleteSelectedSaveGame() {}

}  // namespace AndroidSaveGameServices
}  // namespace Quendel

// Signing in. A placeholder: nobody is ever signed in, and every task is already done.
#pragma once

#include <string_view>

#include "engine/task/task.h"

namespace Quendel::QFirebaseAuth {

inline constexpr bool initialized = false;
inline constexpr bool logged = false;

inline void Initialize() {}
inline void LogUserInfo() {}
inline void SignOut() {}
inline void ReloadUser() {}
inline void GetUserToken() {}

inline Engine::Task<> DeleteUserAsync() {
    return {};
}
inline Engine::Task<> SigninAnonymouslyAsync() {
    return {};
}
inline Engine::Task<> SignInWithCustomTokenAsync(std::string_view /*token*/) {
    return {};
}
inline Engine::Task<> SigninWithEmailAsync(bool /*fetchProfile*/, std::string_view /*email*/,
                                           std::string_view /*password*/) {
    return {};
}
inline Engine::Task<> SigninWithEmailCredentialAsync(bool /*fetchProfile*/, std::string_view /*email*/,
                                                     std::string_view /*password*/) {
    return {};
}
inline Engine::Task<> LinkWithEmailCredentialAsync(bool /*fetchProfile*/, std::string_view /*email*/,
                                                   std::string_view /*password*/) {
    return {};
}
inline Engine::Task<> ReauthenticateAsync(bool /*fetchProfile*/, std::string_view /*email*/,
                                          std::string_view /*password*/) {
    return {};
}
inline Engine::Task<> UnlinkEmailAsync(std::string_view /*email*/, std::string_view /*password*/) {
    return {};
}

}  // namespace Quendel::QFirebaseAuth

// A cloud database of users. A placeholder: it does nothing, and never calls back.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Quendel {

class CustomFirebaseDatabase {
public:
    using Finished = std::function<void(bool succeeded)>;
    using UserReceived = std::function<void(std::string userJson)>;
    using UsersReceived = std::function<void(std::vector<std::string> usersJson)>;

    static CustomFirebaseDatabase& Instance() {
        static CustomFirebaseDatabase instance;
        return instance;
    }

    void RegisterNewuser(std::string_view /*id*/, std::string_view /*userJson*/, const Finished&) {}
    void SaveUserDataToCloud(std::string_view /*id*/, std::string_view /*userJson*/, const Finished&) {}
    void GetUserData(std::string_view /*id*/, const UserReceived&) {}
    void RemoveUserData(std::string_view /*id*/, const Finished&) {}
    void GetListUsersData(int32_t /*limit*/, std::string_view /*orderBy*/, double /*endAt*/, const UsersReceived&) {}
};

}  // namespace Quendel

// A remote-configuration server played by a JSON file: one flat object of key and value, where a value that is not a
// string is sent as its JSON text. It is `remote.json` in the data folder when there is one, else the shipped
// `config/remote.json`. A file that cannot be read is a failed fetch.
#pragma once

#include <filesystem>
#include <optional>

#include "services/local/stand_in.h"
#include "services/remote_config_service.h"

namespace Services {

class LocalRemoteConfig final : public RemoteConfigService, public StandIn {
public:
    // Serves this file in place of the usual two. A relative path is taken from the working directory.
    void UseFile(const std::filesystem::path& file) { _file = std::filesystem::absolute(file); }

    Engine::Task<> SetDefaults(RemoteValues defaults) override;
    Engine::Task<> Fetch() override;
    Engine::Task<bool> Activate() override;
    RemoteValue Value(std::string_view key) const override;

private:
    std::filesystem::path File() const;

    std::optional<std::filesystem::path> _file;
    RemoteValues _defaults;
    RemoteValues _fetched;
    RemoteValues _active;
};

}  // namespace Services

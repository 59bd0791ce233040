// The answers of the time and IP services. The input holds up to three bodies split by zero bytes: the plain time, the
// world-time JSON and the IP information. The game takes them as a server's answers, makes race opponents from the
// country, and runs its models on the time, then and at the next start.
#include <array>
#include <memory>
#include <string>

#include "engine/core/json_binding.h"
#include "framework/data/web/web_request_helper.h"
#include "framework/helpers/name_generator.h"
#include "fuzz_game.h"
#include "game/liveops/competition/opponents.h"
#include "services/local/stand_in.h"
#include "services/registry.h"
#include "services/web_service.h"

namespace {

class ScriptedWeb final : public Services::WebService, public Services::StandIn {
public:
    std::array<std::string, 3> bodies;

    void Get(Services::WebEndpoint endpoint, Engine::HttpCallback callback) override {
        std::string body = bodies[size_t(endpoint)];
        AnswerLater([body = std::move(body), callback = std::move(callback)] {
            callback(Engine::HttpResponse{.status = 200, .body = body});
        });
    }
};

std::shared_ptr<ScriptedWeb> Web() {
    static const auto web = [] {
        Fuzzing::FuzzGame::Get();
        auto made = std::make_shared<ScriptedWeb>();
        Services::Install<Services::WebService>(made);
        Quendel::WebRequestHelper::Initialize();
        return made;
    }();
    return web;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text = Fuzzing::AsText(data, size);
    const auto web = Web();
    size_t from = 0;
    for (std::string& body : web->bodies) {
        const size_t end = std::min(text.find('\0', from), text.size());
        body = std::string(text.substr(std::min(from, text.size()), end - std::min(from, text.size())));
        from = end + 1;
    }

    Fuzzing::FuzzGame& game = Fuzzing::FuzzGame::Get();
    game.NewDevice();
    game.Start();
    Quendel::WebRequestHelper::RequestTovarTime(true);
    Quendel::WebRequestHelper::RequestIpInfo();
    game.Play(0.2);
    Quendel::WebRequestHelper::RequestUtcTime(true);
    game.Play(0.2);

    Game::Opponents opponents(7);
    for (int i = 0; i < 5; ++i)
        opponents.Next();
    if (const auto info = Engine::ParseJson<Quendel::IPInfo>(web->bodies[2])) {
        Engine::RandomGenerator random(1);
        Quendel::NameGenerator::GenerateDisplayName(info->country, random);
    }
    game.Local().SetCurrentLevel(40);
    game.PlayADayAndRestart();
    return 0;
}

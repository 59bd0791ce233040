/*
 * Compares the wallet events written to the log with the exact text expected, name first and then
 * the values of the parameters.
 */
#include "services/local/event_log.h"
#include "support/analytics_fixture.h"

namespace Game {
namespace {

using WalletTracking = Testing::AnalyticsFixture;

TEST_F(WalletTracking, EachChangeSendsOneRecord) {
    LaunchAndFetch();
    // Whatever the launch itself sent is skipped by starting after this count.
    const size_t atStart = Services::EventLog::Read("event").size();
    Player().CurrentCoins = 30;
    Local().DeductCurrentCoins(50, "_in_game", "_revive");
    Local().AddLives(2, "_home", "_ad");
    Local().AddPowerUp(IDs::PowerUp::p_Hammer, 3, "_shop");
    Local().SetBooster(IDs::Booster::b_Tray, 9, "_debug");
    Player().AddBooster(IDs::Booster::b_Tray, 0, "_debug");

    const auto events = Services::EventLog::Read("event");
    std::vector<std::string> sent;
    for (const Engine::Json& event : std::span(events).subspan(atStart)) {
        sent.push_back(event["name"].AsString());
        for (const auto& parameter : event["parameters"].Members())
            sent.back() += " " + parameter.value.ToString();
    }
    // The first record says 50 though only 30 coins were there. SetBooster and an AddBooster of 0
    // leave no record.
    EXPECT_THAT(sent, testing::ElementsAre("hard_currency _revive c_Coin _out _action _in_game 50",
                                           "soft_currency _action _in _home 2 _ad c_Live",
                                           "booster_track 3 _action p_Hammer _in _in_game"));
}

}  // namespace
}  // namespace Game

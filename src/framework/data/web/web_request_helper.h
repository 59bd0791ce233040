// Asks the web for the true time and the player's country, once a run, and tells from the answers whether the game is
// online. Every request returns at once.
#pragma once

#include <optional>

#include "engine/core/date_time.h"
#include "engine/core/event.h"
#include "framework/data/web/ip_info.h"

namespace Quendel::WebRequestHelper {

// Starts asking for both every three seconds, until they have been answered. Further calls do nothing.
void Initialize();

// The two sources of the time. Once it is known, they ask again only to renew it.
void RequestTovarTime(bool renew = false);
void RequestUtcTime(bool renew = false);
void RequestIpInfo();

// The fetched time, run on by unscaled time; none until a service has answered.
std::optional<Engine::DateTime> GetServerTimeUtc();
// Empty until the service has answered.
const IPInfo& IpInfo();

// A request has succeeded, and the device still has a connection.
bool IsOnline();
Engine::Event<bool>& OnlineStatusChanged();

}  // namespace Quendel::WebRequestHelper

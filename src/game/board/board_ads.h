// The rewarded ads that are offered in a level: on the board itself, for a box place and for a locked shelf, and in the
// level's panels. Their rewards belong to the level that they were watched in.
#pragma once

#include <functional>
#include <string>

namespace Game::BoardAds {

// False while taps are off or a panel is open; and, with a toast, while the cache is full.
bool AcceptsRequest();
void ShowRefusal();

// Once the ad has been watched, logs that and runs `onReward`; unless the level has ended meanwhile. `ended` runs once
// the ad is over, with a reward or without.
void Show(std::string placement, std::function<void()> onReward, std::function<void()> ended = {});

// Some user segments are sold a box place in a popup, in place of the ad.
bool OffersBoxInPopup();
void OpenBoxPopup();

}  // namespace Game::BoardAds

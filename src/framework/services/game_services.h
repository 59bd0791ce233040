// The app store's review and update flows.
#pragma once

namespace Quendel::GameServices {

void ShowInAppUpdate(bool forceUpdate);
// Opens the game's page in the store.
void ShowInAppReview();

}  // namespace Quendel::GameServices

// What the local store page shows the player in place of the app store: the host's own screens.
#pragma once

#include <functional>
#include <string>

namespace Services {

class StorePageSheet {
public:
    virtual ~StorePageSheet() = default;

    // The store's review dialog. Answers once, when the player leaves it, whether or not a rating was given.
    virtual void AskForReview(std::function<void()> closed) = 0;
    // Tells the player where the game's page in the store would have opened.
    virtual void ShowStorePage(const std::string& url) = 0;
};

}  // namespace Services

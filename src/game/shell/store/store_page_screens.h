// What the local store page shows: its review dialog, and a notice in place of the game's page in the store.
#pragma once

#include "services/local/store_page_sheet.h"

namespace Game {

class StorePageScreens final : public Services::StorePageSheet {
public:
    void AskForReview(std::function<void()> closed) override;
    void ShowStorePage(const std::string& url) override;
};

}  // namespace Game

// Closing a popup that times out. Offers are stacked on one another, and Back closes whichever is on top, so an offer
// that ends under another waits until it is uncovered.
#pragma once

namespace Quendel {
class PanelController;
}

namespace Game {

bool IsTopPanel(const Quendel::PanelController& panel);
// Closes the panel now when it is the top one and otherwise as soon as it is; a hidden panel stays as it is.
void CloseWhenUncovered(Quendel::PanelController& panel);

}  // namespace Game

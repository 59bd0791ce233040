// The home root's opener of the rating popup.
#include "game/home/panel_home.h"
#include "game/home/rating/popup_rating.h"

namespace Game {

void PanelHome::ShowPopupRating(bool isAutoShowed) {
    Queued(m_popupRating)->Init(isAutoShowed);
}

}  // namespace Game

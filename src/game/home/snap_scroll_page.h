// A page of the home screen's pager. It knows which tab it serves and since when it has been on screen.
#pragma once

#include "framework/ui/scroll/snap_scroll_item.h"

namespace Game {

class SnapScrollPage : public Quendel::SnapScrollItem {
public:
    enum class Tab { Shop = 0, Main = 1, Leaderboard = 2, Page5 = 3 };

    // Which tab the page serves.
    Tab page = Tab::Main;
    // Set when the shop is opened from the coin counter; cleared when the page hides.
    bool accessFromCurrencyIcon = false;

    void Hide() override;
    void Show() override;
    void Refresh() override {}

protected:
    // Unscaled seconds at which the page was last shown; 0 while hidden.
    double m_duration = 0;
};

// A page with no behaviour of its own.
class PlainPage final : public SnapScrollPage {};

}  // namespace Game

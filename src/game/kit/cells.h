// The repeated pieces of grids and lists. The Make forms dress a node that exists, such as a prefab's root.
#pragma once

#include <string>
#include <string_view>

#include "engine/ui/label.h"
#include "game/kit/pictures.h"

namespace Game::Kit {

struct RewardCellOptions {
    Art icon;
    std::string_view amount;
    Engine::Vec2 size{200, 220};
    // Also "ui/cell_gold" and the like; empty for a bare icon over its amount.
    Art plate = "ui/cell";
};

struct RewardCellParts {
    Engine::Node& node;
    Engine::Image& plate;
    Engine::Image& icon;
    Engine::Label& amount;
};

RewardCellParts RewardCell(Engine::Node& parent, std::string name, const RewardCellOptions& options = {});
RewardCellParts MakeRewardCell(Engine::Node& node, const RewardCellOptions& options = {});

struct ListRowOptions {
    Art icon;
    std::string_view text;
    // A width of 0 is the room in the parent.
    Engine::Vec2 size{0, 140};
    // Also "ui/row_gold" and the like.
    Art plate = "ui/row";
    // Kept free of the text, at the right.
    float trailingWidth = 220;
};

struct ListRowParts {
    Engine::Node& node;
    Engine::Image& plate;
    // Absent unless the options give one.
    Engine::Ref<Engine::Image> icon;
    Engine::Label& label;
    // A row at the right end, for a switch, a button or a score.
    Engine::Node& trailing;
};

ListRowParts ListRow(Engine::Node& parent, std::string name, const ListRowOptions& options = {});
ListRowParts MakeListRow(Engine::Node& node, const ListRowOptions& options = {});

}  // namespace Game::Kit

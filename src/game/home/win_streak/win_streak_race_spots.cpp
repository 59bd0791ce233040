/*
 * Gathers a row's child nodes as standing spots, sorts and numbers them, and switches off their
 * marker images when the row starts.
 */
#include "game/home/win_streak/win_streak_race_spots.h"

#include <algorithm>

#include "engine/core/format.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"

namespace Game {

void WinStreakRaceSpots::OnStart() {
    for (const auto& spot : m_spots) {
        if (!spot) continue;
        if (Engine::Image* marker = spot->Get<Engine::Image>()) marker->SetEnabled(false);
    }
}

void WinStreakRaceSpots::GetChildren() {
    m_spots.clear();
    for (Engine::Node* child : GetNode().Children())
        m_spots.emplace_back(*child);
}

void WinStreakRaceSpots::Validate() {
    if (m_spots.empty()) GetChildren();
    // Empty references go first, since the sort key and the renaming below dereference every spot.
    std::erase_if(m_spots, [](const auto& spot) { return !spot; });
    const auto key = [](const Engine::Ref<Engine::Node>& spot) {
        const Engine::Vec3 at = spot->LocalPosition();
        return std::pair(at.y, std::abs(at.x));
    };
    // Highest first; on one height, the farthest from the middle first.
    std::ranges::stable_sort(m_spots, std::greater<>(), key);
    for (size_t i = 0; i < m_spots.size(); ++i)
        m_spots[i]->SetSiblingIndex(int(i));
    if (m_rename.empty()) return;
    // Counting down gives the lowest spot number 01: three spots are named _03, _02, _01 from the
    // top, and the sort by name then puts _01 first. Two digits keep text order equal to number
    // order up to 99.
    for (size_t i = 0; i < m_spots.size(); ++i) {
        m_spots[i]->SetName(Engine::Format("{0}_{1:00}", m_rename, int(m_spots.size() - i)));
    }
    std::ranges::stable_sort(m_spots, {}, [](const auto& spot) { return spot->Name(); });
}

}  // namespace Game

// A count that goes up whenever anything changes that decides which drawables a frame paints and in which order: the
// tree and its sibling order, activity, components and their enabled flags, sorting keys, and how drawables meet
// masks. A painter that saw the same count last time may keep the order that it found then, rather than walk the whole
// tree again.
#pragma once

#include <cstdint>

namespace Engine::DrawOrder {

namespace Detail {
inline uint64_t revision = 0;
}  // namespace Detail

inline uint64_t Revision() {
    return Detail::revision;
}

inline void Touch() {
    ++Detail::revision;
}

}  // namespace Engine::DrawOrder

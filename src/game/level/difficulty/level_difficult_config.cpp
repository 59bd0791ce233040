/*
 * Picks the tier of a difficulty curve that fits a level's progress, and the curve that fits a
 * player's rating. Tiers are stored scrambled: SetTiers encodes and GetCurrentConfig decodes, both
 * with the key from DecryptionKey. The key comes from the curve's own name or ratings, so changing
 * those can make the stored tiers unreadable until they are written again.
 */
#include "game/level/difficulty/level_difficult_config.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/format.h"
#include "engine/core/numbers.h"
#include "game/level/difficulty/scrambler.h"

namespace Game {

namespace {

constexpr DifficultConfig kTierOfEmptyCurve{.lppValue = 0, .mnbpValue = 0, .mxbpValue = 3};

DifficultConfig Convert(const DifficultConfig& tier, int32_t (*convert)(int32_t, int32_t), int key) {
    return {convert(tier.lppValue, key), convert(tier.mnbpValue, key), convert(tier.mxbpValue, key)};
}

}  // namespace

std::string LevelDifficultConfig::DifficultTypeString() const {
    return Engine::EnumName(difficultType);
}

int LevelDifficultConfig::DecryptionKey() const {
    // Without a space, rfind gives npos and adding one wraps to 0, so the whole name is parsed.
    const auto number = Engine::ParseInt(name.substr(name.rfind(' ') + 1));
    if (!number) throw std::runtime_error(Engine::Format("The name of the curve '{0}' ends in no number.", name));
    return *number;
}

DifficultConfig LevelDifficultConfig::GetCurrentConfig(float levelProgress) const {
    if (items.empty()) return kTierOfEmptyCurve;
    const int key = DecryptionKey();
    const auto ahead = std::ranges::find_if(items, [&](const DifficultConfig& tier) {
        return float(IntegerEncryptor::Decode(tier.lppValue, key)) >= levelProgress;
    });
    // With tiers at 0, 30 and 60, a progress of 30 finds the tier at 30 and steps back to 0, and
    // 30.5 steps back from 60 to 30. Past 60 nothing is found and the last tier holds.
    return Convert(ahead == items.begin() ? *ahead : *std::prev(ahead), IntegerEncryptor::Decode, key);
}

void LevelDifficultConfig::SetTiers(std::span<const DifficultConfig> tiers) {
    // The span must not view this curve's own items, which are emptied before it is read.
    items.clear();
    for (const DifficultConfig& tier : tiers) {
        items.push_back(Convert(tier, IntegerEncryptor::Encode, DecryptionKey()));
    }
}

std::string LevelDifficultConfigDynamic::DifficultTypeString() const {
    return Engine::Format("{0} - {1}", minRating, maxRating);
}

int LevelDifficultConfigDynamic::DecryptionKey() const {
    return Engine::WrappingAdd(minRating, maxRating) / ScramblerSettings::Current().BandDivisor;
}

const LevelDifficultConfigDynamic* LevelDifficultConfigDynamicCollection::GetDifficultConfig(
    double playerRating) const {
    // Where bands overlap, the first in the list wins. The result points into the list and lasts
    // only as long as its element.
    const auto band = std::ranges::find_if(
        items, [&](const auto& curve) { return curve.minRating <= playerRating && playerRating < curve.maxRating; });
    return band != items.end() ? &*band : nullptr;
}

}  // namespace Game

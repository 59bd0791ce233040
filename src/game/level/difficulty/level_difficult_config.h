// Difficulty curves: for each stage of a level, the range from which the next box's target is drawn. A box point is
// one move that the player must make before the box can be filled.
#pragma once

#include <cstdint>
#include <span>

#include <boost/describe/enum.hpp>

#include "game/level/config/base_config.h"

namespace Game {

enum class LevelDifficultType : int32_t { None = -1, NoBrain, Easy, EasyPlus, Medium, MediumPLus, Hard, HardPlus };
BOOST_DESCRIBE_ENUM(LevelDifficultType, None, NoBrain, Easy, EasyPlus, Medium, MediumPLus, Hard, HardPlus)

// One tier of a curve.
struct DifficultConfig {
    // The tier is in force once the level's progress, in percent, is above this.
    int lppValue = 0;
    // The least and the most box points.
    int mnbpValue = 0;
    int mxbpValue = 0;

    bool operator==(const DifficultConfig&) const = default;
};
BOOST_DESCRIBE_STRUCT(DifficultConfig, (), (lppValue, mnbpValue, mxbpValue))

// A level's own curve, named "Level <number>". Its items are the tiers, ascending and scrambled.
struct LevelDifficultConfig : BaseConfig<DifficultConfig> {
    virtual ~LevelDifficultConfig() = default;

    virtual std::string DifficultTypeString() const;
    // The number that ends the name; throws when there is none.
    virtual int DecryptionKey() const;
    // The tier in force, unscrambled.
    virtual DifficultConfig GetCurrentConfig(float levelProgress) const;

    // For tools: stores plain tiers, scrambled with the key that the curve has now.
    void SetTiers(std::span<const DifficultConfig> tiers);

    LevelDifficultType difficultType = LevelDifficultType::None;
};
BOOST_DESCRIBE_STRUCT(LevelDifficultConfig, (BaseConfig<DifficultConfig>), (difficultType))

// The curve for a band of ratings, from the minimum up to but not including the maximum.
struct LevelDifficultConfigDynamic : LevelDifficultConfig {
    std::string DifficultTypeString() const override;
    int DecryptionKey() const override;

    int minRating = 0;
    int maxRating = 0;
};
BOOST_DESCRIBE_STRUCT(LevelDifficultConfigDynamic, (LevelDifficultConfig), (minRating, maxRating))

struct LevelDifficultConfigDynamicCollection : BaseConfig<LevelDifficultConfigDynamic> {
    // Null when no band holds the rating.
    const LevelDifficultConfigDynamic* GetDifficultConfig(double playerRating) const;
};
BOOST_DESCRIBE_STRUCT(LevelDifficultConfigDynamicCollection, (BaseConfig<LevelDifficultConfigDynamic>), ())

struct LevelDifficultTypeCurvePair {
    int ratingMin = 0;
    int ratingMax = 0;
    std::vector<DifficultConfig> curve;
};
BOOST_DESCRIBE_STRUCT(LevelDifficultTypeCurvePair, (), (ratingMin, ratingMax, curve))

// A reference table for designers; play does not read it.
using LevelDifficultTypeCurveDefinition = BaseConfig<LevelDifficultTypeCurvePair>;

// Every level's own curve.
using LevelCurves = BaseConfig<LevelDifficultConfig>;

}  // namespace Game

// A Glicko-2 rating, of a player or of a level, on the display scale.
#pragma once

#include <string>

#include <boost/describe.hpp>

namespace Game {

struct DynamicDifficultyRatingConfig {
    static constexpr double kBaseRating = 1500;
    // Display points to one unit of the scale that the sums are done on.
    static constexpr double kGlicko2Scale = 173.7178;

    double rating = kBaseRating;
    double ratingDeviation = 350;
    double ratingVolatility = 0.06;

    double RatingConvertedToGlicko2Scale() const { return (rating - kBaseRating) / kGlicko2Scale; }
    double RatingDeviationConvertedToGlicko2Scale() const { return ratingDeviation / kGlicko2Scale; }
    std::string ToString() const;
};
BOOST_DESCRIBE_STRUCT(DynamicDifficultyRatingConfig, (), (rating, ratingDeviation, ratingVolatility))

}  // namespace Game

/*
 * Computes one rating update of the Glicko-2 system. The estimated variance comes first, the
 * improvement delta is built on it, the new volatility is found from both by a numeric root
 * search, and the new rating and deviation come last. The functions share no state, so the caller
 * passes each result on and must put the new volatility into the rating before the last step. An
 * unusable variance leaves the player's numbers as they were.
 */
#include "game/data/player/glicko2_helper.h"

#include <cmath>
#include <limits>
#include <numbers>
#include <optional>

#include "engine/core/format.h"
#include "engine/core/log.h"

namespace Game::Glicko2Helper {

using Engine::Format;
using Engine::Log::Warning;

namespace {

constexpr double kTau = VOLATILITY_DELTA_CONSTRAINT;
constexpr int kMaxBracketSteps = 10000;

double Square(double value) {
    return value * value;
}

// Turns away the infinity that EstimatedVariance returns, NaN, and zero, which the later steps
// would divide by.
bool IsUsable(double variance) {
    return std::isfinite(variance) && variance > 0;
}

double Expected(const Rating& player, const Rating& level) {
    return E(player.RatingConvertedToGlicko2Scale(), level.RatingConvertedToGlicko2Scale(),
             level.RatingDeviationConvertedToGlicko2Scale());
}

// The function whose root is the logarithm of the new volatility's square.
struct VolatilityFunction {
    double deltaSquared;
    // The deviation squared, plus the variance.
    double spread;
    // The logarithm of the current volatility's square. The last term of the function is zero
    // there and pulls back harder the further x moves away.
    double a;

    double operator()(double x) const {
        const double power = std::exp(x);
        return power * (deltaSquared - spread - power) / (2 * Square(spread + power)) - (x - a) / Square(kTau);
    }
};

// With `f.a`, it has the root between them.
std::optional<double> FindBracket(const VolatilityFunction& f) {
    // At this point the first term of the function is exactly zero, which leaves only the pull
    // toward `a`.
    if (f.deltaSquared > f.spread) return std::log(f.deltaSquared - f.spread);
    // Steps down from `a` by tau until the sign turns. Each step adds 1 / tau = 2 to the last
    // term, while the first shrinks with the power. NaN input fails every comparison, so it ends
    // in the empty result.
    for (int k = 1; k < kMaxBracketSteps; ++k) {
        if (f(f.a - k * kTau) >= 0) return f.a - k * kTau;
    }
    return {};
}

// The Illinois method.
double FindRoot(const VolatilityFunction& f, double x1, double x2) {
    double f1 = f(x1);
    double f2 = f(x2);
    for (int iteration = 0; iteration < MAX_ITERATIONS; ++iteration) {
        // The second test also keeps the division below away from a zero divisor.
        if (std::abs(x2 - x1) <= CONVERGENT_TOLERANCE || std::abs(f2 - f1) < CONVERGENT_TOLERANCE) return x1;
        // Where the straight line through both points crosses zero: (0, 2) and (4, -2) give 2.
        const double x3 = x1 + (x1 - x2) * f1 / (f2 - f1);
        const double f3 = f(x3);
        if (f3 * f2 <= 0) {
            x1 = x2;
            f1 = f2;
        } else {
            // The root is still on the same side, so x1 stays. Halving its value pushes the next
            // crossing toward it; without that, one end could stay put and convergence would be
            // slow.
            f1 /= 2;
        }
        x2 = x3;
        f2 = f3;
    }
    Warning("Warning: Volatility calculation reached max iterations ({0}). Result might be inaccurate.",
            MAX_ITERATIONS);
    return x1;
}

}  // namespace

double g(double convertedRatingDeviation) {
    // The weight of a result: 1 for an opponent whose rating is certain, and falling as the
    // deviation grows. A deviation of pi gives 1 / sqrt(1 + 3) = 0.5.
    return 1 / std::sqrt(1 + 3 * Square(convertedRatingDeviation / std::numbers::pi));
}

double E(double playerRating, double levelRating, double levelRatingDeviation) {
    return 1 / (1 + std::exp(-g(levelRatingDeviation) * (playerRating - levelRating)));
}

double EstimatedVariance(const Rating& playerRating, std::span<const Rating> levelRatings) {
    double sum = 0;
    for (const Rating& level : levelRatings) {
        const double expected = Expected(playerRating, level);
        // Largest when the outcome is open. With a weight of 1 and an expected score of 0.5, one
        // level adds 0.25, which makes the variance 4.
        sum += Square(g(level.RatingDeviationConvertedToGlicko2Scale())) * expected * (1 - expected);
    }
    if (sum != 0) return 1 / sum;
    Warning("Warning: Estimated variance sum is zero. This may indicate no games played or an issue.");
    return std::numeric_limits<double>::infinity();
}

double EstimatedImprovementDelta(double v, const Rating& playerRating, const Rating& levelRating,
                                 const LevelPlayResultRating& levelPlayResult) {
    const double surprise = levelPlayResult.Score() - Expected(playerRating, levelRating);
    // With a variance of 4, a weight of 1 and a score of 1 where 0.5 was expected, the delta is 2.
    // An infinite variance makes it infinite or NaN, which is why the next steps test the variance
    // before they use it.
    return v * g(levelRating.RatingDeviationConvertedToGlicko2Scale()) * surprise;
}

double CalculateNewVolatility(const Rating& playerRating, double estimatedVariance, double estimatedImprovementDelta) {
    const double volatility = playerRating.ratingVolatility;
    if (!IsUsable(estimatedVariance)) {
        Warning(
            Format("Warning: Invalid estimated variance (v={0}). Returning current volatility.", estimatedVariance));
        return volatility;
    }

    const double deviation = playerRating.RatingDeviationConvertedToGlicko2Scale();
    const VolatilityFunction f{.deltaSquared = Square(estimatedImprovementDelta),
                               .spread = Square(deviation) + estimatedVariance,
                               .a = std::log(Square(volatility))};
    const auto bracket = FindBracket(f);
    if (!bracket) {
        Warning(
            Format("Warning: Failed to find B bracket in {0} iterations. Check inputs (phi={1}, v={2}, delta={3}, "
                   "sigma={4}). Returning current volatility.",
                   kMaxBracketSteps, deviation, estimatedVariance, estimatedImprovementDelta, volatility));
        return volatility;
    }
    // The root is the logarithm of a square, so half of it is the logarithm of the volatility
    // itself.
    return std::exp(FindRoot(f, f.a, *bracket) / 2);
}

std::pair<double, double> CalculateNewRatingAndDeviation(const Rating& playerRating, double estimatedVariance,
                                                         double estimatedImprovementDelta, double elaspedPeriod) {
    if (!IsUsable(estimatedVariance)) return {playerRating.rating, playerRating.ratingDeviation};

    const double priorVariance = Square(playerRating.RatingDeviationConvertedToGlicko2Scale()) +
                                 Square(playerRating.ratingVolatility) * elaspedPeriod;
    // Joins what was known with what the game tells, so the result is below the prior deviation. A
    // prior variance of 1 and an estimated one of 4 give 1 / 1.25 = 0.8, a deviation of about
    // 0.89; a delta of 2 then raises the rating by 0.8 * 2 / 4 = 0.4.
    const double deviation = 1 / std::sqrt(1 / priorVariance + 1 / estimatedVariance);
    const double rating = playerRating.RatingConvertedToGlicko2Scale() +
                          Square(deviation) * estimatedImprovementDelta / estimatedVariance;
    // The base rating is added to the rating alone: a deviation is a width and only needs scaling.
    return {GLICKO_2_CONVERSION_CONSTANT * rating + Rating::kBaseRating, GLICKO_2_CONVERSION_CONSTANT * deviation};
}

}  // namespace Game::Glicko2Helper

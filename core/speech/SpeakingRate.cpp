/*
 * Turns a speed in percent into the engine's rate, clamping it first and then following one of two
 * straight lines that meet at 0.
 */
#include "SpeakingRate.h"

#include <algorithm>

namespace zolte {

namespace {

// Words a minute of the engine's slowest, normal and fastest rates.
constexpr double kSlowestWords = 80.0;
constexpr double kNormalWords = 170.0;
constexpr double kFastestWords = 449.0;

} // namespace

int ClampedSpeedPercent(int percent) {
    return std::clamp(percent, kMinSpeedPercent, kMaxSpeedPercent);
}

double EngineRate(int speedPercent) {
    const double words = kNormalWords * ClampedSpeedPercent(speedPercent) / 100.0;
    // 80 percent is 136 words: -34 / 90, about -0.38. 200 percent is 340 words: 170 / 279, about
    // 0.61.
    const double rate = words < kNormalWords
                            ? (words - kNormalWords) / (kNormalWords - kSlowestWords)
                            : (words - kNormalWords) / (kFastestWords - kNormalWords);
    return std::clamp(rate, -1.0, 1.0);
}

} // namespace zolte

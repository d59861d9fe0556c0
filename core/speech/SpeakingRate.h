// The speaking rate of the voice: a speed in percent of an adult's normal rate, as the user sets
// it, and the rate on the speech engine's scale from -1 (slowest) through 0 (normal) to 1
// (fastest).
#ifndef ZOLTE_SPEAKINGRATE_H
#define ZOLTE_SPEAKINGRATE_H

namespace zolte {

// Children's materials are read at about four fifths of an adult's rate.
inline constexpr int kDefaultSpeedPercent = 80;
inline constexpr int kMinSpeedPercent = 50;
inline constexpr int kMaxSpeedPercent = 200;
inline constexpr int kSpeedPercentStep = 10;

// A speed brought into the range that the settings offer.
int ClampedSpeedPercent(int percent);

// The engine's rate for a speed. The scale is that of speech-dispatcher's espeak-ng module,
// whose -1, 0 and 1 are 80, 170 and 449 words a minute: the speed is taken along the slow half
// or the fast half of it, each linear.
double EngineRate(int speedPercent);

} // namespace zolte

#endif

// The library's random sequence, behind HASARD, begins at the same place whenever the library
// is loaded. A program that draws numbers for pupils moves it on first, by a count of its own
// choosing (from the clock), so that two starts do not draw the same numbers.
#ifndef ZOLTE_RANDOMSEQUENCE_H
#define ZOLTE_RANDOMSEQUENCE_H

#include <cstdint>

namespace zolte {

// The most steps that a start-up moves the sequence on: quick to take, and far more starting
// places than a class will ever see.
inline constexpr uint32_t kMaxStartSteps = 65535;

// Moves the library's random sequence on by `steps` draws, holding FormixLock().
void AdvanceRandomSequence(uint32_t steps);

} // namespace zolte

#endif

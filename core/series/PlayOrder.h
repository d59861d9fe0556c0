// The order in which a series plays the exercises of a set, drawn at random.
#ifndef ZOLTE_PLAYORDER_H
#define ZOLTE_PLAYORDER_H

#include <cstdint>
#include <random>
#include <vector>

namespace zolte {

struct PlayOrderEntry {
    int16_t ExerciseIndex = 0; // index in the ExerciseSet
    int16_t Score = -1;        // -1 while unsolved, then the points earned (at least 1)
};

// One entry for every exercise of the set; a series plays the first PlayedCount of them.
using PlayOrder = std::vector<PlayOrderEntry>;

// The generator of the play orders: seeded once at program start from the clock, and by tests
// with a fixed seed.
using OrderGenerator = std::mt19937;

OrderGenerator ClockSeededGenerator();

// Entries (i, -1) for i from 0 to count - 1, then for each i in turn the ExerciseIndex of
// entry i swapped with that of an entry j drawn uniformly over the whole range 0..count - 1.
PlayOrder ShuffledOrder(int16_t count, OrderGenerator &generator);

} // namespace zolte

#endif

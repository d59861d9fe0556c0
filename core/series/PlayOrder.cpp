/*
 * Seeds a generator from the clock and shuffles exercise indices with it.
 */
#include "PlayOrder.h"

#include <chrono>
#include <utility>

namespace zolte {

OrderGenerator ClockSeededGenerator() {
    const auto ticks = std::chrono::system_clock::now().time_since_epoch().count();
    return OrderGenerator(static_cast<OrderGenerator::result_type>(ticks));
}

PlayOrder ShuffledOrder(int16_t count, OrderGenerator &generator) {
    PlayOrder order(count > 0 ? count : 0);
    for (int16_t i = 0; i < count; ++i) {
        order[i].ExerciseIndex = i;
    }
    // With a count of 0 the distribution would get the range 0 to -1, which it does not accept.
    if (count <= 0) {
        return order;
    }
    std::uniform_int_distribution<int> draw(0, count - 1);
    for (int16_t i = 0; i < count; ++i) {
        std::swap(order[i].ExerciseIndex, order[draw(generator)].ExerciseIndex);
    }
    return order;
}

} // namespace zolte

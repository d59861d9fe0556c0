// The shuffled play order: every exercise once, and the whole-range draw for each entry.
#include "PlayOrder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace zolte::test {
namespace {

std::vector<int16_t> IndexesOf(const PlayOrder &order) {
    std::vector<int16_t> indexes;
    for (const PlayOrderEntry &entry : order) {
        indexes.push_back(entry.ExerciseIndex);
    }
    return indexes;
}

TEST(ShuffledOrder, EveryExerciseOnceAndUnsolved) {
    OrderGenerator generator(7);
    for (int16_t count : {0, 1, 2, 3, 10, 12, 200}) {
        SCOPED_TRACE(count);
        const PlayOrder order = ShuffledOrder(count, generator);
        ASSERT_EQ(order.size(), static_cast<size_t>(count));
        std::vector<int16_t> indexes = IndexesOf(order);
        std::sort(indexes.begin(), indexes.end());
        for (int16_t i = 0; i < count; ++i) {
            EXPECT_EQ(indexes[i], i);
            EXPECT_EQ(order[i].Score, -1);
        }
    }
}

TEST(ShuffledOrder, SuccessiveDrawsDiffer) {
    OrderGenerator generator(11);
    EXPECT_NE(IndexesOf(ShuffledOrder(12, generator)), IndexesOf(ShuffledOrder(12, generator)));
}

// Drawing j over the whole range for every i makes 27 equally likely draw sequences for three
// exercises; they fall on the six orders 4, 5, 5, 5, 4 and 4 times, so the orders are not
// equally likely, unlike a draw of j over i..count - 1 only.
TEST(ShuffledOrder, WholeRangeDrawForEveryEntry) {
    const std::map<std::vector<int16_t>, int> waysOf = {{{0, 1, 2}, 4}, {{0, 2, 1}, 5},
                                                        {{1, 0, 2}, 5}, {{1, 2, 0}, 5},
                                                        {{2, 0, 1}, 4}, {{2, 1, 0}, 4}};
    OrderGenerator generator(3);
    constexpr int kDraws = 270000;
    std::map<std::vector<int16_t>, int> seen;
    for (int k = 0; k < kDraws; ++k) {
        ++seen[IndexesOf(ShuffledOrder(3, generator))];
    }
    ASSERT_EQ(seen.size(), waysOf.size());
    for (const auto &[order, ways] : waysOf) {
        SCOPED_TRACE(::testing::PrintToString(order));
        const double expected = kDraws * ways / 27.0;
        EXPECT_NEAR(seen[order], expected, expected * 0.03);
    }
}

} // namespace
} // namespace zolte::test

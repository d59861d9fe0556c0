// Draws on several threads at once, as the teacher's window may check a file on a worker
// thread while its preview draws: the lock keeps the library's calls from overlapping, so
// every draw meets its rules and every failure keeps its own message.
#include "ExerciseDraw.h"
#include "ProblemFile.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <thread>

namespace zolte::test {
namespace {

// EXPECT_TRUE reports a failed parse and goes on, since ASSERT_TRUE cannot stand in a function
// that returns a value.
ExerciseSet Parsed(const std::vector<std::string> &lines) {
    ExerciseSet set;
    EXPECT_TRUE(ParseProblemLines(lines, set));
    return set;
}

struct ThreadCase {
    const char *name;
    int threads;
    friend void PrintTo(const ThreadCase &row, std::ostream *os) { *os << row.name; }
};

class DrawThreadsTest : public testing::TestWithParam<ThreadCase> {};

TEST_P(DrawThreadsTest, DrawsStayWholeOnEveryThread) {
    // The statement starts with the two numbers, so that sscanf can read them back. Eight pupils
    // with 12 images would make 96, which the condition refuses.
    const Exercise sharing =
        Parsed({"#Partages", ";= n = 3 + ENT(HASARD(6))", ";= q = 4 + ENT(HASARD(9))", ";= t = n*q",
                ";? t <= 80", "{q}", "{t} {n}"})
            .front();
    // The variable a is 0 or 1: one fails with the division's message, the other gives the answer
    // 12. Both outcomes are right, but not a mix of them.
    const Exercise failing =
        Parsed({"#Essai", ";= a = ENT(HASARD(2))", ";= b = 12 / a", "{b}"}).front();
    // The workers only count their errors here; the one assertion runs after the joins.
    std::atomic<int> wrong{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < GetParam().threads; ++t) {
        // The number t is captured by value because the loop changes it while the threads run. The
        // rest is captured by reference and outlives them, as they are joined below.
        threads.emplace_back([&, t] {
            for (int draw = 0; draw < 200; ++draw) {
                if (t % 2 == 0) {
                    const std::optional<Exercise> drawn = DrawExercise(sharing);
                    int total = 0;
                    int pupils = 0;
                    const bool read = drawn && std::sscanf(drawn->statement[0].c_str(), "%d %d",
                                                           &total, &pupils) == 2;
                    // Testing read first keeps an empty draw from being dereferenced.
                    if (!read || total != pupils * std::stoi(drawn->expectedAnswer) || total > 80) {
                        ++wrong;
                    }
                } else {
                    const DrawTry result = TryDraw(failing);
                    const bool failed = result.fault.has_value();
                    if (failed && result.fault->message != "Division par z\xE9ro.") {
                        ++wrong;
                    }
                    if (!failed && (!result.drawn || result.drawn->expectedAnswer != "12")) {
                        ++wrong;
                    }
                }
            }
        });
    }
    for (std::thread &thread : threads) {
        thread.join();
    }
    EXPECT_EQ(wrong.load(), 0);
}

INSTANTIATE_TEST_SUITE_P(Threads, DrawThreadsTest,
                         testing::Values(ThreadCase{"One", 1}, ThreadCase{"Two", 2},
                                         ThreadCase{"Eight", 8}),
                         [](const auto &paramInfo) { return std::string(paramInfo.param.name); });

} // namespace
} // namespace zolte::test

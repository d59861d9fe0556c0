// formix_instructions NAME: the loop of one fixed-part row of formix_bench (DEFVAR of X with the
// next value, then EVAL; or the floor's two calls), run kCalls times in RunLoop, for
// instruction-count.sh to count under callgrind: counts of instructions do not move with the
// load of a shared machine as times do.
#include "BenchExpressions.h"
#include "FloorLibrary.h"
#include "Real6Values.h"
#include "formix.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr int kCalls = 100000;

const CountedString kX = FormixString("X");

// Keeps the compiler from dropping what the loop computes.
template <class T> void Keep(T &value) {
    asm volatile("" : : "m"(value) : "memory");
}

[[gnu::noinline]] void RunLoop(FormulaHandle handle, const std::vector<Real6> &values, bool floor) {
    for (int i = 0; i < kCalls; ++i) {
        Real6 value;
        FormixBool error;
        if (floor) {
            FLOORSTORE(handle, &kX, values[i % bench::kValueCount]);
            FLOORLOAD(handle, &value, &error);
        } else {
            DEFVAR(handle, &kX, values[i % bench::kValueCount]);
            EVAL(handle, &value, &error);
        }
        Keep(value);
    }
}

const char *TextOf(const std::string &name) {
    if (name == "X") {
        return "X";
    }
    for (const bench::BenchExpression &e : bench::Expressions()) {
        if (name == e.id) {
            return e.formix;
        }
    }
    return nullptr;
}

} // namespace

int main(int argc, char **argv) {
    const std::string name = argc == 2 ? argv[1] : "";
    const bool floor = name == "floor";
    const char *text = floor ? "X" : TextOf(name);
    if (text == nullptr) {
        std::fprintf(stderr, "formix_instructions floor|X|e1 ... e7\n");
        return 2;
    }
    std::vector<Real6> values;
    for (double x : bench::XValues()) {
        values.push_back(bench::ToReal6(x));
    }
    FormulaHandle handle = CREATEFORMULE();
    DEFVAR(handle, &kX, values.front());
    const CountedString counted = FormixString(text);
    COMPILE(handle, &counted);
    if (ISVALID(handle) == 0) {
        return 1;
    }
    RunLoop(handle, values, floor);
    std::printf("%d\n", kCalls);
    DESTROYFORMUL(&handle);
    return 0;
}

// What a fuzz target does when a property of the code under test fails: it names the property
// and aborts, so that libFuzzer keeps the input and a replay of it fails.
#ifndef ZOLTE_FUZZ_FUZZCHECK_H
#define ZOLTE_FUZZ_FUZZCHECK_H

#include <cstdio>
#include <cstdlib>

namespace fuzz {

inline void Require(bool holds, const char *property) {
    if (!holds) {
        std::fprintf(stderr, "property failed: %s\n", property);
        std::abort();
    }
}

} // namespace fuzz

#endif

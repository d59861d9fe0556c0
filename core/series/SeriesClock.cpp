/*
 * Reads the system time through one shared object without state, built on first use and kept until
 * the program exits.
 */
#include "SeriesClock.h"

namespace zolte {
namespace {

class SystemClock : public SeriesClock {
  public:
    std::chrono::system_clock::time_point Now() const override {
        return std::chrono::system_clock::now();
    }
};

} // namespace

const SeriesClock &SystemSeriesClock() {
    static const SystemClock clock;
    return clock;
}

} // namespace zolte

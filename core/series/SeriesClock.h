// Where a series takes the time of day: when it began and when it ended, for the journal.
// Tests give a clock of their own.
#ifndef ZOLTE_SERIESCLOCK_H
#define ZOLTE_SERIESCLOCK_H

#include <chrono>

namespace zolte {

class SeriesClock {
  public:
    virtual ~SeriesClock() = default;
    virtual std::chrono::system_clock::time_point Now() const = 0;
};

// The system's clock.
const SeriesClock &SystemSeriesClock();

} // namespace zolte

#endif

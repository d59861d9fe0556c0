// The formula library keeps its state library-wide and unguarded (its formulas, error codes,
// angle unit and random sequence), so its calls must never overlap. Every call that the draw
// makes into the library holds this lock for the whole of one draw, from the creation of its
// formula to its release. A program that calls the library on more than one thread holds the
// same lock around its other calls; the player makes all of its calls (the calculation sheet's
// and the draw's) from its one window thread, so they never overlap there.
#ifndef ZOLTE_FORMIXLOCK_H
#define ZOLTE_FORMIXLOCK_H

#include <mutex>

namespace zolte {

std::mutex &FormixLock();

} // namespace zolte

#endif

/*
 * Gives every caller the same mutex, a static local.
 */
#include "FormixLock.h"

namespace zolte {

std::mutex &FormixLock() {
    static std::mutex lock;
    return lock;
}

} // namespace zolte

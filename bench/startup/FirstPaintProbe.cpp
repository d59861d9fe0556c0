// Loaded into a Qt program with LD_PRELOAD: reports, in milliseconds since the launcher started
// it (STARTUP_BENCH_START_NS, on the monotonic clock), when the program's libraries were
// loaded, when its event loop started and when its first paint reached the screen, on the
// descriptor STARTUP_BENCH_FD, then ends the program. It stands in for the two Qt functions
// that mark the last two moments and calls the real ones.
#include <QApplication>
#include <QBackingStore>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <dlfcn.h>
#include <unistd.h>

namespace {

double MillisecondsSinceLaunch() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    const char *start = std::getenv("STARTUP_BENCH_START_NS");
    const double startNs = start == nullptr ? 0 : std::strtod(start, nullptr);
    return (static_cast<double>(now.tv_sec) * 1e9 + static_cast<double>(now.tv_nsec) - startNs) /
           1e6;
}

double loadedMs = 0;
double loopMs = 0;

[[gnu::constructor]] void NoteLoaded() {
    loadedMs = MillisecondsSinceLaunch();
}

template <class Function> Function Real(const char *name) {
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

} // namespace

int QApplication::exec() {
    loopMs = MillisecondsSinceLaunch();
    static const auto real = Real<int (*)()>("_ZN12QApplication4execEv");
    return real();
}

void QBackingStore::flush(const QRegion &region, QWindow *window, const QPoint &offset) {
    static const auto real =
        Real<void (*)(QBackingStore *, const QRegion &, QWindow *, const QPoint &)>(
            "_ZN13QBackingStore5flushERK7QRegionP7QWindowRK6QPoint");
    real(this, region, window, offset);
    const double paintMs = MillisecondsSinceLaunch();
    const char *fd = std::getenv("STARTUP_BENCH_FD");
    if (fd != nullptr) {
        char line[96];
        const int length =
            std::snprintf(line, sizeof line, "%.2f %.2f %.2f\n", loadedMs, loopMs, paintMs);
        if (write(std::atoi(fd), line, static_cast<size_t>(length)) != length) {
            _exit(3);
        }
    }
    _exit(0);
}

// startup_bench ROUNDS PROBE MINIMAL ZOLTE PROBLEM_FILE: the player's start-up against a
// minimal Qt Widgets window, each started ROUNDS times in turn (minimal, then player) on the
// offscreen platform with a settings folder of its own, timed by the probe from the launch to
// the first paint. Prints the medians of each phase and whether the target is met.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr double kTarget = 1.2;
// Milliseconds that the parent waits for the probe's report before it counts the start as failed.
constexpr int kStuckAfterMs = 30000;

// The three times all run from the same launch, in milliseconds, so the length of one phase is the
// difference of two fields.
struct Phases {
    double loaded = 0; // the libraries loaded and started
    double loop = 0;   // the event loop starts: the window is made and shown
    double paint = 0;  // the first paint reaches the screen
};

// Must read the same clock as the probe, since the child subtracts this process's figure from its
// own reading.
double NowNs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) * 1e9 + static_cast<double>(now.tv_nsec);
}

// One start of the program; false when it did not report a first paint.
bool StartOnce(const std::vector<std::string> &command, const std::string &probe,
               const std::string &home, Phases &phases) {
    int report[2];
    if (pipe(report) != 0) {
        return false;
    }
    char startNs[32];
    // Read before the fork, so the cost of the fork and the exec is part of the measured time.
    // Whole nanoseconds are enough for the probe, which parses the text back as a double.
    std::snprintf(startNs, sizeof startNs, "%.0f", NowNs());
    const pid_t child = fork();
    if (child == 0) {
        close(report[0]);
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        // Set in the child alone, after the fork, so that the probe is loaded into the measured
        // program and not into this one.
        setenv("LD_PRELOAD", probe.c_str(), 1);
        setenv("HOME", home.c_str(), 1);
        setenv("XDG_CONFIG_HOME", (home + "/config").c_str(), 1);
        setenv("XDG_CONFIG_DIRS", (home + "/etc").c_str(), 1);
        setenv("STARTUP_BENCH_FD", std::to_string(report[1]).c_str(), 1);
        setenv("STARTUP_BENCH_START_NS", startNs, 1);
        std::vector<char *> argv;
        for (const std::string &word : command) {
            argv.push_back(const_cast<char *>(word.c_str()));
        }
        argv.push_back(nullptr);
        // Only the standard error is silenced. The report travels on the pipe's own descriptor,
        // which stays open across the exec.
        const int quiet = open("/dev/null", O_WRONLY);
        dup2(quiet, STDERR_FILENO);
        execv(argv[0], argv.data());
        // Reached only when the exec fails. _exit leaves the stdio buffers copied from the parent
        // unflushed, so nothing is printed twice.
        _exit(127);
    }
    // With the parent's copy of the write end closed, a child that dies without a report hangs up
    // the pipe: poll returns at once, read gives 0 and the start counts as failed. Were it left
    // open, the parent would wait the full 30 seconds.
    close(report[1]);
    pollfd ready{report[0], POLLIN, 0};
    char line[128] = {};
    bool reported = false;
    if (poll(&ready, 1, kStuckAfterMs) == 1) {
        const ssize_t count = read(report[0], line, sizeof line - 1);
        reported = count > 0 && std::sscanf(line, "%lf %lf %lf", &phases.loaded, &phases.loop,
                                            &phases.paint) == 3;
    }
    close(report[0]);
    if (!reported) {
        kill(child, SIGKILL);
    }
    // Collects the ended child, so that it neither lingers as a zombie nor runs on into the next
    // measurement.
    waitpid(child, nullptr, 0);
    return reported;
}

// Takes a copy because it sorts, and needs at least one value. An even count averages the middle
// two: 1, 2, 4, 9 gives 3.
double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

struct Medians {
    double loaded, loop, paint;
};

// Each field gets its own median, so the three results may come from different runs.
Medians MediansOf(const std::vector<Phases> &runs) {
    std::vector<double> loaded, loop, paint;
    for (const Phases &run : runs) {
        loaded.push_back(run.loaded);
        loop.push_back(run.loop);
        paint.push_back(run.paint);
    }
    return {Median(loaded), Median(loop), Median(paint)};
}

} // namespace

int main(int argc, char **argv) {
    if (argc != 6) {
        std::fprintf(stderr, "startup_bench ROUNDS PROBE MINIMAL ZOLTE PROBLEM_FILE\n");
        return 2;
    }
    const int rounds = std::atoi(argv[1]);
    const std::string probe = argv[2];
    char folder[] = "/tmp/startup-bench.XXXXXX";
    if (mkdtemp(folder) == nullptr) {
        return 1;
    }
    const std::string home = folder;
    std::vector<Phases> minimal, player, ratios;
    for (int round = 0; round < rounds; ++round) {
        Phases m, p;
        if (!StartOnce({argv[3]}, probe, home, m) ||
            !StartOnce({argv[4], argv[5]}, probe, home, p)) {
            std::fprintf(stderr, "a start did not reach its first paint\n");
            return 1;
        }
        minimal.push_back(m);
        player.push_back(p);
        // Dividing within a round compares two starts made close together: 300 ms against 250 ms
        // gives 1.2. The other two fields are not used.
        ratios.push_back({0, 0, p.paint / m.paint});
    }
    const Medians m = MediansOf(minimal);
    const Medians p = MediansOf(player);
    // The median of the rounds' ratios, which can differ from the ratio of the two medians in the
    // table.
    const double ratio = MediansOf(ratios).paint;
    std::printf("\nStart-up to the first paint (offscreen platform), ms, medians of %d alternating "
                "rounds\n\n",
                rounds);
    std::printf("| phase | minimal Qt window | zolte | zolte - minimal |\n|---|---:|---:|---:|\n");
    std::printf("| libraries loaded and started | %.1f | %.1f | %.1f |\n", m.loaded, p.loaded,
                p.loaded - m.loaded);
    // The medians count from the launch, so each row subtracts the moment before it: loaded at 40
    // and loop at 90 prints 50.
    std::printf("| then: window made and shown, until the event loop | %.1f | %.1f | %.1f |\n",
                m.loop - m.loaded, p.loop - p.loaded, (p.loop - p.loaded) - (m.loop - m.loaded));
    std::printf("| then: first layout and paint | %.1f | %.1f | %.1f |\n", m.paint - m.loop,
                p.paint - p.loop, (p.paint - p.loop) - (m.paint - m.loop));
    std::printf("| first paint | %.1f | %.1f | %.1f |\n", m.paint, p.paint, p.paint - m.paint);
    std::printf("  %s zolte / minimal window, to the first paint: %.2f (needs at most %.2f)\n",
                ratio <= kTarget ? "met     " : "NOT MET ", ratio, kTarget);
    rmdir((home + "/config").c_str());
    rmdir(home.c_str());
    // A missed target still exits with 0; the verdict is only in the printed line.
    return 0;
}

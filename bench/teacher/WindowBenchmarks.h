// The teacher's window at a school's size: its first paint against a minimal window, and the
// longest wait of a tab switch.
#ifndef BENCH_TEACHER_WINDOWBENCHMARKS_H
#define BENCH_TEACHER_WINDOWBENCHMARKS_H

namespace bench {

void RegisterWindowBenchmarks();

} // namespace bench

#endif

// The teacher's side without its window: the folder read into the teaching model, one pupil's
// results as its records and journal grow, and the tool's commands against `cat` of the files.
#ifndef BENCH_TEACHER_FOLDERBENCHMARKS_H
#define BENCH_TEACHER_FOLDERBENCHMARKS_H

namespace bench {

void RegisterFolderBenchmarks();

} // namespace bench

#endif

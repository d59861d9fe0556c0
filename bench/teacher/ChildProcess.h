// A program run as the teacher runs it from a shell, its standard output sent to a file, with
// the peak of memory that it took.
#ifndef BENCH_TEACHER_CHILDPROCESS_H
#define BENCH_TEACHER_CHILDPROCESS_H

#include <string>
#include <vector>

namespace bench {

struct ChildRun {
    int status = -1;
    // The child's peak resident memory, as the system counts it: at least this process's own
    // at the spawn, whose pages the child shares until its exec (cat's figure shows that floor).
    long maxResidentKiB = 0;
};

ChildRun RunChild(const std::vector<std::string> &arguments, const std::string &outputFile);

} // namespace bench

#endif

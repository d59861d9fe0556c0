// A program run as the teacher runs it from a shell, its standard output sent to a file, with
// the peak of memory that it took.
#ifndef BENCH_TEACHER_CHILDPROCESS_H
#define BENCH_TEACHER_CHILDPROCESS_H

#include <string>
#include <vector>

namespace bench {

struct ChildRun {
    int status = -1;
    long maxResidentKiB = 0; // the child's peak resident memory
};

ChildRun RunChild(const std::vector<std::string> &arguments, const std::string &outputFile);

} // namespace bench

#endif

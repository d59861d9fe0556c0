// Data folders of a school's size for the teacher's benchmarks: pupils with score files of
// several records and journals of many series, written once and kept for the next runs.
#ifndef BENCH_TEACHER_GENERATEDFOLDER_H
#define BENCH_TEACHER_GENERATEDFOLDER_H

#include <cstddef>
#include <string>
#include <vector>

namespace bench {

struct FolderShape {
    int pupils = 0;
    int journalLines = 0; // per pupil
    int records = 8;      // per pupil, one a problem file
};

// The folder (ending with '/') of that shape under the benchmarks' data folder, made when it
// is missing.
std::string GeneratedFolder(const FolderShape &shape);

// Every file of a folder, by full name.
std::vector<std::string> FilesOf(const std::string &folder);

// The bytes of every file of a folder.
size_t BytesOf(const std::string &folder);

} // namespace bench

#endif

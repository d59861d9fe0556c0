// The running program's own file name, which keys the score records that it writes.
#ifndef ZOLTE_PROGRAMNAME_H
#define ZOLTE_PROGRAMNAME_H

#include <string>

namespace zolte {

// The part of a path after its last '/', '\' or ':'.
std::string FileNameWithoutFolder(const std::string &path);

// The running program's own file name, taken once from the operating system, first 8 bytes.
const std::string &RunningProgramName();

} // namespace zolte

#endif

// The folders where the teacher's open dialog offers problem files: the data folder, where the
// class's files are kept, and the problem files installed with ZOLTE (share/zolte beside the
// program's bin folder, where the player finds its own sample).
#ifndef ZOLTE_TEACHING_PROBLEMFILEFOLDERS_H
#define ZOLTE_TEACHING_PROBLEMFILEFOLDERS_H

#include <string>
#include <vector>

namespace zolte::teaching {

// The installed problem files' folder of the program at programPath, ending with '/'; empty for
// a path without folder.
std::string InstalledProblemFileFolder(const std::string &programPath);

// The data folder, then the installed folder when it exists and is another one.
std::vector<std::string> ProblemFileFolders(const std::string &dataFolder,
                                            const std::string &programPath);

} // namespace zolte::teaching

#endif

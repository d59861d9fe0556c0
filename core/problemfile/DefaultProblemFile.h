// Where the player finds its default problem file when no parameter names one. Started from
// a desktop's menu, the current folder is the pupil's home folder, which holds no problem file;
// the installation's own sample must then be found.
#ifndef ZOLTE_DEFAULTPROBLEMFILE_H
#define ZOLTE_DEFAULTPROBLEMFILE_H

#include <string>
#include <vector>

namespace zolte {

// The places of the default file, in the order in which they are tried: the bare name (the
// current folder), the data folder, the program's folder, then the installation's shared data
// folder (share/zolte beside the program's bin folder). A place that repeats an earlier one is
// left out; an empty data folder or a program path without folder gives no place.
std::vector<std::string> DefaultProblemFilePlaces(const std::string &dataFolder,
                                                  const std::string &programPath);

// The first place that holds a regular file; empty when none does.
std::string LocateDefaultProblemFile(const std::vector<std::string> &places);

} // namespace zolte

#endif

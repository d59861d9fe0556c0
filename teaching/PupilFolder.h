// The pupils of a data folder: the identifiers of its score files.
#ifndef ZOLTE_TEACHING_PUPILFOLDER_H
#define ZOLTE_TEACHING_PUPILFOLDER_H

#include <optional>
#include <string>
#include <vector>

bool IsFolder(const std::string &path);

// The names before ".sco" of the folder's entries that end with it (files or not), in byte order;
// none when the folder cannot be read.
std::optional<std::vector<std::string>> PupilIdsIn(const std::string &folder);

#endif

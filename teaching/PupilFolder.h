// Whether a path names a folder, as the teacher's commands check the data folder they are given.
#ifndef ZOLTE_TEACHING_PUPILFOLDER_H
#define ZOLTE_TEACHING_PUPILFOLDER_H

#include <string>

bool IsFolder(const std::string &path);

#endif

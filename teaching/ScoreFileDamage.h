// What is wrong with a pupil's score file, in French, for the teacher.
#ifndef ZOLTE_TEACHING_SCOREFILEDAMAGE_H
#define ZOLTE_TEACHING_SCOREFILEDAMAGE_H

#include "ScoreFileContents.h"

#include <string>
#include <vector>

// An empty file or a header cut short (ZOLTE then reports an I/O error for this pupil, and the
// teacher can have the file made again), and a trailing piece shorter than a record (which
// ZOLTE cuts off when it records a series); nothing for a sound file.
std::vector<std::string> ScoreFileDamage(const zolte::ScoreFileContents &contents);

#endif

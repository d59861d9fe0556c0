// Why a pupil's score file could not be read, in French, for the teacher.
#ifndef ZOLTE_TEACHING_SCOREFILEREADINGTEXT_H
#define ZOLTE_TEACHING_SCOREFILEREADINGTEXT_H

#include "ScoreFileContents.h"

#include <string>

// The reason, starting with the file's name as shown (escaped); empty for a file that was read.
std::string ScoreFileReadingText(zolte::ScoreFileReading reading, const std::string &shownName);

// The refusal of a file on which the system gives no lock (a share mounted without locks): the
// player's I/O error on it, and why.
std::string NoLockText(const std::string &shownName);

#endif

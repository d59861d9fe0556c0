// Creating one pupil's score file from the texts that the teacher typed or imported.
#ifndef ZOLTE_TEACHING_NEWPUPIL_H
#define ZOLTE_TEACHING_NEWPUPIL_H

#include "ScoreFileLayout.h"

#include <optional>
#include <string>
#include <vector>

// All three texts in UTF-8; the identifier names the file as the pupil types it.
struct PupilEntry {
    std::string id;
    std::string name1;
    std::string name2;
};

struct NewPupilOutcome {
    bool created = false;
    std::string path;               // the score file
    std::string refusal;            // why nothing was created, in French
    std::vector<std::string> notes; // names cut to their field, in French
};

enum class PupilCreation {
    New,            // an existing file of that name is refused
    ReplaceDamaged, // an existing file without any record gets the new header
};

// Checks the identifier and the names (the first one may not be empty), then creates the file
// with the names in Windows-1252, each cut at 20 characters. Nothing is written when anything is
// refused. ReplaceDamaged
// mends a file that a crash or a full disk left empty or without its header, and refuses one
// that holds a record.
NewPupilOutcome CreateNewPupil(const std::string &dataFolder, const PupilEntry &entry,
                               PupilCreation creation = PupilCreation::New);

// The header of the entry's names in Windows-1252, each cut to its field (the cuts noted in
// the outcome); none, with the refusal in the outcome, when the identifier or a name cannot be
// kept.
std::optional<zolte::PupilHeader> PupilHeaderOf(const PupilEntry &entry, NewPupilOutcome &outcome);

// The refusal of a pupil whose score file is already there.
std::string PupilFileExistsText(const std::string &path);

// The refusal of a pupil whose score file's name is taken by a link, a folder or a FIFO.
std::string NotRegularFileText(const std::string &path);

// An identifier that differs from a pupil's of the folder only by case is refused: on a
// school's Windows share both would name one file.
//
// What CreateNewPupil would say now, without writing anything: the refusal, or none with the
// notes (created stays false).
NewPupilOutcome CheckNewPupil(const std::string &dataFolder, const PupilEntry &entry);

#endif

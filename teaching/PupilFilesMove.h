// Managing the class: a pupil renamed (names, identifier), archived and restored. A pupil's
// files are the score file "<id>.sco" and its journals "<id>.jnl" and "<id>.exo"; they move
// together, each under its exclusive lock, so that a player recording at that moment either
// records before the move or finds the pupil where the move left them. Nothing is ever deleted:
// an archived pupil's files wait in the folder "archives" of the data folder.
#ifndef ZOLTE_TEACHING_PUPILFILESMOVE_H
#define ZOLTE_TEACHING_PUPILFILESMOVE_H

#include <string>
#include <vector>

namespace zolte::teaching {

// The folder of the archived pupils, inside the data folder.
inline constexpr const char *kArchiveFolderName = "archives";

struct PupilMoveOutcome {
    bool done = false;
    std::string refusal;            // why nothing changed, in French
    std::vector<std::string> moved; // the files moved or written, as "from → to" or a name
    std::vector<std::string> notes; // names cut to their field, in French
};

// The names of a pupil's files in a folder, the score file first.
std::vector<std::string> PupilFileNames(const std::string &id);

// Gives the pupil `id` the identifier newId: refused when newId breaks the rules of a new
// identifier, when a pupil of that identifier exists, or one whose identifier differs from it
// only by case (on a school's Windows share they are one file).
PupilMoveOutcome RenamePupil(const std::string &dataFolder, const std::string &id,
                             const std::string &newId);

// Writes the names (UTF-8, as the teacher typed them) into the header of the pupil's score
// file, under its lock; the records are left as they are.
PupilMoveOutcome ChangePupilNames(const std::string &dataFolder, const std::string &id,
                                  const std::string &name1, const std::string &name2);

// Moves the pupil's files into the archive folder (made when missing); refused when the
// archive already holds a pupil of that identifier.
PupilMoveOutcome ArchivePupil(const std::string &dataFolder, const std::string &id);

// Moves an archived pupil's files back; refused when the data folder holds a pupil of that
// identifier, or of one that differs only by case.
PupilMoveOutcome RestorePupil(const std::string &dataFolder, const std::string &id);

// The identifiers of the archived pupils, in byte order.
std::vector<std::string> ArchivedPupilIds(const std::string &dataFolder);

// The identifier of a pupil of the folder (a score file's name before ".sco") that differs from
// id only by case, not id itself; empty when there is none.
std::string CaseTwinIn(const std::string &folder, const std::string &id);

// The refusal of an identifier that differs from an existing one only by case.
std::string CaseTwinText(const std::string &id, const std::string &twin);

} // namespace zolte::teaching

#endif

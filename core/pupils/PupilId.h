// The pupil's identifier, which names the pupil's score file in the data folder: the rules that
// keep it one plain file name there, and the file name it gives.
#ifndef ZOLTE_PUPILID_H
#define ZOLTE_PUPILID_H

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zolte {

// The player looks for the first 8 bytes of the identifier that it is given.
inline constexpr size_t kPupilIdLength = 8;
inline constexpr std::string_view kScoreFileExtension = ".sco";

enum class PupilIdProblem {
    None,
    Empty,
    TooLong,          // more than 8 bytes: the player would look for its first 8 only
    ControlCharacter, // C0, DEL or C1, which could move a terminal or break a table
    FolderSign,       // '/' or '\'
    LeadingDot,       // ".", ".." and hidden names
    Blank,            // (new identifiers) a blank, which splits the player's command line
    NotUtf8,          // (new identifiers) the teacher's text is not valid UTF-8
};

struct PupilIdCheck {
    PupilIdProblem problem = PupilIdProblem::None;
    std::string character; // the bytes of the wrong character, as they stand in the identifier

    bool Ok() const { return problem == PupilIdProblem::None; }
};

// Whether an identifier can name a score file: 1 to 8 bytes, no control character, no '/' or
// '\', no leading '.'. The characters are read as UTF-8 when the identifier is valid UTF-8,
// else as Windows-1252 (whose five unassigned bytes stand for C1 control characters).
PupilIdCheck CheckPupilId(std::string_view id);

// The same, and besides no blank and valid UTF-8: the identifier of a pupil to create, which the
// teacher types or imports and the pupil gives on a command line.
PupilIdCheck CheckNewPupilId(std::string_view id);

// The score file's name in the data folder: the first 8 bytes of the identifier, then ".sco".
std::string ScoreFileName(std::string_view id);

// The names before ".sco" of the folder's entries that end with it (files or not: the callers
// say why one is no pupil's file), in byte order; none when the folder cannot be read.
std::optional<std::vector<std::string>> ScoreFileIdsIn(const std::string &folder);

} // namespace zolte

#endif

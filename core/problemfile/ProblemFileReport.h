// A problem file read exactly as the player reads it, with what the teacher's checks need to
// know besides: the encoding read, the length of each line before its cut, the characters that
// Windows-1252 cannot show, and where each exercise stood.
#ifndef ZOLTE_PROBLEMFILEREPORT_H
#define ZOLTE_PROBLEMFILEREPORT_H

#include "Exercise.h"
#include "ProblemFileLayout.h"
#include "TextReading.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zolte {

// A character of the file that Windows-1252 lacks, and the byte that the player shows for it.
struct UnshowableCharacter {
    size_t line = 0;
    char32_t codePoint = 0;
    uint8_t shownAs = '?';
};

struct ProblemFileReport {
    bool opened = false;    // false: the file could not be opened or read, or is too large
    bool tooLarge = false;  // more than kMaxProblemFileSize bytes, which the player refuses
    uintmax_t fileSize = 0; // known when tooLarge
    TextEncoding encoding = TextEncoding::CodePage850;
    std::vector<std::string> lines;  // as the loader gets them: Windows-1252, cut
    std::vector<size_t> lineLengths; // the characters of each line before the cut
    std::vector<UnshowableCharacter> unshowable;
    // A file read as code page 850 only because of a few bytes that are not UTF-8: the lines
    // that hold them. Empty when the file is UTF-8, or plainly in code page 850.
    std::vector<size_t> invalidUtf8Lines;
    ProblemFileLayout layout;
    bool valid = false;    // the player accepts the file
    ExerciseSet exercises; // the set that the player plays, when valid
};

// Reads and parses the named file with the loader's own steps.
ProblemFileReport ReportProblemFile(const std::string &fileName);

// The same for the bytes of a file that is being written, not yet on disk.
ProblemFileReport ReportProblemText(std::string_view bytes);

} // namespace zolte

#endif

// What the pupils' two journals share: a UTF-8 CSV file beside the score file, with a title
// line, to which lines are appended under an exclusive lock and which is read a window of
// bytes at a time under shared locks, so that a journal of any size is read in bounded memory.
#ifndef ZOLTE_JOURNALFILE_H
#define ZOLTE_JOURNALFILE_H

#include "ScoreFile.h"

#include <functional>
#include <string>
#include <string_view>

namespace zolte {

// What a reading of a journal met besides its entries.
struct JournalScan {
    bool exists = false;
    size_t damagedLines = 0;
};

// Appends `lines` (whole lines, each ending with '\n') to the journal `fileName` of the folder
// in one write under an exclusive lock, with the title line first when the file is new or
// empty, and a line end first when the last line lacks its own. The lines are on the disk
// (fsync) before this reports success; on an I/O error the file keeps what it held.
IoResult AppendJournalLines(const std::string &dataFolder, const std::string &fileName,
                            const std::string &titleLine, const std::string &lines);

// Reads the journal `fileName` a window of 16 Mio at a time, each under a shared lock held
// while its bytes are read, and gives each line but the title line and empty lines to
// takeLine, with no lock held; a line that takeLine refuses, or that is longer than
// maxLineSize, is counted as damaged and skipped. A missing journal is no error: it has no
// lines. False when it cannot be read.
bool ScanJournalLines(const std::string &dataFolder, const std::string &fileName,
                      const std::string &titleLine, size_t maxLineSize,
                      const std::function<bool(std::string_view)> &takeLine, JournalScan &scan);

// Whether a journal's line is UTF-8 text (ASCII included).
bool IsJournalText(std::string_view text);

// A system name or a pupil's text as UTF-8 for a journal: kept when it is UTF-8, read as
// Windows-1252 otherwise; a control character, which would split the line, becomes '?'.
std::string JournalNameText(std::string_view name);

// A Windows-1252 text (a statement, an answer) as UTF-8 for a journal, a control character
// becoming '?'.
std::string JournalTextOfWindows1252(std::string_view text);

} // namespace zolte

#endif

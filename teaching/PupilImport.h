// A spreadsheet's list of pupils, one "identifiant;nom1;nom2" a line (or with ','), read into
// the pupils to create and the lines refused, before anything is written.
#ifndef ZOLTE_TEACHING_PUPILIMPORT_H
#define ZOLTE_TEACHING_PUPILIMPORT_H

#include "ClassListHeader.h"
#include "NewPupil.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct ImportLine {
    size_t lineNumber = 0;           // from 1, in the file
    std::string text;                // the line as read, in UTF-8
    std::optional<PupilEntry> entry; // none when the line itself is refused
    std::string refusal;             // why, in French
};

// Far more than the lines of a class, or of a whole school: a larger file is refused unread.
inline constexpr size_t kMaxPupilImportSize = size_t{1} << 20;

// A class list as read: its lines, and the columns of its title line when it has one of the
// words that teachers' exports write ("Nom;Prénom", "Identifiant;Nom;Prénom"...).
struct PupilImportFile {
    std::vector<ImportLine> lines;
    std::optional<zolte::teaching::ClassListColumns> columns;
};

// The lines of the file's bytes as ReadPupilImport reads them; after a recognised title line,
// each line's fields are taken by their columns (the others ignored), and without an
// identifier column each pupil's identifier is made from the names, with a digit when it is
// taken in the file or, when dataFolder is given, by a pupil of that folder. Empty rows (";;")
// are skipped.
PupilImportFile ReadPupilImportFile(std::string_view bytes,
                                    const std::optional<std::string> &dataFolder);

// The lines of the file's bytes (UTF-8, with or without its byte-order mark, UTF-16 with its
// byte-order mark, or Windows-1252) that name a pupil or are refused; blank lines and a first
// title line are left out.
std::vector<ImportLine> ReadPupilImport(std::string_view bytes);

// One line of the preview: what importing would do with it.
struct ImportPreviewLine {
    size_t lineNumber = 0;
    std::string text; // the line as read, in UTF-8
    PupilEntry entry; // as read; empty when the line could not be read
    bool created = false;
    std::string refusal;
    std::vector<std::string> notes;
};

// What importing the lines into the folder would create and refuse, line by line, nothing
// written: a pupil named twice is refused the second time, with the line that named it first.
std::vector<ImportPreviewLine> PreviewPupilImport(const std::vector<ImportLine> &lines,
                                                  const std::string &dataFolder);

// Imports the lines into the folder: creates the pupil of each line that can be, line by line,
// and says what became of each; an identifier repeated in the list is refused as in the
// preview.
std::vector<ImportPreviewLine> ImportPupils(const std::vector<ImportLine> &lines,
                                            const std::string &dataFolder);

// The refusal of an identifier that an earlier line of the list gave.
std::string RepeatedIdText(const std::string &id, size_t firstLine);

#endif

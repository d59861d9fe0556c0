// What the teacher reads of a class import, in the tool and in the window alike: the counts of
// pupils created and lines refused, the sentence that says them, and the result of each line.
#ifndef ZOLTE_TEACHING_IMPORTSUMMARY_H
#define ZOLTE_TEACHING_IMPORTSUMMARY_H

#include "PupilImport.h"

#include <cstddef>
#include <string>
#include <vector>

namespace zolte::teaching {

struct ImportCounts {
    size_t created = 0; // or to create, in a preview
    size_t refused = 0;
};

ImportCounts CountImport(const std::vector<ImportPreviewLine> &lines);

// Before the import: "2 élèves à créer, 1 ligne refusée. Rien n'est encore écrit."
std::string ImportPreviewText(const ImportCounts &counts);
// After it: "2 élèves créés, 1 ligne refusée."
std::string ImportDoneText(const ImportCounts &counts);

enum class ImportStage { Preview, Done };

// What became, or will become, of one line: "sera créé" or "créé" with its notes, or
// "refusée : " and why.
std::string ImportLineText(const ImportPreviewLine &line, ImportStage stage);

} // namespace zolte::teaching

#endif

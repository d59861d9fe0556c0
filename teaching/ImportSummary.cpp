/*
 * Turns the lines of an import into counts and French sentences; the same counts serve before and
 * after the import, only the wording changes.
 */
#include "ImportSummary.h"

#include "CountText.h"

namespace zolte::teaching {
namespace {

std::string RefusedText(size_t refused) {
    return CountText(refused, "ligne refusée", "lignes refusées");
}

} // namespace

ImportCounts CountImport(const std::vector<ImportPreviewLine> &lines) {
    ImportCounts counts;
    for (const ImportPreviewLine &line : lines) {
        // The conditional yields the counter itself, not a copy, so each line raises exactly one
        // of the two.
        ++(line.created ? counts.created : counts.refused);
    }
    return counts;
}

std::string ImportPreviewText(const ImportCounts &counts) {
    return CountText(counts.created, "élève à créer", "élèves à créer") + ", " +
           RefusedText(counts.refused) + ". Rien n'est encore écrit.";
}

std::string ImportDoneText(const ImportCounts &counts) {
    return CountText(counts.created, "élève créé", "élèves créés") + ", " +
           RefusedText(counts.refused) + ".";
}

std::string ImportLineText(const ImportPreviewLine &line, ImportStage stage) {
    // A refusal wins over everything else: the stage no longer matters and the notes of that line
    // are not shown.
    if (!line.refusal.empty()) {
        return "refusée : " + line.refusal;
    }
    std::string text = stage == ImportStage::Preview ? "sera créé" : "créé";
    for (const std::string &note : line.notes) {
        text += " ; remarque : " + note;
    }
    return text;
}

} // namespace zolte::teaching

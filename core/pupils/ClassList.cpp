/*
 * Builds the list of pupils from the score files, reading each header for the names, and filters
 * it by typed text; sorting and searching both compare FoldedText forms, so they treat case and
 * accents alike.
 */
#include "ClassList.h"

#include "FoldedText.h"
#include "PupilId.h"

#include <algorithm>

namespace zolte {
std::vector<ClassPupil> OfferedPupils(const ScoreFiles &scoreFiles) {
    std::vector<ClassPupil> pupils;
    const std::string &folder = scoreFiles.DataFolder();
    // An empty data folder name means the current folder; a listing that fails counts as no files.
    for (std::string &id :
         ScoreFileIdsIn(folder.empty() ? "." : folder).value_or(std::vector<std::string>{})) {
        PupilHeader header;
        // The identifier is checked before it is used to reach a file.
        if (!CheckPupilId(id).Ok() || !scoreFiles.PupilFileExists(id) ||
            !scoreFiles.ReadPupilHeader(id, header).ok) {
            continue;
        }
        pupils.push_back({std::move(id), header.name1 + ' ' + header.name2});
    }
    std::sort(pupils.begin(), pupils.end(), [](const ClassPupil &a, const ClassPupil &b) {
        const std::string foldedA = FoldedText(a.name);
        const std::string foldedB = FoldedText(b.name);
        // Equal folded names fall back on the identifier, which keeps the order of namesakes
        // stable.
        return foldedA != foldedB ? foldedA < foldedB : a.id < b.id;
    });
    return pupils;
}

bool NameMatches(const ClassPupil &pupil, std::string_view typed) {
    return FoldedText(pupil.name).find(FoldedText(typed)) != std::string::npos;
}

} // namespace zolte

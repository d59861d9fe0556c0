/*
 * Reads a whole data folder into one value, from which the tables of pupils and results are then
 * built without reading the files again. They show the folder as it was at the last Read or
 * Refresh.
 */
#include "TeacherFolder.h"

#include "FileProblem.h"
#include "PupilId.h"

#include <algorithm>

namespace zolte::teaching {

TeacherFolder TeacherFolder::Read(const std::string &dataFolder) {
    TeacherFolder folder;
    folder.path_ = dataFolder;
    const std::optional<std::vector<std::string>> ids = zolte::ScoreFileIdsIn(dataFolder);
    // Sets a folder that could not be listed apart from one without pupils, as both leave pupils_
    // empty.
    folder.listed_ = ids.has_value();
    if (ids) {
        folder.pupils_.reserve(ids->size());
        for (const std::string &id : *ids) {
            folder.pupils_.push_back(ReadPupilResults(dataFolder, id));
        }
    }
    return folder;
}

// Read builds a complete new value before the assignment, so path_ stays valid while it is in use.
// Pointers got earlier from FindPupil must not be used afterwards.
void TeacherFolder::Refresh() {
    *this = Read(path_);
}

const PupilResults *TeacherFolder::FindPupil(const std::string &id) const {
    // The binary search relies on pupils_ being in byte order of id, the order in which Read
    // received the identifiers. It may stop at the next greater one, hence the equality test
    // below.
    const auto found = std::lower_bound(
        pupils_.begin(), pupils_.end(), id,
        [](const PupilResults &pupil, const std::string &wanted) { return pupil.id < wanted; });
    return found != pupils_.end() && found->id == id ? &*found : nullptr;
}

std::vector<PupilSummary> TeacherFolder::Summaries() const {
    std::vector<PupilSummary> summaries;
    summaries.reserve(pupils_.size());
    for (const PupilResults &pupil : pupils_) {
        // A pupil whose score file could not be read has no row here, but Problems still goes
        // through that pupil.
        if (pupil.scoreFileRead) {
            summaries.push_back(SummaryOf(pupil));
        }
    }
    return summaries;
}

std::vector<ResultRow> TeacherFolder::Results() const {
    std::vector<ResultRow> rows;
    for (const PupilResults &pupil : pupils_) {
        if (pupil.scoreFileRead) {
            std::vector<ResultRow> ofPupil = ResultRows(pupil);
            std::move(ofPupil.begin(), ofPupil.end(), std::back_inserter(rows));
        }
    }
    return rows;
}

std::vector<std::string> TeacherFolder::Problems() const {
    std::vector<std::string> problems;
    if (!listed_) {
        problems.push_back(UnlistedFolderText(path_));
    }
    for (const PupilResults &pupil : pupils_) {
        problems.insert(problems.end(), pupil.scoreFileProblems.begin(),
                        pupil.scoreFileProblems.end());
        problems.insert(problems.end(), pupil.journalProblems.begin(), pupil.journalProblems.end());
    }
    return problems;
}

std::string UnlistedFolderText(const std::string &dataFolder) {
    return "impossible de lire le dossier des élèves " + dataFolder + " : " +
           CannotListReason(dataFolder);
}

} // namespace zolte::teaching

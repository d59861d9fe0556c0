// The data folder as the teacher's tools see it: every pupil with the header and the damage of
// the score file, its records and what its journal tells of them, read in one pass over the
// folder. A value: it is read where reading may wait (a locked file, a slow share), then handed
// to whoever shows it, and read again on demand.
#ifndef ZOLTE_TEACHING_TEACHERFOLDER_H
#define ZOLTE_TEACHING_TEACHERFOLDER_H

#include "PupilResults.h"
#include "PupilSummary.h"
#include "ResultsTable.h"

#include <string>
#include <vector>

namespace zolte::teaching {

class TeacherFolder {
  public:
    TeacherFolder() = default;

    // Reads the folder (ending with '/'): its pupils in byte order of their identifiers.
    static TeacherFolder Read(const std::string &dataFolder);
    // Reads the same folder again.
    void Refresh();

    const std::string &Path() const { return path_; }
    // False when the folder itself could not be listed; it then has no pupil.
    bool Listed() const { return listed_; }
    // Every score file's pupil, readable or not.
    const std::vector<PupilResults> &Pupils() const { return pupils_; }
    // The pupil of an identifier as the folder names it; null when there is none.
    const PupilResults *FindPupil(const std::string &id) const;

    // One row a pupil, for the pupils of a readable score file.
    std::vector<PupilSummary> Summaries() const;
    // The results table's rows, pupil after pupil, for the pupils of a readable score file.
    std::vector<ResultRow> Results() const;
    // What is wrong in the folder, in French, pupil after pupil: an unreadable or damaged
    // score file, then an unreadable or damaged journal.
    std::vector<std::string> Problems() const;

  private:
    std::string path_;
    bool listed_ = false;
    std::vector<PupilResults> pupils_;
};

// Why the folder could not be listed, in French.
std::string UnlistedFolderText(const std::string &dataFolder);

} // namespace zolte::teaching

#endif

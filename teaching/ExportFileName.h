// Where the window offers to export the results: beside the data folder (in its parent, where
// the installation lives and where a colleague looks), or in the teacher's documents when that
// parent cannot be written; never inside the data folder, which holds only the pupils' files.
#ifndef ZOLTE_TEACHING_EXPORTFILENAME_H
#define ZOLTE_TEACHING_EXPORTFILENAME_H

#include <string>

namespace zolte::teaching {

// "resultats-2026-12-10.csv" for the day given as "2026-12-10".
std::string ExportFileName(const std::string &day);

// The suggested path: the data folder's parent (dataFolder ends with '/') when it is a folder
// this process may write in, else the documents folder, else the data folder's parent all the
// same, which the dialog lets the teacher change.
std::string SuggestedExportPath(const std::string &dataFolder, const std::string &documentsFolder,
                                const std::string &day);

} // namespace zolte::teaching

#endif

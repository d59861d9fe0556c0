// Why a file cannot be read or written, or a folder listed, in French, for the end of an
// "impossible de lire ..." message: looked for once the operation failed, on the path itself
// and the folders that lead to it.
#ifndef ZOLTE_TEACHING_FILEPROBLEM_H
#define ZOLTE_TEACHING_FILEPROBLEM_H

#include <string>

namespace zolte::teaching {

// The reason of a system error number: "le fichier n'existe pas", "accès refusé"...
std::string ReasonOfError(int error, bool folder);

// Why the file cannot be read: missing, a folder, not allowed, locked...
std::string CannotReadReason(const std::string &path);
// Why the folder cannot be listed.
std::string CannotListReason(const std::string &path);
// Why a file cannot be written at the path: its folder missing or not a folder, not allowed...
std::string CannotWriteReason(const std::string &path);

// Whether a file that exists cannot be replaced by its user: no write permission for anyone (an
// installed sample, a file made read-only), or the system refuses the writing.
bool IsReadOnlyFile(const std::string &path);

} // namespace zolte::teaching

#endif

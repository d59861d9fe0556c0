// The problem bank installed with the program: a folder per school level (CE1, CE2 ...) of
// problem files, read-only, from which pupils pick a file and teachers copy one to adapt it.
#ifndef ZOLTE_PROBLEMBANK_H
#define ZOLTE_PROBLEMBANK_H

#include <string>
#include <vector>

namespace zolte {

// The bank's folder name, in an installation's shared data folder or beside the program.
inline constexpr const char *kProblemBankFolder = "problemes";

// The places of the bank, in the order in which they are tried: beside the program (the sample
// installation, or an installation in one folder), then the installation's shared data folder
// (share/zolte beside the program's bin folder). A program path without folder gives none.
std::vector<std::string> ProblemBankPlaces(const std::string &programPath);

// The first place that is a folder, without its final '/'; empty when none is.
std::string LocateProblemBank(const std::vector<std::string> &places);

// The level folders of a bank (full paths), in school order: CP, CE1, CE2, CM1, CM2, 6e, then
// any other folder by name. Hidden folders and files are left out; empty when the bank cannot
// be read.
std::vector<std::string> ProblemBankLevels(const std::string &bankFolder);

// The problem files (names ending in ".dat", any case) of a level folder, by name.
std::vector<std::string> ProblemBankFiles(const std::string &levelFolder);

} // namespace zolte

#endif

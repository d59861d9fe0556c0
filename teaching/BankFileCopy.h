// A file of the problem bank copied into the data folder, where the teacher adapts it: the
// installed bank stays as it was installed, read-only, for every class.
#ifndef ZOLTE_TEACHING_BANKFILECOPY_H
#define ZOLTE_TEACHING_BANKFILECOPY_H

#include <string>

struct BankFileCopy {
    bool ok = false;
    // The data folder already held a file of that name: it was left as it was, and is the
    // teacher's copy to go on adapting.
    bool existed = false;
    std::string path;  // the copy in the data folder, when ok
    std::string error; // in French, when not ok
};

// Copies the bank file into the data folder (ending in '/') under its own name, never half
// written. A file of that name already in the data folder is kept whole and named instead.
BankFileCopy CopyBankFile(const std::string &bankFile, const std::string &dataFolder);

#endif

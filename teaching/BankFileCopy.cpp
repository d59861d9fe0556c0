/*
 * Copies a bank file into the data folder through the checked reading and the atomic save, unless
 * its name is taken there.
 */
#include "BankFileCopy.h"

#include "AtomicFileSave.h"
#include "TextReading.h"

#include <filesystem>
#include <system_error>

BankFileCopy CopyBankFile(const std::string &bankFile, const std::string &dataFolder) {
    BankFileCopy copy;
    copy.path = dataFolder + std::filesystem::path(bankFile).filename().string();
    std::error_code error;
    // The link itself is looked at, so even one that leads nowhere counts as a taken name.
    if (std::filesystem::exists(std::filesystem::symlink_status(copy.path, error))) {
        copy.ok = true;
        copy.existed = true;
        return copy;
    }
    const EditedFileReading read = ReadFileToEdit(bankFile, zolte::kMaxProblemFileSize);
    if (!read.ok) {
        copy.error = read.error;
        return copy;
    }
    const SaveResult saved = SaveFileAtomically(copy.path, read.version.bytes);
    copy.ok = saved.ok;
    copy.error = saved.error;
    return copy;
}

// A bank file copied into the data folder for the teacher to adapt: the copy is whole and
// writable, the read-only bank file stays as it was, and a copy already made is never
// overwritten.
#include "BankFileCopy.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>

namespace {

namespace fs = std::filesystem;
using zolte::test::ReadBytes;
using zolte::test::TempFolder;

const std::string kBankBytes = "' Niveau : CE1\n#Les billes\n12 billes\nNina a 12 billes.\n";

struct CopyCase {
    const char *name;
    const char *existingCopy; // the data folder's file of that name before the copy, or none
    bool bankFileMissing;
    bool dataFolderMissing;
    bool ok;
    bool existed;
    const char *copyAfter; // the data folder's file after the copy, or none
};

void PrintTo(const CopyCase &row, std::ostream *out) {
    *out << row.name;
}

class BankFileCopyTest : public testing::TestWithParam<CopyCase> {};

TEST_P(BankFileCopyTest, CopiesIntoTheDataFolder) {
    const CopyCase &row = GetParam();
    const TempFolder folder;
    const std::string bankFile = folder.File("problemes/CE1/ce1-billes.dat");
    if (!row.bankFileMissing) {
        folder.Write("problemes/CE1/ce1-billes.dat", kBankBytes);
        fs::permissions(bankFile,
                        fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    }
    const std::string dataFolder = folder.File(row.dataFolderMissing ? "absent" : "Exer6") + "/";
    if (!row.dataFolderMissing) {
        fs::create_directories(dataFolder);
    }
    if (row.existingCopy != nullptr) {
        folder.Write("Exer6/ce1-billes.dat", row.existingCopy);
    }

    const BankFileCopy copy = CopyBankFile(bankFile, dataFolder);

    EXPECT_EQ(copy.ok, row.ok) << copy.error;
    EXPECT_EQ(copy.existed, row.existed);
    EXPECT_EQ(copy.error.empty(), row.ok) << copy.error;
    const std::string copyPath = dataFolder + "ce1-billes.dat";
    if (row.ok) {
        EXPECT_EQ(copy.path, copyPath);
    }
    if (row.copyAfter != nullptr) {
        EXPECT_EQ(ReadBytes(copyPath), row.copyAfter);
        EXPECT_NE(fs::status(copyPath).permissions() & fs::perms::owner_write, fs::perms::none);
    } else {
        EXPECT_FALSE(fs::exists(copyPath));
    }
    if (!row.bankFileMissing) {
        EXPECT_EQ(ReadBytes(bankFile), kBankBytes);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Copies, BankFileCopyTest,
    testing::Values(CopyCase{"FreshCopy", nullptr, false, false, true, false, kBankBytes.c_str()},
                    CopyCase{"EarlierCopyKept", "#Adaptée\n13\n", false, false, true, true,
                             "#Adaptée\n13\n"},
                    CopyCase{"MissingBankFile", nullptr, true, false, false, false, nullptr},
                    CopyCase{"MissingDataFolder", nullptr, false, true, false, false, nullptr}),
    [](const auto &paramInfo) { return std::string(paramInfo.param.name); });

} // namespace

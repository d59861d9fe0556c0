// Saving a file atomically, without a window: a save that the disk stops part way leaves the
// old file and its backup whole, and no file of its own.
#include "AtomicFileSave.h"
#include "FolderNames.h"
#include "HostileEntry.h"
#include "ProblemFileText.h"
#include "TempFolder.h"
#include "Utf16Bytes.h"
#include "WriteStep.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using zolte::test::ReadBytes;
using zolte::test::SortedNames;
using zolte::test::TempFolder;

// The step at which KillAt ends the process. A hook receives nothing but the step it is called at,
// so the target goes through this variable. SaveAndDieAt sets it in the child after the fork, and
// the parent's copy keeps this first value.
zolte::WriteStep killStep = zolte::WriteStep::SaveWritten;

// Runs the save in a child process whose files may not grow past limit bytes, as on a full
// disk; returns whether the child's save reported success.
bool SaveWithSizeLimit(const std::string &path, const std::string &bytes, rlim_t limit) {
    // The limit is set in a child because a lowered hard limit cannot be raised again by an
    // ordinary user, and it would then hold for the tests that follow.
    const pid_t child = fork();
    if (child == 0) {
        // By default SIGXFSZ ends the process at the write that crosses the limit. Ignored, it
        // lets that write fail with EFBIG, so the save sees the error and has the chance to tidy
        // up.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit size{limit, limit};
        setrlimit(RLIMIT_FSIZE, &size);
        // The result travels in the exit code. _exit leaves without flushing the output buffers
        // copied from the parent, which exit would print a second time, and keeps the child from
        // going on with the test.
        _exit(SaveFileAtomically(path, bytes).ok ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // WEXITSTATUS means something only after a normal exit; a child ended by a signal gives false.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The new text is 4096 bytes against a limit of 1024, so it cannot be written whole, while the old
// file and its backup are far below the limit. The exact list of names at the end would show a
// temporary file left behind.
TEST(AtomicFileSaveTest, SaveStoppedPartWayLeavesOldFileAndBackupWhole) {
    const TempFolder folder;
    const std::string path = folder.Write("exo.dat", "#Ancien\n1\nTexte\n");
    folder.Write("exo.dat.bak", "#Plus ancien\n");
    EXPECT_FALSE(SaveWithSizeLimit(path, std::string(4096, 'x'), 1024));
    EXPECT_EQ(ReadBytes(path), "#Ancien\n1\nTexte\n");
    EXPECT_EQ(ReadBytes(path + ".bak"), "#Plus ancien\n");
    EXPECT_EQ(SortedNames(folder.Path()), (std::vector<std::string>{"exo.dat", "exo.dat.bak"}));
}

TEST(AtomicFileSaveTest, SaveReplacesAndKeepsThePreviousVersionWithItsMode) {
    const TempFolder folder;
    const std::string path = folder.Write("exo.dat", "ancien");
    // 0640 is neither the 0600 of a file made by mkstemp nor the 0644 usual for a new file, so
    // finding it after the save shows that the mode was carried over.
    ASSERT_EQ(chmod(path.c_str(), 0640), 0);
    const SaveResult saved = SaveFileAtomically(path, "nouveau");
    ASSERT_TRUE(saved.ok) << saved.error;
    EXPECT_EQ(ReadBytes(path), "nouveau");
    EXPECT_EQ(ReadBytes(path + ".bak"), "ancien");
    struct stat status {};
    ASSERT_EQ(stat(path.c_str(), &status), 0);
    // The mask drops the file type bits of st_mode and keeps the permissions with the setuid,
    // setgid and sticky bits.
    EXPECT_EQ(status.st_mode & 07777, 0640u);
    EXPECT_EQ(SortedNames(folder.Path()), (std::vector<std::string>{"exo.dat", "exo.dat.bak"}));
}

// What stands in the place of the file to save, or makes it one that the user may not write.
enum class Hostile { Entry, ReadOnly, AnotherOwner, LinkToDevice };

// One row per obstacle. The reason is the middle of the message, shared by the refusal to open and
// the refusal to save; the test adds the words around it.
struct HostileSaveCase {
    std::string name;
    Hostile kind;
    zolte::test::EntryKind entry; // when kind is Entry
    std::string reason;
    bool readRefused; // the editor refuses to open it too
};

// GoogleTest finds this by the type of its argument and prints the row's name in place of a dump
// of its bytes.
void PrintTo(const HostileSaveCase &row, std::ostream *out) {
    *out << row.name;
}

using zolte::test::EntryKind;

// Rows whose kind is not Entry still have to fill the entry field; the Folder they give is not
// read. In the last two rows the file can be read but not written, so opening succeeds and only
// the save is refused.
const HostileSaveCase kHostileSaveCases[] = {
    {"LinkToFileOutside", Hostile::Entry, EntryKind::LinkToFile,
     "c'est un lien symbolique ; ouvrez le fichier vers lequel il mène", true},
    {"HardLinkToFileOutside", Hostile::Entry, EntryKind::HardLinkToFile,
     "le fichier a d'autres noms (liens physiques), qui changeraient avec lui", true},
    {"LinkToFolder", Hostile::Entry, EntryKind::LinkToFolder,
     "c'est un lien symbolique ; ouvrez le fichier vers lequel il mène", true},
    {"DanglingLink", Hostile::Entry, EntryKind::DanglingLink,
     "c'est un lien symbolique ; ouvrez le fichier vers lequel il mène", true},
    {"Folder", Hostile::Entry, EntryKind::Folder, "c'est un dossier", true},
    {"Fifo", Hostile::Entry, EntryKind::Fifo, "c'est un tube nommé (FIFO)", true},
    {"LinkToDevice", Hostile::LinkToDevice, EntryKind::Folder,
     "c'est un lien symbolique ; ouvrez le fichier vers lequel il mène", true},
    {"ReadOnlyFile", Hostile::ReadOnly, EntryKind::Folder, "le fichier est en lecture seule",
     false},
    {"AnotherUsersFile", Hostile::AnotherOwner, EntryKind::Folder,
     "le fichier appartient à un autre utilisateur, et vous n'avez pas le droit de le modifier",
     false},
};

class HostileSaveTest : public testing::TestWithParam<HostileSaveCase> {};

// The folder to save in, "classe", and the one that links lead to, "ailleurs", are siblings.
// Listing the first shows what the save left beside the path, and the second is checked apart for
// a write that went through a link.
TEST_P(HostileSaveTest, RefusedWithItsReasonAndNothingWritten) {
    const HostileSaveCase &row = GetParam();
    const TempFolder folder;
    const std::string outside = folder.Write("ailleurs/secret.dat", "#Secret\n1\nTexte\n");
    const std::string data = folder.Path() + "classe/";
    std::filesystem::create_directory(data);
    const std::string path = data + "exo.dat";
    switch (row.kind) {
    case Hostile::Entry:
        zolte::test::MakeHostileEntry(row.entry, path, outside, folder.Path() + "ailleurs");
        break;
    case Hostile::LinkToDevice:
        std::filesystem::create_symlink("/dev/zero", path);
        break;
    case Hostile::ReadOnly:
        folder.Write("classe/exo.dat", "#Ancien\n");
        // The mode alone would not stop root from writing. The row has no skip for root, so the
        // refusal is expected there too.
        ASSERT_EQ(chmod(path.c_str(), 0444), 0);
        break;
    case Hostile::AnotherOwner:
        folder.Write("classe/exo.dat", "#Ancien\n");
        // Giving a file away needs root, so for other users the row is skipped, and GTEST_SKIP
        // leaves the test here. When it does run, it runs as root, whom permission bits do not
        // normally stop, and the refusal is still expected.
        if (geteuid() != 0) {
            GTEST_SKIP() << "only the administrator can give a file to another user";
        }
        ASSERT_EQ(chown(path.c_str(), 12345, 12345), 0);
        // Others may read with 0644 but not write, which fits the row's readRefused being false.
        ASSERT_EQ(chmod(path.c_str(), 0644), 0);
        break;
    }
    const std::vector<std::string> before = SortedNames(data);
    // Only these two kinds leave an ordinary file at the path. ReadBytes on the others could hang:
    // opening a FIFO waits for a writer, and /dev/zero has no end.
    const bool ordinaryFile = row.kind == Hostile::ReadOnly || row.kind == Hostile::AnotherOwner;
    const std::string bytesBefore = ordinaryFile ? ReadBytes(path) : std::string();

    const EditedFileReading read = ReadFileToEdit(path, 1 << 20);
    const SaveResult saved = SaveFileAtomically(path, "#Nouveau\n1\nTexte\n");

    EXPECT_EQ(read.ok, !row.readRefused) << read.error;
    if (row.readRefused) {
        EXPECT_EQ(read.error, "impossible d'ouvrir " + path + " : " + row.reason);
    }
    EXPECT_FALSE(saved.ok);
    EXPECT_EQ(saved.error, "impossible d'enregistrer " + path + " : " + row.reason +
                               " ; le fichier reste tel qu'il était");
    // The same names as before means neither a ".bak" nor a temporary file was added, and the
    // entry itself is still there.
    EXPECT_EQ(SortedNames(data), before);
    EXPECT_EQ(ReadBytes(outside), "#Secret\n1\nTexte\n");
    // A save that followed the link would put its backup beside the target, out of sight of the
    // list above.
    EXPECT_FALSE(std::filesystem::exists(folder.Path() + "ailleurs/secret.dat.bak"));
    if (ordinaryFile) {
        EXPECT_EQ(ReadBytes(path), bytesBefore);
    }
}

// The row's name ends the test's name, as in
// "Rows/HostileSaveTest.RefusedWithItsReasonAndNothingWritten/Fifo", so names must be unique and
// made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Rows, HostileSaveTest, testing::ValuesIn(kHostileSaveCases),
                         [](const auto &paramInfo) { return paramInfo.param.name; });

// A colleague saves the same file between the editor's reading and its save: the save with the
// version read is refused, and nothing is written; a save told to replace keeps theirs in the
// ".bak".
struct ChangeCase {
    std::string name;
    // The file's contents after their save; empty means that they removed it.
    std::string theirs;
    bool sameTime; // their save keeps the modification time, so that only the bytes differ
};

void PrintTo(const ChangeCase &row, std::ostream *out) {
    *out << row.name;
}

// In SameSizeAndTime, 12 becomes 13: both versions are 17 bytes long and the time is put back, so
// neither size nor modification time gives the change away.
const ChangeCase kChangeCases[] = {
    {"LongerText", "#Ancien\n12\nTexte changé\n", false},
    {"SameSizeAndTime", "#Ancien\n13\nTexte\n", true},
    {"Removed", "", false},
};

class ChangedOnDiskTest : public testing::TestWithParam<ChangeCase> {};

TEST_P(ChangedOnDiskTest, SaveOfTheVersionReadIsRefusedThenReplaces) {
    const ChangeCase &row = GetParam();
    const TempFolder folder;
    const std::string path = folder.Write("exo.dat", "#Ancien\n12\nTexte\n");
    const EditedFileReading read = ReadFileToEdit(path, 1 << 20);
    ASSERT_TRUE(read.ok) << read.error;
    if (row.theirs.empty()) {
        ASSERT_EQ(unlink(path.c_str()), 0);
    } else {
        folder.Write("exo.dat", row.theirs);
    }
    if (row.sameTime) {
        // The first entry is the access time and the second the modification time. Taking the
        // timespec that was read keeps the nanoseconds, without which the times would differ.
        const timespec times[2] = {read.version.modified, read.version.modified};
        ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
    }

    const SaveResult refused = SaveFileAtomically(path, "#Mien\n1\nTexte\n", read.version);
    EXPECT_FALSE(refused.ok);
    EXPECT_TRUE(refused.changedOnDisk);
    // In the Removed row ReadBytes gives an empty string for the absent file, which equals the
    // empty theirs, so one check serves all the rows.
    EXPECT_EQ(ReadBytes(path), row.theirs);
    EXPECT_FALSE(std::filesystem::exists(path + ".bak"));

    // With no version given, nothing is compared and the save goes ahead. In the Removed row it
    // makes the file anew, and with no previous version there is no ".bak".
    const SaveResult replaced = SaveFileAtomically(path, "#Mien\n1\nTexte\n");
    ASSERT_TRUE(replaced.ok) << replaced.error;
    EXPECT_EQ(ReadBytes(path), "#Mien\n1\nTexte\n");
    EXPECT_EQ(std::filesystem::exists(path + ".bak"), !row.theirs.empty());
    if (!row.theirs.empty()) {
        EXPECT_EQ(ReadBytes(path + ".bak"), row.theirs);
    }
    // The version saved is the one on disk now: saving it again is no change.
    EXPECT_TRUE(SaveFileAtomically(path, "#Mien\n2\nTexte\n", replaced.saved).ok);
}

INSTANTIATE_TEST_SUITE_P(Rows, ChangedOnDiskTest, testing::ValuesIn(kChangeCases),
                         [](const auto &paramInfo) { return paramInfo.param.name; });

// The file that ColleagueSavesAt replaces. It must be set before the save runs, since the hook is
// told only the step.
std::string colleaguesPath;

// A colleague's save, as an editor makes it: a new file renamed over the old one.
void ColleagueSavesAt(zolte::WriteStep step) {
    if (step == zolte::WriteStep::SaveWritten) {
        const std::string theirs = colleaguesPath + ".collegue";
        // The unnamed stream is destroyed at the end of this statement, so the text is flushed and
        // the file closed before it is renamed.
        std::ofstream(theirs, std::ios::binary) << "#Leur version\n";
        std::filesystem::rename(theirs, colleaguesPath);
    }
}

// The colleague saves in the instant between the comparison and the renaming: still refused.
TEST(ChangedOnDiskTest, SaveOfAColleagueDuringTheSaveIsNotReplaced) {
    const TempFolder folder;
    const std::string path = folder.Write("exo.dat", "#Ancien\n");
    const EditedFileReading read = ReadFileToEdit(path, 1 << 20);
    ASSERT_TRUE(read.ok) << read.error;
    colleaguesPath = path;
    zolte::SetWriteStepHook(ColleagueSavesAt);
    const SaveResult saved = SaveFileAtomically(path, "#Mien\n", read.version);
    // The hook is shared by the whole program. It is removed before the checks so that no later
    // save in this process calls it.
    zolte::SetWriteStepHook(nullptr);

    EXPECT_TRUE(saved.changedOnDisk);
    EXPECT_EQ(ReadBytes(path), "#Leur version\n");
    // One name alone means that the refused save left no temporary file and no ".bak" of the
    // colleague's version.
    EXPECT_EQ(SortedNames(folder.Path()), std::vector<std::string>{"exo.dat"});
}

// SIGKILL cannot be caught, so no destructor or cleanup runs after it: what is in the folder at
// that instant stays there.
void KillAt(zolte::WriteStep step) {
    if (step == killStep) {
        raise(SIGKILL);
    }
}

// Runs the save in a child process that kills itself at the step; true when it died there.
bool SaveAndDieAt(const std::string &path, zolte::WriteStep step) {
    const pid_t child = fork();
    if (child == 0) {
        // The step and the hook are set after the fork, in the child's memory only, so the parent
        // has nothing to restore.
        killStep = step;
        zolte::SetWriteStepHook(KillAt);
        SaveFileAtomically(path, "#Nouveau\n1\nTexte\n");
        // Reached only if the save never came to the step; the normal exit then makes the function
        // return false and the caller's assertion fail.
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

// A killed process cannot delete anything, so a folder holding only "exo.dat" means that the new
// text, though already written, had no name there yet.
TEST(KilledSaveTest, LeavesNothingWhenKilledBeforeItsFileIsNamed) {
    const TempFolder folder;
    const std::string path = folder.Write("exo.dat", "#Ancien\n");
    ASSERT_TRUE(SaveAndDieAt(path, zolte::WriteStep::SaveWritten));
    EXPECT_EQ(ReadBytes(path), "#Ancien\n");
    EXPECT_EQ(SortedNames(folder.Path()), std::vector<std::string>{"exo.dat"});
}

// Killed in the instant between its temporary name and the file's, a save leaves its
// temporary file; the next save to the folder removes it once it is a day old, not before.
TEST(KilledSaveTest, TemporaryLeftBehindIsRemovedByALaterSaveAfterADay) {
    const TempFolder folder;
    const std::string path = folder.Write("exo.dat", "#Ancien\n");
    folder.Write("autre.dat", "#Autre\n");
    ASSERT_TRUE(SaveAndDieAt(path, zolte::WriteStep::SaveNamed));
    std::vector<std::string> left;
    for (const std::string &name : SortedNames(folder.Path())) {
        if (IsSaveTemporaryName(name)) {
            left.push_back(name);
        }
    }
    // With an empty list the loops below would check nothing and the test would pass without
    // testing the removal.
    ASSERT_FALSE(left.empty());
    // Stands for a save still going on. It is written after the list was made, so it keeps its
    // fresh time, and it must survive although it bears the name of the very file saved next.
    const std::string young = folder.Write(".autre.dat.enregistrement-abc123", "en cours");
    // Twice the age limit, so that the time the test itself takes cannot matter.
    const timespec old[2] = {{time(nullptr) - 2 * kStaleTemporaryAge, 0},
                             {time(nullptr) - 2 * kStaleTemporaryAge, 0}};
    for (const std::string &name : left) {
        ASSERT_EQ(utimensat(AT_FDCWD, folder.File(name).c_str(), old, 0), 0);
    }

    // The save is of another file than the one whose save was killed: the cleaning covers the
    // folder, not just leftovers of the same name.
    ASSERT_TRUE(SaveFileAtomically(folder.File("autre.dat"), "#Autre\n2\n").ok);

    for (const std::string &name : left) {
        EXPECT_FALSE(std::filesystem::exists(folder.File(name))) << name;
    }
    EXPECT_TRUE(std::filesystem::exists(young));
}

// The bytes are the file as it is on disk; utf8 is the text expected once decoded, with "\n" for
// every line end and no byte order mark.
struct TextCase {
    const char *name;
    std::string bytes;
    zolte::TextEncoding encoding;
    std::string utf8;
    friend void PrintTo(const TextCase &row, std::ostream *os) { *os << row.name; }
};

// Plain ASCII reads the same in several of these encodings; the lone CR row fixes that it is
// reported as code page 850.
const TextCase kTextCases[] = {
    {"CodePage850WithCrLf", "#Th\x8Ame\r\n\x82t\x82\r\n", zolte::TextEncoding::CodePage850,
     "#Th\xC3\xA8me\n\xC3\xA9t\xC3\xA9\n"},
    {"Utf8WithLf", "#Th\xC3\xA8me\n1\n", zolte::TextEncoding::Utf8, "#Th\xC3\xA8me\n1\n"},
    {"Utf8WithByteOrderMark", "\xEF\xBB\xBF#\xC3\xA9\r\n", zolte::TextEncoding::Utf8,
     "#\xC3\xA9\n"},
    {"AsciiWithLoneCr", "#A\r1\r", zolte::TextEncoding::CodePage850, "#A\n1\n"},
    {"Windows1252WithCrLf", "#Th\xE8me\r\n\xE9t\xE9 \x80\r\n", zolte::TextEncoding::Windows1252,
     "#Th\xC3\xA8me\n\xC3\xA9t\xC3\xA9 \xE2\x82\xAC\n"},
    {"Utf16LittleEndian", zolte::test::Utf16(u"#Th\u00E8me\r\n12\r\n", true),
     zolte::TextEncoding::Utf16LittleEndian, "#Th\xC3\xA8me\n12\n"},
    {"Utf16BigEndian", zolte::test::Utf16(u"#\u20AC\n1\n", false),
     zolte::TextEncoding::Utf16BigEndian, "#\xE2\x82\xAC\n1\n"},
};

class ProblemFileTextTest : public testing::TestWithParam<TextCase> {};

// The expected utf8 has lost the kind of line end and the mark, so the decoded text must remember
// them apart for the encoding to give "\r\n", "\r" or the mark back.
TEST_P(ProblemFileTextTest, ReadAndWrittenBackByteForByte) {
    const ProblemFileText text = DecodeProblemFile(GetParam().bytes);
    EXPECT_EQ(text.encoding, GetParam().encoding);
    EXPECT_EQ(text.utf8, GetParam().utf8);
    EXPECT_EQ(EncodeProblemFile(text), GetParam().bytes);
}

INSTANTIATE_TEST_SUITE_P(Files, ProblemFileTextTest, testing::ValuesIn(kTextCases),
                         [](const auto &row) { return std::string(row.param.name); });

TEST(ProblemFileTextTest, CodePage850RefusesWhatItCannotHoldOrWhatWouldReadAsUtf8) {
    ProblemFileText text;
    text.encoding = zolte::TextEncoding::CodePage850;
    // The euro sign has no place in code page 850, so the encoding gives no bytes at all rather
    // than a substitute.
    text.utf8 = "3 \xE2\x82\xAC";
    EXPECT_FALSE(EncodeProblemFile(text));
    // "Ã" then "é" in code page 850 are the bytes C7 82, a valid UTF-8 sequence.
    text.utf8 = "\xC3\x83\xC3\xA9";
    EXPECT_FALSE(EncodeProblemFile(text));
    // "été" becomes 82 74 82. A UTF-8 sequence cannot start with 82, so these bytes cannot be
    // taken for UTF-8 and are accepted.
    text.utf8 = "\xC3\xA9t\xC3\xA9";
    EXPECT_EQ(EncodeProblemFile(text), "\x82t\x82");
}

TEST(ProblemFileTextTest, Windows1252RefusesWhatItCannotHoldOrWhatWouldReadAsCodePage850) {
    ProblemFileText text;
    text.encoding = zolte::TextEncoding::Windows1252;
    // Code page 850 has this character and Windows-1252 does not, so the refusal depends on the
    // encoding set in the text.
    text.utf8 = "\xE2\x95\x94"; // a frame's corner
    EXPECT_FALSE(EncodeProblemFile(text));
    // "a…b" is the bytes 61 85 62, which the player reads as "aàb" in code page 850.
    text.utf8 = "a\xE2\x80\xA6"
                "b";
    EXPECT_FALSE(EncodeProblemFile(text));
    text.utf8 = "\xC3\xA9t\xC3\xA9";
    EXPECT_EQ(EncodeProblemFile(text), "\xE9t\xE9");
    // ASCII has the same bytes in both code pages, so reading it as code page 850 changes nothing
    // and it is accepted.
    text.utf8 = "12 billes";
    EXPECT_EQ(EncodeProblemFile(text), "12 billes");
}

} // namespace

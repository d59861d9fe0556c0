// Saving a file atomically, without a window: a save that the disk stops part way leaves the
// old file and its backup whole, and no file of its own.
#include "AtomicFileSave.h"
#include "ProblemFileText.h"
#include "TempFolder.h"
#include "Utf16Bytes.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using zolte::test::ReadBytes;
using zolte::test::TempFolder;

// Directory order is unspecified, so the names are sorted before they are compared. Listing the
// whole folder is what reveals a temporary file left behind.
std::vector<std::string> Names(const std::string &folder) {
    std::vector<std::string> names;
    for (const auto &entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

// Runs the save in a child process whose files may not grow past limit bytes, as on a full
// disk; returns whether the child's save reported success.
bool SaveWithSizeLimit(const std::string &path, const std::string &bytes, rlim_t limit) {
    // The limit is set in a child because a lowered hard limit cannot be raised again without
    // privileges, and it would hold for every later test in this process.
    const pid_t child = fork();
    if (child == 0) {
        // By default SIGXFSZ kills the process. Ignored, it lets the write fail with an error, so
        // the save can go through its own failure path and clean up.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit size{limit, limit};
        setrlimit(RLIMIT_FSIZE, &size);
        // The result travels back as the exit status. _exit keeps the child from running the exit
        // handlers, or flushing the buffers, of the copied test program.
        _exit(SaveFileAtomically(path, bytes).ok ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // A child killed by a signal counts as a failed save too.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST(AtomicFileSaveTest, SaveStoppedPartWayLeavesOldFileAndBackupWhole) {
    const TempFolder folder;
    const std::string path = folder.Write("exo.dat", "#Ancien\n1\nTexte\n");
    folder.Write("exo.dat.bak", "#Plus ancien\n");
    // 4096 bytes against a limit of 1024: the new content fails part way, while the old file and
    // its backup are small enough to be copied under the limit.
    EXPECT_FALSE(SaveWithSizeLimit(path, std::string(4096, 'x'), 1024));
    EXPECT_EQ(ReadBytes(path), "#Ancien\n1\nTexte\n");
    EXPECT_EQ(ReadBytes(path + ".bak"), "#Plus ancien\n");
    EXPECT_EQ(Names(folder.Path()), (std::vector<std::string>{"exo.dat", "exo.dat.bak"}));
}

// 0640 is set explicitly because a newly created file usually gets another mode; a save that did
// not carry the mode over would show.
TEST(AtomicFileSaveTest, SaveReplacesAndKeepsThePreviousVersionWithItsMode) {
    const TempFolder folder;
    const std::string path = folder.Write("exo.dat", "ancien");
    ASSERT_EQ(chmod(path.c_str(), 0640), 0);
    const SaveResult saved = SaveFileAtomically(path, "nouveau");
    ASSERT_TRUE(saved.ok) << saved.error;
    EXPECT_EQ(ReadBytes(path), "nouveau");
    EXPECT_EQ(ReadBytes(path + ".bak"), "ancien");
    struct stat status {};
    ASSERT_EQ(stat(path.c_str(), &status), 0);
    // The mask drops the file type and keeps the permission bits with setuid, setgid and sticky,
    // so an unwanted special bit would fail the check too.
    EXPECT_EQ(status.st_mode & 07777, 0640u);
    EXPECT_EQ(Names(folder.Path()), (std::vector<std::string>{"exo.dat", "exo.dat.bak"}));
}

// Renaming a new file onto the link's own path would replace the link and leave its target old.
// The link must survive, and the backup must stand beside the target, not beside the link.
TEST(AtomicFileSaveTest, LinkIsFollowedToItsFile) {
    const TempFolder folder;
    const std::string target = folder.Write("vrai.dat", "ancien");
    std::filesystem::create_symlink(target, folder.File("lien.dat"));
    ASSERT_TRUE(SaveFileAtomically(folder.File("lien.dat"), "nouveau").ok);
    EXPECT_TRUE(std::filesystem::is_symlink(folder.File("lien.dat")));
    EXPECT_EQ(ReadBytes(target), "nouveau");
    EXPECT_EQ(ReadBytes(target + ".bak"), "ancien");
}

// One file as bytes on disk, with the encoding and the text expected from it. The text has UTF-8
// letters and plain line feeds whatever the file used.
struct TextCase {
    const char *name;
    std::string bytes;
    zolte::TextEncoding encoding;
    std::string utf8;
    friend void PrintTo(const TextCase &row, std::ostream *os) { *os << row.name; }
};

// The same è is 8A in code page 850, E8 in Windows-1252 and C3 A8 in UTF-8. Plain ASCII is the
// same in all three and is expected as code page 850. The rows also vary the line ends and the
// byte order mark, which do not appear in the decoded text.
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

TEST_P(ProblemFileTextTest, ReadAndWrittenBackByteForByte) {
    const ProblemFileText text = DecodeProblemFile(GetParam().bytes);
    EXPECT_EQ(text.encoding, GetParam().encoding);
    EXPECT_EQ(text.utf8, GetParam().utf8);
    // Since utf8 holds neither the original line ends nor the mark, this passes only if the
    // decoded value carries them separately and the encoder puts them back.
    EXPECT_EQ(EncodeProblemFile(text), GetParam().bytes);
}

INSTANTIATE_TEST_SUITE_P(Files, ProblemFileTextTest, testing::ValuesIn(kTextCases),
                         [](const auto &row) { return std::string(row.param.name); });

TEST(ProblemFileTextTest, CodePage850RefusesWhatItCannotHoldOrWhatWouldReadAsUtf8) {
    ProblemFileText text;
    text.encoding = zolte::TextEncoding::CodePage850;
    // The euro sign has no place in this code page, so the encoder gives no result rather than a
    // substitute character.
    text.utf8 = "3 \xE2\x82\xAC";
    EXPECT_FALSE(EncodeProblemFile(text));
    // "Ã" then "é" in code page 850 are the bytes C7 82, a valid UTF-8 sequence.
    text.utf8 = "\xC3\x83\xC3\xA9";
    EXPECT_FALSE(EncodeProblemFile(text));
    // Here é becomes 82, which in UTF-8 cannot begin a character. The bytes 82 74 82 are thus not
    // valid UTF-8, and the text is accepted.
    text.utf8 = "\xC3\xA9t\xC3\xA9";
    EXPECT_EQ(EncodeProblemFile(text), "\x82t\x82");
}

TEST(ProblemFileTextTest, Windows1252RefusesWhatItCannotHoldOrWhatWouldReadAsCodePage850) {
    ProblemFileText text;
    text.encoding = zolte::TextEncoding::Windows1252;
    // Code page 850 has this character but Windows-1252 does not, so the refusal depends on the
    // encoding chosen.
    text.utf8 = "\xE2\x95\x94"; // a frame's corner
    EXPECT_FALSE(EncodeProblemFile(text));
    // "a…b" is the bytes 61 85 62, which the player reads as "aàb" in code page 850.
    text.utf8 = "a\xE2\x80\xA6"
                "b";
    // The literal above is in two pieces because b is a hexadecimal digit: written together, it
    // would be taken as part of the escape \xA6.
    EXPECT_FALSE(EncodeProblemFile(text));
    text.utf8 = "\xC3\xA9t\xC3\xA9";
    EXPECT_EQ(EncodeProblemFile(text), "\xE9t\xE9");
    // ASCII text has the same bytes in both encodings, so reading it as code page 850 changes
    // nothing and it is not refused.
    text.utf8 = "12 billes";
    EXPECT_EQ(EncodeProblemFile(text), "12 billes");
}

} // namespace

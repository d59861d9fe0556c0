// The pupil's journal of series: the line that a series played through the core appends, the
// journal's file beside the score file, appends from several processes at once, a journal that
// cannot be written, and readers that skip damaged lines.
#include "LocalTimeText.h"
#include "LockedFile.h"
#include "ScoreFileBytes.h"
#include "SeriesJournal.h"
#include "SeriesTestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace zolte::test {
namespace {

// Exercises the journal at three depths. Whole series are played through a Series with a recording
// view, and the score file and the .jnl file are then read back; entries are appended directly
// with AppendToJournal, even from forked processes; and prepared text goes to ParseJournal,
// ReadJournal or ScanJournal. A played series gives a line when its pupil is identified, its score
// is above zero and the score file took its record. The score file is written even where the
// journal cannot be. Tests that compare dates first fix the time zone with a TimeZone object,
// since the offset is part of the text.
const std::string kPupil = "eleve01";
const std::string kProgram = "zolte";
// Nine columns, in the order in which the tests list the members of a JournalEntry: in kGoodLine
// 80 is the score, 10 the exercises, then come the three counts 6, 2 and 1, and 300 seconds.
const std::string kTitle =
    "date;fichier;programme;score;exercices;premier_essai;apres_erreurs;reveles;duree_s";

// The process's time zone for the length of a test.
class TimeZone {
  public:
    // tzset makes the C library take in the new TZ. The old value is copied into a string first,
    // since setenv may overwrite the storage that getenv pointed to.
    explicit TimeZone(const char *zone) {
        if (const char *old = std::getenv("TZ")) {
            previous_ = old;
        }
        setenv("TZ", zone, 1);
        tzset();
    }
    // A TZ that was not set is removed again rather than set to an empty text, which would be a
    // different state.
    ~TimeZone() {
        if (previous_) {
            setenv("TZ", previous_->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }
    TimeZone(const TimeZone &) = delete;
    TimeZone &operator=(const TimeZone &) = delete;

  private:
    std::optional<std::string> previous_;
};

class SetClock : public SeriesClock {
  public:
    std::chrono::system_clock::time_point Now() const override { return now; }
    void Advance(int seconds) { now += std::chrono::seconds(seconds); }
    std::chrono::system_clock::time_point now = std::chrono::system_clock::from_time_t(1717243509);
};

// This definition hides the three-argument function of the enclosing namespace, so the call has to
// name it in full.
std::string PupilHeaderBytes() {
    return zolte::test::PupilHeaderBytes("Jean", "", "");
}

// The header and one record of the pupil's first series of "partages" by this program.
std::string ScoreFileAfterOneSeries(int16_t score) {
    // Texts are stored as a length byte and their characters: "\x08partages" takes bytes 0 to 8,
    // "\x05zolte" bytes 9 to 14. The score goes into byte 20 alone, which is enough for scores up
    // to 100. A change of kProgram has to be made here too.
    std::string record(22, '\0');
    record.replace(0, 9, "\x08partages");
    record.replace(9, 6, "\x05zolte");
    record[18] = 1;
    record[20] = static_cast<char>(score);
    return PupilHeaderBytes() + record;
}

// What the pupil does on each exercise that comes up: n wrong answers then the right one, or a
// reveal (wrong answers until the answer is shown); after the last action the pupil quits.
constexpr int kReveal = -1;

struct JournalCase {
    const char *name;
    int exercises;
    std::vector<int> actions;
    int score;
    int firstTry;
    int afterWrongAnswers;
    int revealed;
    friend void PrintTo(const JournalCase &row, std::ostream *os) { *os << row.name; }
};

// The scores fit 100 points shared among the exercises, less 4 for a wrong answer: with four
// exercises of 25, one and two wrong answers give 21 + 17 + 25 + 25 = 88, and with ten of 10 the
// last row has 10 + 6 + 10 = 26. A revealed exercise brings nothing at first; solved when it comes
// back, it has its full 10 and counts under afterWrongAnswers, no longer under revealed.
const JournalCase kJournalCases[] = {
    {"AllAtFirstTry", 4, {0, 0, 0, 0}, 100, 4, 0, 0},
    {"SomeAfterWrongAnswers", 4, {1, 2, 0, 0}, 88, 2, 2, 0},
    {"RevealedThenQuit", 10, {0, kReveal}, 10, 1, 0, 1},
    {"RevealedComesBackSolved", 10, {kReveal, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 100, 9, 1, 0},
    {"QuitLeavesTheRestUncounted", 10, {0, 1, 0}, 26, 2, 1, 0},
};

// A series on the clock of the test.
struct JournalSeriesTest : ::testing::TestWithParam<JournalCase> {
    JournalSeriesTest() { view.Attach(series); }

    void Solve(int wrongAnswers) {
        for (int k = 0; k < wrongAnswers; ++k) {
            series.CheckAnswer("x");
        }
        const Exercise &onShow =
            series.ExerciseSet()[series.PlayOrder()[series.CurrentPos()].ExerciseIndex];
        series.CheckAnswer(onShow.expectedAnswer);
    }

    void Play(const JournalCase &row) {
        ASSERT_TRUE(series.LoadProblemFile(
            folder.Write("partages du lundi.dat", ProblemFileOf(row.exercises))));
        // The clock starts at 12:05:09 UTC, which is 14:05:09 in the fixture's zone; 75 seconds
        // later is the 14:06:24 of the expected line, and 75 is its last field.
        clock.Advance(75);
        for (const int action : row.actions) {
            ASSERT_EQ(view.closeCount, 0);
            if (action == kReveal) {
                // A copy, because the view's own text changes when the next exercise appears, and
                // that change ends the loop. This needs an exercise and its successor to have
                // different themes. The close count stops the loop if the series ends instead.
                const std::string theme = view.theme;
                while (view.theme == theme && view.closeCount == 0) {
                    series.CheckAnswer("x");
                }
            } else {
                Solve(action);
            }
        }
        if (view.closeCount == 0) {
            view.Close();
        }
    }

    // A POSIX zone counts hours west of Greenwich, so CET-1 lies one hour east, and CEST, in force
    // in June, gives +02:00. As the first member it is set before the series is built and restored
    // after the others are gone.
    TimeZone zone{"CET-1CEST,M3.5.0,M10.5.0/3"};
    TempFolder folder;
    RecordingView view;
    OrderGenerator generator{20240601};
    SetClock clock;
    Series series{view, generator, clock};
};

TEST_P(JournalSeriesTest, RecordedSeriesAppendsItsLine) {
    const JournalCase &row = GetParam();
    const std::string scorePath = folder.Write(kPupil + ".sco", PupilHeaderBytes());
    ScoreFiles scoreFiles(folder.File(""), kProgram);
    series.IdentifyPupil(scoreFiles, kPupil);
    Play(row);
    ASSERT_TRUE(view.closeResult.ok) << view.closeResult.message;
    EXPECT_EQ(ReadBytes(scorePath), ScoreFileAfterOneSeries(static_cast<int16_t>(row.score)));
    // For RevealedThenQuit the line ends in zolte;10;10;1;0;1;75. Comparing the whole file also
    // proves that it holds one title and one line.
    const std::string expected =
        kTitle + "\n2024-06-01T14:06:24+02:00;partages du lundi.dat;" + kProgram + ';' +
        std::to_string(row.score) + ';' + std::to_string(row.exercises) + ';' +
        std::to_string(row.firstTry) + ';' + std::to_string(row.afterWrongAnswers) + ';' +
        std::to_string(row.revealed) + ";75\n";
    EXPECT_EQ(ReadBytes(folder.File(kPupil + ".jnl")), expected);
}

TEST_P(JournalSeriesTest, NoPupilWritesNoJournal) {
    Play(GetParam());
    EXPECT_TRUE(view.closeResult.ok);
    EXPECT_FALSE(std::filesystem::exists(folder.File(kPupil + ".jnl")));
}

INSTANTIATE_TEST_SUITE_P(Series, JournalSeriesTest, ::testing::ValuesIn(kJournalCases),
                         [](const auto &paramInfo) { return std::string(paramInfo.param.name); });

using JournalAppendTest = SeriesFixture;

// The pupil is known, but no exercise is solved before the close; a series without points does not
// even create the journal file.
TEST_F(JournalAppendTest, SeriesWithoutPointsWritesNothing) {
    folder.Write(kPupil + ".sco", PupilHeaderBytes());
    ScoreFiles scoreFiles(folder.File(""), kProgram);
    series.IdentifyPupil(scoreFiles, kPupil);
    ASSERT_TRUE(Load(ProblemFileOf(3)));
    view.Close();
    EXPECT_FALSE(std::filesystem::exists(folder.File(kPupil + ".jnl")));
}

// The score file gone, or a link in its place, while the series ran: nothing is recorded, so
// the journal has no series to tell either.
TEST_F(JournalAppendTest, SeriesNotRecordedIsNotInTheJournal) {
    const std::string scorePath = folder.Write(kPupil + ".sco", PupilHeaderBytes());
    ScoreFiles scoreFiles(folder.File(""), kProgram);
    series.IdentifyPupil(scoreFiles, kPupil);
    ASSERT_TRUE(Load(ProblemFileOf(1)));
    // The real file lives on under another name, so anything written through the link would show
    // up there after the header. The close still reports success: a series left unrecorded for
    // this reason is no error.
    std::filesystem::rename(scorePath, folder.File("elsewhere.sco"));
    std::filesystem::create_symlink(folder.File("elsewhere.sco"), scorePath);
    Solve(0);
    ASSERT_EQ(view.closeCount, 1);
    EXPECT_TRUE(view.closeResult.ok);
    EXPECT_EQ(ReadBytes(folder.File("elsewhere.sco")), PupilHeaderBytes());
    EXPECT_FALSE(std::filesystem::exists(folder.File(kPupil + ".jnl")));
}

TEST_F(JournalAppendTest, SecondSeriesAddsOneLineUnderTheOneTitle) {
    folder.Write(kPupil + ".sco", PupilHeaderBytes());
    ScoreFiles scoreFiles(folder.File(""), kProgram);
    series.IdentifyPupil(scoreFiles, kPupil);
    for (int round = 0; round < 2; ++round) {
        view.closeCount = 0;
        ASSERT_TRUE(Load(ProblemFileOf(1), "exocalc.dat"));
        Solve(round);
        ASSERT_TRUE(view.closeResult.ok) << view.closeResult.message;
    }
    JournalContents contents;
    ASSERT_TRUE(ReadJournal(folder.File(""), kPupil, contents));
    EXPECT_TRUE(contents.exists);
    EXPECT_EQ(contents.damagedLines, 0u);
    ASSERT_EQ(contents.entries.size(), 2u);
    EXPECT_EQ(contents.entries[0].score, 100);
    EXPECT_EQ(contents.entries[1].score, 96);
    EXPECT_EQ(contents.entries[1].afterWrongAnswers, 1);
    EXPECT_TRUE(IsLocalTimeText(contents.entries[1].dateTime)) << contents.entries[1].dateTime;
    const std::string text = ReadBytes(folder.File(kPupil + ".jnl"));
    EXPECT_EQ(text.find(kTitle), 0u);
    EXPECT_EQ(text.find(kTitle, 1), std::string::npos);
}

// Each of 8 processes appends its own entries as fast as it can; every line arrives whole.
TEST_F(JournalAppendTest, EightProcessesAtOnceLoseNothing) {
    constexpr int kProcesses = 8;
    constexpr int kEntriesEach = 40;
    const std::string dataFolder = folder.File("");
    std::vector<pid_t> children;
    for (int p = 0; p < kProcesses; ++p) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            bool allOk = true;
            for (int i = 0; i < kEntriesEach; ++i) {
                // p goes into both the file name and firstTry, and i into the duration, so the
                // checks below can tell whose line it is and notice a mix of two. The values stay
                // within what a reader accepts: scores 1 to 40, and at most 7 of 10 exercises.
                JournalEntry entry{"2024-06-01T10:00:00+02:00",
                                   "process " + std::to_string(p) + ".dat",
                                   kProgram,
                                   i % 100 + 1,
                                   10,
                                   p,
                                   0,
                                   0,
                                   i};
                // The append stands left of &&, so it runs even after an earlier one failed; the
                // other way round, the first failure would skip the rest.
                allOk = AppendToJournal(dataFolder, kPupil, entry).ok && allOk;
            }
            // The child has to end here: returning would let a second copy of the test program
            // carry on with the tests. _exit also leaves out the destructors and exit handlers,
            // which are the parent's to run.
            _exit(allOk ? 0 : 1);
        }
        children.push_back(child);
    }
    for (const pid_t child : children) {
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    JournalContents contents;
    ASSERT_TRUE(ReadJournal(dataFolder, kPupil, contents));
    EXPECT_EQ(contents.damagedLines, 0u);
    ASSERT_EQ(contents.entries.size(), static_cast<size_t>(kProcesses * kEntriesEach));
    // The duration expected next from each process, 0 to 39; a lost, doubled or misplaced line
    // breaks the count. Lines of different processes may alternate in any way.
    std::vector<int> next(kProcesses, 0);
    for (const JournalEntry &entry : contents.entries) {
        ASSERT_EQ(entry.problemFile, "process " + std::to_string(entry.firstTry) + ".dat");
        // Each process's entries keep their order.
        EXPECT_EQ(entry.durationSeconds, next[entry.firstTry]++);
    }
    const std::string text = ReadBytes(folder.File(kPupil + ".jnl"));
    EXPECT_EQ(text.find(kTitle), 0u);
    EXPECT_EQ(text.find(kTitle, 1), std::string::npos);
}

// What stands in place of the journal so that it cannot be written.
struct UnwritableCase {
    const char *name;
    std::function<void(const TempFolder &)> prepare;
    friend void PrintTo(const UnwritableCase &row, std::ostream *os) { *os << row.name; }
};

// The obstacles would mislead a plain open in different ways: writing through a link changes
// another file, a dangling link creates one, a hard link looks like an ordinary file, and opening
// a fifo for writing can wait for a reader.
const UnwritableCase kUnwritableCases[] = {
    {"Folder",
     [](const TempFolder &f) { std::filesystem::create_directory(f.File("eleve01.jnl")); }},
    {"LinkToAnotherFile",
     [](const TempFolder &f) {
         f.Write("other.txt", "keep me\n");
         std::filesystem::create_symlink(f.File("other.txt"), f.File("eleve01.jnl"));
     }},
    {"HardLinkToAnotherFile",
     [](const TempFolder &f) {
         f.Write("other.txt", "keep me\n");
         std::filesystem::create_hard_link(f.File("other.txt"), f.File("eleve01.jnl"));
     }},
    {"DanglingLink",
     [](const TempFolder &f) {
         std::filesystem::create_symlink(f.File("nowhere.txt"), f.File("eleve01.jnl"));
     }},
    {"Fifo",
     [](const TempFolder &f) { ASSERT_EQ(mkfifo(f.File("eleve01.jnl").c_str(), 0600), 0); }},
};

// SeriesFixture already brings in testing::Test, so the parameter comes from WithParamInterface;
// TestWithParam would add a second Test base.
struct UnwritableJournalTest : SeriesFixture, ::testing::WithParamInterface<UnwritableCase> {};

TEST_P(UnwritableJournalTest, ScoreFileIsWrittenAndTheErrorReported) {
    const std::string scorePath = folder.Write(kPupil + ".sco", PupilHeaderBytes());
    GetParam().prepare(folder);
    ScoreFiles scoreFiles(folder.File(""), kProgram);
    series.IdentifyPupil(scoreFiles, kPupil);
    ASSERT_TRUE(Load(ProblemFileOf(1)));
    Solve(0);
    ASSERT_EQ(view.closeCount, 1);
    EXPECT_FALSE(view.closeResult.ok);
    // The message is in Windows-1252, where \xE9 is é. The literal is split after it because the
    // next letter, e, is a hexadecimal digit and would be read as part of the escape.
    EXPECT_EQ(view.closeResult.message, "Erreur d'entr\xE9"
                                        "e-sortie sur le fichier eleve01.jnl");
    EXPECT_EQ(ReadBytes(scorePath), ScoreFileAfterOneSeries(100));
    EXPECT_FALSE(std::filesystem::exists(folder.File("nowhere.txt")));
    if (std::filesystem::exists(folder.File("other.txt"))) {
        EXPECT_EQ(ReadBytes(folder.File("other.txt")), "keep me\n");
    }
}

INSTANTIATE_TEST_SUITE_P(InPlaceOfTheJournal, UnwritableJournalTest,
                         ::testing::ValuesIn(kUnwritableCases),
                         [](const auto &paramInfo) { return std::string(paramInfo.param.name); });

const std::string kGoodLine = "2024-06-01T10:00:00+02:00;exocalc.dat;zolte;80;10;6;2;1;300";

struct DamageCase {
    const char *name;
    std::string line;
    friend void PrintTo(const DamageCase &row, std::ostream *os) { *os << row.name; }
};

// The counts of kGoodLine, 6 + 2 + 1, make 9 of 10 exercises, which is accepted, since a pupil may
// quit early; 6 + 4 + 1 make 11 and are refused.
const DamageCase kDamageCases[] = {
    {"TooFewFields", "2024-06-01T10:00:00+02:00;exocalc.dat;zolte;80;10;6;2;1"},
    {"TooManyFields", kGoodLine + ";7"},
    {"DateWithoutOffset", "2024-06-01T10:00:00;exocalc.dat;zolte;80;10;6;2;1;300"},
    {"DateInFrenchOrder", "01/06/2024 10:00;exocalc.dat;zolte;80;10;6;2;1;300"},
    {"NoFileName", "2024-06-01T10:00:00+02:00;;zolte;80;10;6;2;1;300"},
    {"NegativeCount", "2024-06-01T10:00:00+02:00;exocalc.dat;zolte;80;10;-6;2;1;300"},
    {"ScoreAbove100", "2024-06-01T10:00:00+02:00;exocalc.dat;zolte;101;10;6;2;1;300"},
    {"CountsAboveExercises", "2024-06-01T10:00:00+02:00;exocalc.dat;zolte;80;10;6;4;1;300"},
    {"NumberWithText", "2024-06-01T10:00:00+02:00;exocalc.dat;zolte;80;10;6;2;1;300s"},
    {"UnclosedQuote", "2024-06-01T10:00:00+02:00;\"exocalc.dat;zolte;80;10;6;2;1;300"},
    {"NotUtf8", "2024-06-01T10:00:00+02:00;d\xE9part.dat;zolte;80;10;6;2;1;300"},
    {"CutShort", "2024-06-01T10:00:00+02:00;exoc"},
};

struct JournalDamageTest : ::testing::TestWithParam<DamageCase> {};

TEST_P(JournalDamageTest, DamagedLineIsSkippedAndCounted) {
    // The text mixes line ends: "\r\n" after the title, "\n" in the middle and none after the last
    // line, which must still be read as an entry.
    const JournalContents contents =
        ParseJournal(kTitle + "\r\n" + kGoodLine + "\n" + GetParam().line + "\n" + kGoodLine);
    EXPECT_EQ(contents.damagedLines, 1u);
    ASSERT_EQ(contents.entries.size(), 2u);
    EXPECT_EQ(contents.entries[1].problemFile, "exocalc.dat");
    EXPECT_EQ(contents.entries[1].durationSeconds, 300);
}

INSTANTIATE_TEST_SUITE_P(Lines, JournalDamageTest, ::testing::ValuesIn(kDamageCases),
                         [](const auto &paramInfo) { return std::string(paramInfo.param.name); });

TEST(JournalLineTest, NameWithSeparatorAndQuoteComesBackWhole) {
    JournalEntry entry{"2024-06-01T10:00:00Z", "a;b \"c\".dat", "zolte", 50, 2, 1, 0, 1, 12};
    const std::optional<JournalEntry> read = ParseJournalLine(JournalLine(entry));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->problemFile, entry.problemFile);
    EXPECT_EQ(read->revealed, 1);
}

struct NameCase {
    const char *name;
    std::string system;
    std::string journal;
    friend void PrintTo(const NameCase &row, std::ostream *os) { *os << row.name; }
};

// Valid UTF-8 passes unchanged, or é would be encoded twice. A lone \xE9 is not valid UTF-8 and is
// taken as the é of Windows-1252, which becomes C3 A9. A line break turns into '?', since it would
// cut the journal's line in two.
const NameCase kNameCases[] = {
    {"Ascii", "exocalc.dat", "exocalc.dat"},
    {"Utf8", "d\xC3\xA9part.dat", "d\xC3\xA9part.dat"},
    {"Windows1252", "d\xE9part.dat", "d\xC3\xA9part.dat"},
    {"LineBreak", "a\nb.dat", "a?b.dat"},
};

struct JournalNameTest : ::testing::TestWithParam<NameCase> {};

TEST_P(JournalNameTest, NameIsUtf8OnOneLine) {
    EXPECT_EQ(JournalNameText(GetParam().system), GetParam().journal);
}

INSTANTIATE_TEST_SUITE_P(Names, JournalNameTest, ::testing::ValuesIn(kNameCases),
                         [](const auto &paramInfo) { return std::string(paramInfo.param.name); });

TEST_F(JournalAppendTest, LastLineWithoutEndStaysApart) {
    // The missing line break after 300 is the point: an append that wrote straight on would make
    // one line of 17 fields and lose both entries.
    folder.Write(kPupil + ".jnl", kTitle + "\n" + kGoodLine);
    JournalEntry entry{"2024-06-02T10:00:00+02:00", "b.dat", "zolte", 40, 5, 2, 0, 0, 60};
    ASSERT_TRUE(AppendToJournal(folder.File(""), kPupil, entry).ok);
    JournalContents contents;
    ASSERT_TRUE(ReadJournal(folder.File(""), kPupil, contents));
    EXPECT_EQ(contents.damagedLines, 0u);
    ASSERT_EQ(contents.entries.size(), 2u);
    EXPECT_EQ(contents.entries[1].problemFile, "b.dat");
}

TEST_F(JournalAppendTest, MissingJournalReadsEmptyAndBadIdentifierWritesNothing) {
    JournalContents contents;
    ASSERT_TRUE(ReadJournal(folder.File(""), kPupil, contents));
    EXPECT_FALSE(contents.exists);
    EXPECT_TRUE(contents.entries.empty());
    const JournalEntry entry{"2024-06-02T10:00:00+02:00", "b.dat", "zolte", 40, 5, 2, 0, 0, 60};
    // Such identifiers are passed over with a result of ok. The data folder given is a subfolder,
    // so that the final check also sees a file written one level up.
    for (const std::string id : {"..", "a/b", ""}) {
        EXPECT_TRUE(AppendToJournal(folder.File("sub/"), id, entry).ok);
    }
    EXPECT_TRUE(std::filesystem::is_empty(folder.File("")));
}

// Journals past what a reader keeps, read to their end in bounded memory: the newest series
// is always there, and a line too long to be an entry is one damaged line.
struct LargeJournalCase {
    const char *name;
    size_t entriesBefore; // good lines before the newest
    size_t longLineBytes; // a line of 'x' before the newest; 0 for none
    size_t expectedDamaged;
};

void PrintTo(const LargeJournalCase &row, std::ostream *out) {
    *out << row.name;
}

class LargeJournalTest : public JournalAppendTest,
                         public ::testing::WithParamInterface<LargeJournalCase> {};

TEST_P(LargeJournalTest, NewestSeriesIsReadWhateverTheSize) {
    const LargeJournalCase &row = GetParam();
    std::string text = kTitle + "\n";
    for (size_t i = 0; i < row.entriesBefore; ++i) {
        // Scores run from 0 to 100 and start again, so a score tells a line's place near the end.
        // With 3 lines before the newest, the last but one must have score 2.
        text +=
            "2024-06-01T10:00:00+02:00;old.dat;zolte;" + std::to_string(i % 101) + ";10;5;0;0;60\n";
    }
    text += std::string(row.longLineBytes, 'x') + (row.longLineBytes > 0 ? "\n" : "");
    folder.Write(kPupil + ".jnl", text);
    const JournalEntry newest{
        "2024-06-02T10:00:00+02:00", "newest.dat", "zolte", 40, 5, 2, 0, 0, 60};
    ASSERT_TRUE(AppendToJournal(folder.File(""), kPupil, newest).ok);

    JournalContents contents;
    ASSERT_TRUE(ReadJournal(folder.File(""), kPupil, contents));
    // Entries kept and entries left out must add up to this. In the first case it is the limit
    // plus 130001, so 130001 are reported as left out.
    const size_t all = row.entriesBefore + 1;
    EXPECT_EQ(contents.entries.size(), std::min(all, kMaxKeptJournalEntries));
    EXPECT_EQ(contents.olderEntriesLeftOut, all - contents.entries.size());
    EXPECT_EQ(contents.damagedLines, row.expectedDamaged);
    ASSERT_FALSE(contents.entries.empty());
    EXPECT_EQ(contents.entries.back().problemFile, "newest.dat");
    if (contents.entries.size() > 1) {
        // The entries kept are the newest, in file order.
        EXPECT_EQ(contents.entries[contents.entries.size() - 2].score,
                  static_cast<int>((row.entriesBefore - 1) % 101));
    }

    // ScanJournal hands over entries one at a time with no limit on their number, unlike
    // ReadJournal, so the full count is expected.
    size_t scanned = 0;
    std::string last;
    JournalScan scan;
    ASSERT_TRUE(ScanJournal(
        folder.File(""), kPupil,
        [&](JournalEntry &&entry) {
            ++scanned;
            last = entry.problemFile;
        },
        scan));
    EXPECT_EQ(scanned, all);
    EXPECT_EQ(last, "newest.dat");
    EXPECT_EQ(scan.damagedLines, row.expectedDamaged);
}

// A line of ten times the limit counts as one damaged line, not as ten pieces. The line of the
// last row fits the limit and is damaged all the same, since a run of 'x' has no fields.
const LargeJournalCase kLargeJournalCases[] = {
    {"PastSixteenMebibytes", kMaxKeptJournalEntries + 130000, 0, 0},
    {"LineLongerThanAnyEntry", 3, kMaxJournalLineSize * 10, 1},
    {"LineJustWithinTheLimit", 3, kMaxJournalLineSize - 1, 1},
};

// A reader that takes its time over each entry (a pipe to a pager) never keeps the player from
// appending: no lock is held while the entries are taken.
TEST_F(JournalAppendTest, EntriesAreTakenWithNoLockHeld) {
    const JournalEntry entry{"2024-06-02T10:00:00+02:00", "b.dat", "zolte", 40, 5, 2, 0, 0, 60};
    ASSERT_TRUE(AppendToJournal(folder.File(""), kPupil, entry).ok);
    size_t lockedOut = 0;
    JournalScan scan;
    ASSERT_TRUE(ScanJournal(
        folder.File(""), kPupil,
        [&](JournalEntry &&) {
            // Plays the part of the player: asks for the exclusive lock while an entry is being
            // taken and gives up after 100 ms. A scan that held its lock during the call would
            // make lockedOut go up.
            const LockedFile writer(folder.File(""), JournalFileName(kPupil), FileAccess::ReadWrite,
                                    FileLock::Exclusive, std::chrono::milliseconds(100));
            lockedOut += writer.IsOpen() ? 0 : 1;
        },
        scan));
    EXPECT_EQ(lockedOut, 0u);
}

INSTANTIATE_TEST_SUITE_P(Sizes, LargeJournalTest, ::testing::ValuesIn(kLargeJournalCases),
                         [](const auto &paramInfo) { return std::string(paramInfo.param.name); });

struct ZoneCase {
    const char *name;
    const char *zone;
    std::string text;
    friend void PrintTo(const ZoneCase &row, std::ostream *os) { *os << row.name; }
};

// One instant, 12:05:09 UTC, seen from three zones. NST3:30 lies three and a half hours west,
// hence 08:35:09-03:30. UTC is written +00:00, not Z.
const ZoneCase kZoneCases[] = {
    {"SummerInParis", "CET-1CEST,M3.5.0,M10.5.0/3", "2024-06-01T14:05:09+02:00"},
    {"Utc", "UTC0", "2024-06-01T12:05:09+00:00"},
    {"HalfHourWest", "NST3:30", "2024-06-01T08:35:09-03:30"},
};

struct LocalTimeTest : ::testing::TestWithParam<ZoneCase> {};

TEST_P(LocalTimeTest, LocalTimeWithItsOffset) {
    const TimeZone zone(GetParam().zone);
    const std::string text = LocalTimeText(std::chrono::system_clock::from_time_t(1717243509));
    EXPECT_EQ(text, GetParam().text);
    EXPECT_TRUE(IsLocalTimeText(text));
}

INSTANTIATE_TEST_SUITE_P(Zones, LocalTimeTest, ::testing::ValuesIn(kZoneCases),
                         [](const auto &paramInfo) { return std::string(paramInfo.param.name); });

} // namespace
} // namespace zolte::test

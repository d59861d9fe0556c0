// The end of a series: the score, the message for an identified pupil, and the record in the
// pupil's score file on disk.
#include "ScoreFileBytes.h"
#include "SeriesTestSupport.h"

#include <gtest/gtest.h>

namespace zolte::test {
namespace {

// Plays whole series through the fixture's fake view and checks what happens when they end. The
// final score shows on the gauge, and for an identified pupil it also gives a message at closing
// and a record in the score file. The file starts as a bare header, so its size and bytes tell
// whether a record was written. Without a pupil, with a score of zero or after a failed load,
// closing brings no message.
const std::string kPupil = "eleve01";
const std::string kProgram = "zolte";

// A pupil's score file with its 53-byte header and no record.
std::string PupilHeaderBytes() {
    // The qualification is needed: an unqualified call would find this function, which takes no
    // arguments, and hide the one with three.
    return zolte::test::PupilHeaderBytes("Jean", "Dupont", "");
}

// The meaningful bytes of a record: counted key texts (the bytes after a text carry no
// meaning, so they are taken from the file) and the two little-endian numbers.
std::string RecordBytes(const std::string &stored, const std::string &exerciseFile,
                        int16_t runCount, int16_t bestScore) {
    // Works on a copy of a stored record, which must hold 22 bytes; key texts may have at most 8
    // characters. With "partages" and "zolte", bytes 0 to 8 and 9 to 14 are replaced, and 15 to 17
    // keep their stored values, so the comparison ignores them.
    std::string record = stored;
    record.replace(0, 1 + exerciseFile.size(), char(exerciseFile.size()) + exerciseFile);
    record.replace(9, 1 + kProgram.size(), char(kProgram.size()) + kProgram);
    record[18] = static_cast<char>(runCount & 0xFF);
    record[19] = static_cast<char>(runCount >> 8);
    record[20] = static_cast<char>(bestScore & 0xFF);
    record[21] = static_cast<char>(bestScore >> 8);
    return record;
}

struct EndCase {
    const char *name;
    int exercises;
    // Fewer entries than exercises means that the pupil quits before the end.
    std::vector<int> wrongAnswersOfSolved; // the exercises solved in the walk's order
    int16_t score;
    std::string message; // empty: none
    friend void PrintTo(const EndCase &row, std::ostream *os) { *os << row.name; }
};

const std::string kWon = "Exercice r\xE9ussi.\rTu marques ";

// The scores agree with a share of 100 / exercises, rounded, for a solved exercise, less 4 for a
// wrong answer: the row with ten exercises gives 5 * 10 + 4 * 6 = 74. Six exercises at 17 make
// 102, hence the clamp. The message changes between 74 and 75, and 1 takes the singular.
const EndCase kEndCases[] = {
    {"Perfect", 1, {0}, 100, kWon + "100 points."},
    {"SixAtFirstTryClampedTo100", 6, {0, 0, 0, 0, 0, 0}, 100, kWon + "100 points."},
    {"SixWithOneWrongAnswer", 6, {1, 0, 0, 0, 0, 0}, 98, kWon + "98 points."},
    {"SeventyFive", 4, {0, 0, 0}, 75, kWon + "75 points."},
    {"SeventyFour", 10, {0, 0, 0, 0, 0, 1, 1, 1, 1}, 74, "Tu ne marques que 74 points."},
    {"Two", 10, {2}, 2, "Tu ne marques que 2 points."},
    {"One", 4, {6}, 1, "Tu ne marques que 1 point."},
    {"Zero", 3, {}, 0, ""},
};

struct EndOfSeriesTest : SeriesFixture, ::testing::WithParamInterface<EndCase> {
    // Plays the row's series to its end; the pupil quits when unsolved exercises remain.
    void Play(const EndCase &row) {
        ASSERT_TRUE(Load(ProblemFileOf(row.exercises), "partages.dat"));
        for (int wrongAnswers : row.wrongAnswersOfSolved) {
            ASSERT_EQ(view.closeCount, 0);
            Solve(wrongAnswers);
        }
        // A fully solved series closes by itself; closing it again would make the count 2 and fail
        // the check below.
        if (view.closeCount == 0) {
            view.Close();
        }
        ASSERT_EQ(view.closeCount, 1);
    }
};

TEST_P(EndOfSeriesTest, PupilSeesTheScoreAndItIsRecorded) {
    const EndCase &row = GetParam();
    const std::string scorePath = folder.Write(kPupil + ".sco", PupilHeaderBytes());
    ScoreFiles scoreFiles(folder.File(""), kProgram);
    series.IdentifyPupil(scoreFiles, kPupil);
    Play(row);
    EXPECT_EQ(series.GaugeValue(), row.score);
    EXPECT_EQ(view.gauge, row.score);
    EXPECT_TRUE(view.closeResult.ok) << view.closeResult.message;
    const std::string bytes = ReadBytes(scorePath);
    if (row.message.empty()) {
        EXPECT_TRUE(view.closeMessages.empty());
        EXPECT_EQ(bytes, PupilHeaderBytes());
        return;
    }
    EXPECT_EQ(view.closeMessages, std::vector<std::string>{row.message});
    // 53 header bytes and one record of 22. This must stop the test on failure, since the lines
    // below index into the record.
    ASSERT_EQ(bytes.size(), 75u);
    EXPECT_EQ(bytes.substr(0, 53), PupilHeaderBytes());
    EXPECT_EQ(bytes.substr(53), RecordBytes(bytes.substr(53), "partages", 1, row.score));
}

TEST_P(EndOfSeriesTest, WithoutPupilNothingIsShown) {
    const EndCase &row = GetParam();
    Play(row);
    EXPECT_EQ(series.GaugeValue(), row.score);
    EXPECT_TRUE(view.closeMessages.empty());
    EXPECT_TRUE(view.closeResult.ok);
}

INSTANTIATE_TEST_SUITE_P(Scores, EndOfSeriesTest, ::testing::ValuesIn(kEndCases),
                         [](const auto &paramInfo) { return std::string(paramInfo.param.name); });

using RecordTest = SeriesFixture;

TEST_F(RecordTest, SecondSeriesKeepsTheBestScore) {
    const std::string scorePath = folder.Write(kPupil + ".sco", PupilHeaderBytes());
    ScoreFiles scoreFiles(folder.File(""), kProgram);
    series.IdentifyPupil(scoreFiles, kPupil);
    // The better series comes first: 100, then 100 - 3 * 4 = 88, so the record must count two runs
    // and still hold 100.
    for (int wrongAnswers : {0, 3}) {
        SCOPED_TRACE(wrongAnswers);
        view.closeCount = 0;
        ASSERT_TRUE(Load(ProblemFileOf(1), "exocalc.dat"));
        Solve(wrongAnswers);
        ASSERT_EQ(view.closeCount, 1);
        EXPECT_TRUE(view.closeResult.ok);
    }
    EXPECT_EQ(view.closeMessages, std::vector<std::string>{kWon + "88 points."});
    const std::string bytes = ReadBytes(scorePath);
    ASSERT_EQ(bytes.size(), 75u);
    EXPECT_EQ(bytes.substr(53), RecordBytes(bytes.substr(53), "exocalc.", 2, 100));
}

TEST_F(RecordTest, ScoreFileErrorReachesTheWindowAfterTheMessage) {
    // Shorter than the 53-byte header, so recording fails; the pupil still gets the score message,
    // and the file keeps its 20 bytes.
    const std::string shortHeader(20, '\0');
    const std::string scorePath = folder.Write(kPupil + ".sco", shortHeader);
    ScoreFiles scoreFiles(folder.File(""), kProgram);
    series.IdentifyPupil(scoreFiles, kPupil);
    ASSERT_TRUE(Load(ProblemFileOf(1)));
    Solve(0);
    EXPECT_EQ(view.closeMessages, std::vector<std::string>{kWon + "100 points."});
    EXPECT_FALSE(view.closeResult.ok);
    EXPECT_FALSE(view.closeResult.message.empty());
    EXPECT_EQ(ReadBytes(scorePath), shortHeader);
}

TEST_F(RecordTest, BadFileDuringASeriesRecordsNothing) {
    const std::string scorePath = folder.Write(kPupil + ".sco", PupilHeaderBytes());
    ScoreFiles scoreFiles(folder.File(""), kProgram);
    series.IdentifyPupil(scoreFiles, kPupil);
    ASSERT_TRUE(Load(ProblemFileOf(3)));
    Solve(0);
    // A score above zero is needed here, because a score of zero would record nothing anyway and
    // the test would prove nothing about the failed load.
    ASSERT_EQ(series.GaugeValue(), 33);
    EXPECT_FALSE(series.LoadProblemFile(folder.File("absent.dat")));
    ASSERT_TRUE(view.ended);
    view.Close();
    EXPECT_TRUE(view.closeMessages.empty());
    EXPECT_EQ(ReadBytes(scorePath), PupilHeaderBytes());
}

} // namespace
} // namespace zolte::test

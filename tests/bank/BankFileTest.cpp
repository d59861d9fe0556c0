// Every file of the problem bank as a teacher and a pupil meet it: named after its level and
// topic, opened by the three comment lines that say what it trains, read by the checker without
// a single error or warning (its draws included: every condition met often, every field a
// number), and played as one whole series, its numbers drawn by the library, in which the
// expected answers are typed.
#include "BankFiles.h"
#include "ExerciseDraw.h"
#include "FindingText.h"
#include "FormixExerciseDrawing.h"
#include "ProblemFileCheck.h"
#include "ProblemFileReport.h"
#include "RecordingView.h"
#include "Series.h"
#include "StatementArea.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

using zolte::test::BankFile;

class BankFileTest : public testing::TestWithParam<BankFile> {};

// The draws of an exercise that draws its numbers which a test looks at.
constexpr int kSampledDraws = 20;

// The lines of a UTF-8 file, without their line ends.
std::vector<std::string> Lines(const std::string &bytes) {
    std::vector<std::string> lines;
    std::istringstream in(bytes);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        lines.push_back(line);
    }
    return lines;
}

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

TEST_P(BankFileTest, OpensWithLevelThemeAndObjective) {
    const BankFile &file = GetParam();
    const std::vector<std::string> lines = Lines(zolte::test::ReadBytes(file.path));
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0], "' Niveau : " + file.level);
    EXPECT_TRUE(std::regex_match(lines[1], std::regex("' Thème : \\S.*"))) << lines[1];
    EXPECT_TRUE(std::regex_match(lines[2], std::regex("' Objectif : \\S.*"))) << lines[2];
}

// "<level>-<topic>.dat" in lower case without accents, words of the topic joined by '-'.
TEST_P(BankFileTest, IsNamedAfterItsLevelAndTopic) {
    const BankFile &file = GetParam();
    const std::regex pattern(Lower(file.level) + "-[a-z0-9]+(-[a-z0-9]+)*\\.dat");
    EXPECT_TRUE(std::regex_match(file.name, pattern)) << file.name;
}

TEST_P(BankFileTest, CheckerFindsNothing) {
    const BankFile &file = GetParam();
    const zolte::ProblemFileReport report = zolte::ReportProblemFile(file.path);
    ASSERT_TRUE(report.valid) << file.path;
    EXPECT_EQ(report.encoding, zolte::TextEncoding::Utf8);
    for (const Finding &finding : CheckProblemFile(report)) {
        if (IsNote(finding.kind)) {
            continue;
        }
        ADD_FAILURE() << file.path << ":" << finding.line << ": " << FindingText(finding);
    }
}

// Each statement, whatever numbers it draws, shows whole in the player's statement area at
// 100 %, without scrolling.
TEST_P(BankFileTest, StatementsShowWithoutScrolling) {
    const BankFile &file = GetParam();
    const zolte::ProblemFileReport report = zolte::ReportProblemFile(file.path);
    ASSERT_TRUE(report.valid);
    for (const zolte::Exercise &exercise : report.exercises) {
        SCOPED_TRACE(zolte::test::Readable(exercise.theme));
        for (int draw = 0; draw < (exercise.draw.Draws() ? kSampledDraws : 1); ++draw) {
            const std::optional<zolte::Exercise> drawn = zolte::DrawExercise(exercise);
            ASSERT_TRUE(drawn);
            EXPECT_LE(zolte::StatementAreaLineCount(drawn->statement), zolte::kStatementAreaLines);
        }
    }
}

// Each theme shows whole in the player's theme label at 100 %, never cut.
TEST_P(BankFileTest, ThemesShowWhole) {
    const BankFile &file = GetParam();
    const zolte::ProblemFileReport report = zolte::ReportProblemFile(file.path);
    ASSERT_TRUE(report.valid);
    for (const zolte::Exercise &exercise : report.exercises) {
        const std::string &theme = exercise.theme;
        EXPECT_TRUE(zolte::ThemeLabelShowsWhole(zolte::ThemeLabel(theme)))
            << zolte::test::Readable(theme);
    }
}

// One series, in which the pupil types each expected answer at the first try: every exercise
// is right at once, the walk visits each played exercise once, and the gauge ends full.
TEST_P(BankFileTest, SeriesOfExpectedAnswersIsWonAtFirstTry) {
    const BankFile &file = GetParam();
    zolte::test::RecordingView view;
    zolte::OrderGenerator generator(20240901);
    zolte::FormixExerciseDrawing drawing;
    zolte::Series series(view, generator, zolte::SystemSeriesClock(), drawing);
    view.Attach(series);
    ASSERT_TRUE(series.LoadProblemFile(file.path));
    const int16_t played = series.PlayedCount();
    std::map<size_t, int> shown;
    for (int16_t step = 0; step < played && series.HasExerciseSet(); ++step) {
        const zolte::Exercise &exercise = series.ExerciseOnShow();
        SCOPED_TRACE(zolte::test::Readable(exercise.theme));
        ++shown[series.PlayOrder()[series.CurrentPos()].ExerciseIndex];
        // The pupil sees numbers, never a field.
        for (const std::string &line : view.statement) {
            EXPECT_EQ(line.find('{'), std::string::npos) << zolte::test::Readable(line);
        }
        EXPECT_EQ(exercise.expectedAnswer.find('{'), std::string::npos);
        series.CheckAnswer(exercise.expectedAnswer);
        EXPECT_EQ(view.messages.at(static_cast<size_t>(step)), "Bonne r\xE9ponse.");
    }
    EXPECT_EQ(view.closeCount, 1);
    EXPECT_EQ(std::count(view.events.begin(), view.events.end(), "beep"), 0);
    EXPECT_EQ(shown.size(), static_cast<size_t>(played));
    EXPECT_EQ(view.gauge, played * zolte::PointsPerExercise(played));
}

// The expected answer without its words and unit signs: what a pupil types who gives the
// numbers alone ("8,50" for "8,50 €", "8  30" for "8 h 30").
std::string NumbersAlone(const std::string &answer) {
    std::string numbers;
    for (const char c : answer) {
        // Letters, and every character beyond ASCII: accented letters, œ, €, °, ².
        const auto byte = static_cast<unsigned char>(c);
        if (!std::isalpha(byte) && byte < 0x80 && byte != '%') {
            numbers += c;
        }
    }
    return numbers.substr(0, numbers.find_last_not_of(' ') + 1);
}

// The same series for a pupil who types only the numbers of each answer, without the unit or
// the word that follows them: the answer rule takes them, as a teacher would.
TEST_P(BankFileTest, SeriesOfBareNumbersIsWonAtFirstTry) {
    const BankFile &file = GetParam();
    zolte::test::RecordingView view;
    zolte::OrderGenerator generator(20241001);
    zolte::FormixExerciseDrawing drawing;
    zolte::Series series(view, generator, zolte::SystemSeriesClock(), drawing);
    view.Attach(series);
    ASSERT_TRUE(series.LoadProblemFile(file.path));
    const int16_t played = series.PlayedCount();
    for (int16_t step = 0; step < played && series.HasExerciseSet(); ++step) {
        const zolte::Exercise &exercise = series.ExerciseOnShow();
        const std::string typed = NumbersAlone(exercise.expectedAnswer);
        SCOPED_TRACE(zolte::test::Readable(exercise.expectedAnswer + " typed as " + typed));
        ASSERT_FALSE(typed.empty());
        series.CheckAnswer(typed);
        EXPECT_EQ(view.messages.at(static_cast<size_t>(step)), "Bonne r\xE9ponse.");
    }
    EXPECT_EQ(view.gauge, played * zolte::PointsPerExercise(played));
}

INSTANTIATE_TEST_SUITE_P(Bank, BankFileTest, testing::ValuesIn(zolte::test::BankFiles()),
                         [](const auto &paramInfo) {
                             return paramInfo.param.level + "_" +
                                    zolte::test::BankFileTestName(paramInfo.param);
                         });

// Score records key on the first 8 characters of a file's name: no two files of the bank,
// whatever their level, share them.
TEST(BankNamesTest, FirstEightCharactersDifferAcrossTheBank) {
    std::map<std::string, std::string> firstFileOfKey;
    for (const BankFile &file : zolte::test::BankFiles()) {
        const auto [first, isNew] = firstFileOfKey.emplace(file.name.substr(0, 8), file.name);
        EXPECT_TRUE(isNew) << file.name << " and " << first->second;
    }
}

// Each level has its discovery file, "<level>-decouverte.dat": a short file that one series
// plays whole.
TEST(BankNamesTest, EveryLevelHasAShortDiscoveryFile) {
    for (const std::string &level : zolte::ProblemBankLevels(PROBLEM_BANK)) {
        const std::string name = Lower(std::filesystem::path(level).filename().string());
        const zolte::ProblemFileReport report =
            zolte::ReportProblemFile(level + "/" + name + "-decouverte.dat");
        EXPECT_TRUE(report.valid) << level;
        EXPECT_LE(report.exercises.size(), static_cast<size_t>(zolte::kMaxPlayedCount)) << level;
    }
}

// Every school level of the bank holds files, and the levels stand in school order.
TEST(BankNamesTest, LevelsInSchoolOrder) {
    std::vector<std::string> levels;
    for (const std::string &level : zolte::ProblemBankLevels(PROBLEM_BANK)) {
        levels.push_back(std::filesystem::path(level).filename().string());
        EXPECT_FALSE(zolte::ProblemBankFiles(level).empty()) << level;
    }
    const std::vector<std::string> order = {"CE1", "CE2", "CM1", "CM2", "6e"};
    std::vector<std::string> known;
    std::copy_if(order.begin(), order.end(), std::back_inserter(known), [&](const std::string &l) {
        return std::find(levels.begin(), levels.end(), l) != levels.end();
    });
    EXPECT_EQ(levels, known);
}

} // namespace

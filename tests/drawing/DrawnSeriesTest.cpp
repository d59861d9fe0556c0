// A series of drawn exercises played through the core with the library's drawing: what it
// shows, what it judges right, and what it keeps from one showing to the next.
#include "FormixExerciseDrawing.h"
#include "RecordingView.h"
#include "Series.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace zolte::test {
namespace {

const std::string kRight = "Bonne r\xE9ponse.";
const std::string kWrong = "Ce n'est pas la r\xE9ponse attendue !";
// The literal is split after the escape because the "e" that follows would be read as one more
// hexadecimal digit.
const std::string kBadFile = "Fichier de donn\xE9"
                             "es absent ou non valide.";

// Two exercises that draw and one that does not.
const char kFile[] = "; Partages\n"
                     "#Partages\n"
                     ";= n = 3 + ENT(HASARD(6))\n"
                     ";= q = 4 + ENT(HASARD(9))\n"
                     ";= t = n*q\n"
                     ";? t <= 80\n"
                     "{q}\n"
                     "La ma\xC3\xAEtresse partage {t} images entre les {n} \xC3\xA9l\xC3\xA8ves.\n"
                     "#Monnaie\n"
                     ";= prix = 1 + ENT(HASARD(40)) / 4\n"
                     "{20 - prix:2}\n"
                     "Un livre co\xC3\xBBte {prix:2} \xE2\x82\xAC. Je donne 20 \xE2\x82\xAC.\n"
                     "#Fixe\n"
                     "12\n"
                     "Trois amis se partagent 36 billes.\n";

struct DrawnSeriesTest : testing::Test {
    // The series takes the view in its constructor, so the view can be given the series only once
    // both exist.
    DrawnSeriesTest() { view.Attach(series); }

    bool Load(const std::string &bytes) {
        return series.LoadProblemFile(folder.Write("tirage.dat", bytes));
    }
    void ShowTheme(const std::string &theme) {
        // The played order need not be the file's, so the theme is looked for step by step. The
        // bound of PlayedCount steps ends the search when the theme is absent, and the assertion
        // then fails.
        for (int step = 0; step < series.PlayedCount() && series.ExerciseOnShow().theme != theme;
             ++step) {
            series.GoNext();
        }
        ASSERT_EQ(series.ExerciseOnShow().theme, theme);
    }

    TempFolder folder;
    RecordingView view;
    OrderGenerator generator{20240601};
    FormixExerciseDrawing drawing;
    // Declared last because its constructor takes the members above, which must be built before it
    // and destroyed after it.
    Series series{view, generator, SystemSeriesClock(), drawing};
};

// The answer that the pupil computes from the numbers on show.
std::string SharingAnswer(const std::vector<std::string> &statement) {
    int t = 0;
    int n = 0;
    EXPECT_EQ(std::sscanf(statement.at(0).c_str(), "La ma\xEEtresse partage %d images entre les %d",
                          &t, &n),
              2)
        << statement.at(0);
    // The division leaves no remainder, as t was computed as n*q: 42 images for 6 pupils give "7".
    // An unread n stays 0 and gives an empty text instead of a division by zero.
    return n == 0 ? std::string() : std::to_string(t / n);
}

TEST_F(DrawnSeriesTest, ShowsDrawnNumbersAndJudgesTheDrawnAnswer) {
    ASSERT_TRUE(Load(kFile));
    ASSERT_EQ(series.PlayedCount(), 3);
    ShowTheme("Partages");
    ASSERT_EQ(view.statement.size(), 1u);
    EXPECT_EQ(view.statement[0].find('{'), std::string::npos) << view.statement[0];
    const std::string answer = SharingAnswer(view.statement);
    EXPECT_EQ(series.ExerciseOnShow().expectedAnswer, answer);

    // One more than the answer is wrong whatever was drawn. The right answer comes second, so the
    // test also shows that a wrong try does not close the exercise.
    series.CheckAnswer(std::to_string(std::stoi(answer) + 1));
    EXPECT_EQ(view.LastMessage(), kWrong);
    series.CheckAnswer(answer);
    EXPECT_EQ(view.LastMessage(), kRight);
}

TEST_F(DrawnSeriesTest, LeavingAndComingBackKeepsTheNumbers) {
    ASSERT_TRUE(Load(kFile));
    ShowTheme("Monnaie");
    const std::vector<std::string> shown = view.statement;
    const std::string expected = series.ExerciseOnShow().expectedAnswer;
    // Going on and back four times would show other numbers if a showing made a new draw. With
    // three exercises played, the next one always has another theme.
    for (int round = 0; round < 4; ++round) {
        series.GoNext();
        EXPECT_NE(series.ExerciseOnShow().theme, "Monnaie");
        series.GoPrevious();
    }
    ShowTheme("Monnaie");
    EXPECT_EQ(view.statement, shown);
    EXPECT_EQ(series.ExerciseOnShow().expectedAnswer, expected);
    // The answer judged is the drawn one, typed with a point as on the sheet.
    std::string typed = expected;
    // The comma is always there: the price runs from 1 to 10.75 in quarters, so the answer lies
    // between 9,25 and 19,00 and is written with two decimals.
    typed[typed.find(',')] = '.';
    series.CheckAnswer(typed);
    EXPECT_EQ(view.LastMessage(), kRight);
}

TEST_F(DrawnSeriesTest, EverySeriesDrawsAnew) {
    // Of the 54 pairs of n and q, three go over 80 (84, 88 and 96), which leaves 51 statements.
    // Twenty loads that give more than five of them cannot all be reusing one draw.
    std::set<std::string> statements;
    for (int load = 0; load < 20; ++load) {
        ASSERT_TRUE(Load(kFile));
        ShowTheme("Partages");
        statements.insert(view.statement[0]);
    }
    EXPECT_GT(statements.size(), 5u);
}

struct LeftOutCase {
    const char *name;
    std::string file;
    std::vector<std::string> themes; // the exercises kept, in file order; none: file refused
    friend void PrintTo(const LeftOutCase &row, std::ostream *os) { *os << row.name; }
};

// The "Fixe" exercise after a failing one shows that the rest of the file is kept. "Aussi" is kept
// although its variable stands below the field that uses it, so rule lines count wherever they
// stand in the exercise. In "Accolades" no rule line makes the exercise draw, so {12} is plain
// text.
const LeftOutCase kLeftOut[] = {
    {"ConditionsNeverMet", "#Jamais\n;= a = 2\n;? a > 2\n{a}\n#Fixe\n12\n", {"Fixe"}},
    {"FormulaNeverComputes",
     "#Inconnu\n;= a = b\n{a}\n#Fixe\n12\n#Aussi\n{a}\n;= a = 3\n",
     {"Fixe", "Aussi"}},
    {"FieldNeverComputes", "#Champ\n;= a = 0\n{1 / a}\n#Fixe\n12\n", {"Fixe"}},
    {"NothingLeft", "#Jamais\n;= a = 2\n;? a > 2\n{a}\n", {}},
    {"BracesOfAnExerciseThatDoesNotDraw", "#Accolades\n{12}\n", {"Accolades"}},
};

// The fixture is already a testing::Test, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class LeftOutTest : public DrawnSeriesTest, public testing::WithParamInterface<LeftOutCase> {};

TEST_P(LeftOutTest, ExerciseThatNoDrawGivesIsLeftOut) {
    const LeftOutCase &row = GetParam();
    const bool loaded = Load(row.file);
    // A file loads as long as one exercise remains, so an empty list of themes stands for a
    // refusal.
    EXPECT_EQ(loaded, !row.themes.empty());
    std::vector<std::string> themes;
    for (const Exercise &exercise : series.ExerciseSet()) {
        themes.push_back(exercise.theme);
    }
    EXPECT_EQ(themes, row.themes);
    if (!loaded) {
        // The refusal names the file on a second line.
        EXPECT_EQ(view.LastMessage().substr(0, kBadFile.size() + 1), kBadFile + '\r');
        EXPECT_TRUE(view.ended);
    }
}

INSTANTIATE_TEST_SUITE_P(Files, LeftOutTest, testing::ValuesIn(kLeftOut),
                         [](const auto &paramInfo) { return std::string(paramInfo.param.name); });

TEST(UndrawnSeriesTest, SeriesWithoutDrawingLeavesOutWhatDraws) {
    TempFolder folder;
    RecordingView view;
    OrderGenerator generator{7};
    // Built without a drawing, the series has nothing to give numbers to "Partages" and "Monnaie",
    // so "Fixe" alone remains of the three.
    Series series{view, generator};
    view.Attach(series);
    ASSERT_TRUE(series.LoadProblemFile(folder.Write("tirage.dat", kFile)));
    ASSERT_EQ(series.ExerciseSet().size(), 1u);
    EXPECT_EQ(series.ExerciseSet()[0].theme, "Fixe");
}

} // namespace
} // namespace zolte::test

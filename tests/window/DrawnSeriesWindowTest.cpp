// A series of exercises whose numbers are drawn, played through the real window: the statement
// shows drawn numbers, the answer to them is right, leaving and coming back keeps them, and the
// voice reads what the pupil sees.
#include "WindowFixture.h"

#include "Windows1252Text.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QToolButton>

#include <set>

namespace {

// In this UTF-8 text each "#" line opens a theme, ";=" lines define values, the line in braces is
// the answer and the rest is the statement. ENT(HASARD(6)) runs from 0 to 5, so n is 3 to 8. The
// ";?" line is a condition on the draw: 8 * 10 = 80 meets it, 8 * 12 = 96 does not. The price runs
// from 2.50 to 14.95, as 5 * 249 = 1245 is the most that is added to 250, and ":2" asks for two
// decimals. The population runs from 12000 to 41000.
const char kDrawnFile[] =
    "; Des nombres tir\xC3\xA9s \xC3\xA0 chaque s\xC3\xA9rie\n"
    "#Partages\n"
    ";= n = 3 + ENT(HASARD(6))        les \xC3\xA9l\xC3\xA8ves : de 3 \xC3\xA0 8\n"
    ";= q = 4 + ENT(HASARD(9))        la part de chacun : de 4 \xC3\xA0 12\n"
    ";= t = n*q\n"
    ";? t <= 80\n"
    "{q}\n"
    "La ma\xC3\xAEtresse partage {t} images entre\n"
    "les {n} \xC3\xA9l\xC3\xA8ves de l'atelier de dessin.\n"
    "Combien d'images chaque \xC3\xA9l\xC3\xA8ve re\xC3\xA7oit-il ?\n"
    "#Monnaie\n"
    ";= prix = (250 + 5 * ENT(HASARD(250))) / 100\n"
    "{20 - prix:2}\n"
    "Un livre co\xC3\xBBte {prix:2} \xE2\x82\xAC. Je donne 20 \xE2\x82\xAC.\n"
    "Combien me rend-on ?\n"
    "#Population\n"
    ";= a = 1000 * (12 + ENT(HASARD(30)))\n"
    "{a + 2500}\n"
    "Une ville compte {a} habitants ; 2500 arrivent.\n";

class DrawnWindowTest : public WindowTest {
  protected:
    // The base fixture is set up first, and the file has to be in place before a test calls Start.
    void SetUp() override {
        WindowTest::SetUp();
        WriteFile(QStringLiteral("work/exocalc.dat"), kDrawnFile);
    }

    // Walks to the exercise of the theme with the "Exercice suivant" button.
    void ShowTheme(MainWindow &form, const QString &theme) {
        // Three steps are enough to pass each of the file's three themes, and the limit ends the
        // loop when the theme never appears. Nothing is clicked if the theme is already on show.
        for (int step = 0;
             step < 3 && ThemeLabel(form)->text() != QStringLiteral("Thème : ") + theme; ++step) {
            NextButton(form)->click();
        }
        ASSERT_EQ(ThemeLabel(form)->text(), QStringLiteral("Thème : ") + theme);
    }

    static QString Statement(const MainWindow &form) { return StatementView(form)->toPlainText(); }
};

// The answer that a pupil computes from the numbers that the statement shows.
QString ComputedAnswer(const QString &theme, const QString &statement) {
    if (theme == QStringLiteral("Partages")) {
        const QRegularExpressionMatch match =
            QRegularExpression(QStringLiteral("partage (\\d+) images entre\\nles (\\d+) "))
                .match(statement);
        // The division is exact because t = n*q: 35 images among 5 pupils give 7. Without a match
        // the captures convert to 0, so hasMatch is tested before dividing.
        return match.hasMatch()
                   ? QString::number(match.captured(1).toInt() / match.captured(2).toInt())
                   : QString();
    }
    if (theme == QStringLiteral("Monnaie")) {
        const QRegularExpressionMatch match =
            QRegularExpression(QStringLiteral("coûte (\\d+),(\\d\\d) €")).match(statement);
        // Whole cents keep the subtraction exact: for 7,35 it is 2000 - 700 - 35 = 1265, typed as
        // "12.65".
        const int cents = 2000 - match.captured(1).toInt() * 100 - match.captured(2).toInt();
        // As the pupil types it from the sheet: a point for the decimal comma.
        return match.hasMatch() ? QString::number(cents / 100.0, 'f', 2) : QString();
    }
    // The statement shows the number with a blank before its last three digits. "27 000" is
    // captured as 27 and 000, which gives 27 * 1000 + 0 + 2500 = 29500.
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("compte (\\d+) (\\d{3}) habitants")).match(statement);
    return match.hasMatch() ? QString::number(match.captured(1).toInt() * 1000 +
                                              match.captured(2).toInt() + 2500)
                            : QString();
}

// The friend PrintTo is found through the type of its argument, so a failure shows the row's name.
struct ThemeCase {
    const char *name;
    const char *theme;
    friend void PrintTo(const ThemeCase &row, std::ostream *os) { *os << row.name; }
};

class DrawnThemeTest : public DrawnWindowTest, public testing::WithParamInterface<ThemeCase> {};

TEST_P(DrawnThemeTest, AnswerToTheDrawnNumbersIsRight) {
    MainWindow &form = Start();
    form.show();
    const QString theme = QString::fromUtf8(GetParam().theme);
    ShowTheme(form, theme);
    const QString statement = Statement(form);
    // A brace left in the statement would mean an expression that was not replaced by its value.
    EXPECT_FALSE(statement.contains(QLatin1Char('{'))) << statement.toStdString();
    const QString answer = ComputedAnswer(theme, statement);
    // An empty answer means that the statement's wording no longer fits the patterns in
    // ComputedAnswer.
    ASSERT_FALSE(answer.isEmpty()) << statement.toStdString();

    // Wrong for each theme whatever is drawn: a share is at least 4, the change at least 5.05 and
    // the new population at least 14500.
    Answer(QStringLiteral("1"));
    EXPECT_EQ(services_.informations.last(), QStringLiteral("Ce n'est pas la réponse attendue !"));
    Answer(answer);
    EXPECT_EQ(services_.informations.last(), QStringLiteral("Bonne réponse."));
    // The wrong try before the right answer tells in the score: the gauge stands at 29 and not at
    // 33.
    EXPECT_EQ(ScoreGauge(form)->value(), 33 - 4);
}

INSTANTIATE_TEST_SUITE_P(Themes, DrawnThemeTest,
                         testing::Values(ThemeCase{"Sharing", "Partages"},
                                         ThemeCase{"Money", "Monnaie"},
                                         ThemeCase{"LargeNumber", "Population"}),
                         [](const auto &paramInfo) { return std::string(paramInfo.param.name); });

TEST_F(DrawnWindowTest, LeavingAndComingBackKeepsTheNumbers) {
    MainWindow &form = Start();
    form.show();
    ShowTheme(form, QStringLiteral("Partages"));
    const QString shown = Statement(form);
    // The series keeps its answer in Windows-1252, so it is converted before being compared with
    // window texts.
    const QString expected = FromWindows1252(form.Series().ExerciseOnShow().expectedAnswer);
    for (int round = 0; round < 3; ++round) {
        NextButton(form)->click();
        // Makes sure that the exercise was really left; otherwise an unchanged statement would
        // prove nothing.
        EXPECT_NE(ThemeLabel(form)->text(), QStringLiteral("Thème : Partages"));
        PreviousButton(form)->click();
        EXPECT_EQ(Statement(form), shown);
    }
    // A wrong answer that reveals it shows the drawn answer, which comes back with its numbers.
    for (int wrong = 0; wrong < 9; ++wrong) {
        // 999 can never be right here, since a share is at most 12. The check below reads the
        // message of the ninth answer, so the number of rounds must fit the try that reveals the
        // answer.
        Answer(QStringLiteral("999"));
    }
    EXPECT_EQ(services_.informations.last(), QStringLiteral("Faux. La réponse est ") + expected);
    // Walks back in case the revealed answer moved the window on to another exercise.
    ShowTheme(form, QStringLiteral("Partages"));
    EXPECT_EQ(Statement(form), shown);
    // Ties the revealed answer to the numbers on show: both must come from the same draw.
    EXPECT_EQ(ComputedAnswer(QStringLiteral("Partages"), shown), expected);
}

TEST_F(DrawnWindowTest, VoiceReadsTheDrawnStatement) {
    MainWindow &form = Start();
    form.show();
    ShowTheme(form, QStringLiteral("Population"));
    ReadButton(form)->click();
    // One click must give one reading; the size is asserted before the first entry is used.
    ASSERT_EQ(voice_.said.size(), 1);
    EXPECT_FALSE(voice_.said[0].contains(QLatin1Char('{'))) << voice_.said[0].toStdString();
    EXPECT_TRUE(voice_.said[0].contains(QStringLiteral(" habitants")))
        << voice_.said[0].toStdString();
}

TEST_F(DrawnWindowTest, AnotherSeriesDrawsOtherNumbers) {
    MainWindow &form = Start();
    std::set<QString> statements;
    for (int series = 0; series < 10; ++series) {
        // Loading the same file again in the same window starts a new series, and with it a new
        // draw.
        form.LoadProblemFile(SystemPath(QStringLiteral("work/exocalc.dat")));
        ShowTheme(form, QStringLiteral("Partages"));
        statements.insert(Statement(form));
    }
    // n has 6 values and q has 9, and three of the 54 pairs go over 80 (7 * 12, 8 * 11 and 8 *
    // 12), which leaves 51 statements. Ten draws can repeat some, so the test asks for more than 3
    // different ones and not for 10.
    EXPECT_GT(statements.size(), 3u);
}

} // namespace

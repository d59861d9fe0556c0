// The problem file being written: the exercise that a line belongs to, the summary, and the
// findings, among them the statement that the pupil will scroll.
#include "ProblemFileDocument.h"
#include "FindingText.h"
#include "ProblemFileTemplate.h"
#include "StatementArea.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace zolte::teaching {
namespace {

// Lines: 1 comment, 2 '#A', 3 answer, 4 statement, 5 '#B' without answer, 6 blank, 7 '#C',
// 8 answer, 9 statement.
const std::string kText = "' titre\n#A\n1\nUn.\n#B\n\n#C\n2\nDeux.\n";

struct LineCase {
    const char *name;
    size_t line;
    std::string theme; // empty: no exercise
    size_t position;
};

void PrintTo(const LineCase &row, std::ostream *out) {
    *out << row.name;
}

class ExerciseAtLineTest : public testing::TestWithParam<LineCase> {};

TEST_P(ExerciseAtLineTest, IsTheLastPlayedExerciseStartedAtOrBefore) {
    const ProblemFileDocument document(kText);
    const std::optional<KeptExercise> exercise = document.ExerciseAtLine(GetParam().line);
    if (GetParam().theme.empty()) {
        EXPECT_FALSE(exercise.has_value());
        return;
    }
    ASSERT_TRUE(exercise.has_value());
    EXPECT_EQ(exercise->exercise->theme, GetParam().theme);
    EXPECT_EQ(exercise->position, GetParam().position);
}

const LineCase kLineCases[] = {
    {"CommentBeforeTheFirst", 1, "", 0},
    {"ThemeLine", 2, "A", 1},
    {"StatementLine", 4, "A", 1},
    {"LeftOutExerciseBelongsToThePrevious", 5, "A", 1},
    {"BlankLine", 6, "A", 1},
    {"SecondPlayedExercise", 7, "C", 2},
    {"PastTheEnd", 40, "C", 2},
};

INSTANTIATE_TEST_SUITE_P(Lines, ExerciseAtLineTest, testing::ValuesIn(kLineCases),
                         [](const auto &paramInfo) { return std::string(paramInfo.param.name); });

struct SummaryCase {
    const char *name;
    std::string text;
    std::string summary;
};

void PrintTo(const SummaryCase &row, std::ostream *out) {
    *out << row.name;
}

class DocumentSummaryTest : public testing::TestWithParam<SummaryCase> {};

TEST_P(DocumentSummaryTest, SaysWhetherThePlayerPlaysIt) {
    EXPECT_EQ(ProblemFileDocument(GetParam().text).SummaryText(), GetParam().summary);
}

const SummaryCase kSummaryCases[] = {
    {"Empty", "", "ZOLTE refuse ce fichier (« Fichier de données absent ou non valide. »)."},
    {"OneExercise", "#A\n1\nUn.\n", "ZOLTE joue ce fichier : 1 exercice."},
    {"TwoExercises", kText, "ZOLTE joue ce fichier : 2 exercices."},
    {"TextBeforeTheFirst", "Bonjour\n#A\n1\n",
     "ZOLTE refuse ce fichier (« Fichier de données absent ou non valide. »)."},
    // An exercise that no draw gives is left out; a file left with none is refused.
    {"OneExerciseNeverDrawn", "#A\n;= a = 2\n;? a > 2\n{a}\nUn.\n#B\n1\nDeux.\n",
     "ZOLTE joue ce fichier : 1 exercice."},
    {"EveryExerciseNeverDrawn", "#A\n;= a = 2\n;? a > 2\n{a}\nUn.\n",
     "ZOLTE refuse ce fichier (« Fichier de données absent ou non valide. »)."},
};

INSTANTIATE_TEST_SUITE_P(Texts, DocumentSummaryTest, testing::ValuesIn(kSummaryCases),
                         [](const auto &paramInfo) { return std::string(paramInfo.param.name); });

TEST(DocumentFindings, ScrollingIsAWarningAtItsThemeLineAndNothingIsUnopened) {
    std::string text = "#Court\n1\nUne ligne.\n#Long\n2\n";
    for (int i = 0; i < kStatementAreaLines; ++i) {
        text += "Ligne.\n";
    }
    text += "Une de plus.\n";
    const ProblemFileDocument document(text);
    ASSERT_EQ(document.Findings().size(), 1u);
    const Finding &finding = document.Findings()[0];
    EXPECT_EQ(finding.kind, FindingKind::NeedsScrolling);
    EXPECT_FALSE(IsError(finding.kind));
    EXPECT_EQ(finding.line, 4u);
    EXPECT_EQ(FindingText(finding), ScrollingWarningText(kStatementAreaLines + 1));

    // An empty text has no file: it is refused for having no exercise, never for not opening.
    const ProblemFileDocument empty("");
    ASSERT_EQ(empty.Findings().size(), 1u);
    EXPECT_EQ(empty.Findings()[0].kind, FindingKind::NoExercise);
}

// The statement written straight after the "#" line: its first line is taken for the answer.
// The warning stands at that line, and no other answer warning tells how to write a sentence
// as the answer (a point in it, leading blanks).
struct ForgottenCase {
    const char *name;
    std::string exercise; // after "#Thème\n"
    bool forgotten;
};

void PrintTo(const ForgottenCase &row, std::ostream *out) {
    *out << row.name;
}

class ForgottenAnswerTest : public testing::TestWithParam<ForgottenCase> {};

TEST_P(ForgottenAnswerTest, WarnsAtTheLineTakenForTheAnswer) {
    const ProblemFileDocument document("#Thème\n" + GetParam().exercise);
    std::vector<FindingKind> kinds;
    for (const Finding &finding : document.Findings()) {
        kinds.push_back(finding.kind);
        if (finding.kind == FindingKind::ForgottenAnswer) {
            EXPECT_EQ(finding.line, 2u);
            EXPECT_TRUE(FindingText(finding).starts_with("la réponse attendue semble manquer"));
        }
    }
    const bool warned =
        std::find(kinds.begin(), kinds.end(), FindingKind::ForgottenAnswer) != kinds.end();
    EXPECT_EQ(warned, GetParam().forgotten);
    if (warned) {
        EXPECT_EQ(kinds, std::vector<FindingKind>{FindingKind::ForgottenAnswer});
    }
}

const ForgottenCase kForgottenCases[] = {
    {"SentenceWithAPeriod", "Trois amis se partagent 36 billes.\nCombien chacun ?\n", true},
    {"Question", "Combien de billes reçoit chaque ami ?\nIls sont trois.\n", true},
    {"WordsWithoutNumberBesideNumbers", "Un livre coute cher\nIl vaut 12,50 F.\n", true},
    {"Number", "12\nTrois amis se partagent 36 billes.\n", false},
    {"NumberAndUnit", "7,50 F\nUn livre coûte 12,50 F.\n", false},
    {"ShortWordAnswer", "Paris\nQuelle est la capitale de la France ?\n", false},
    {"TwoWords", "le double\nQue vaut 2 fois 3 ?\n", false},
    {"DurationInWords", "3 h 15 min\nLe film commence à 20 h.\n", false},
    {"DrawnDuration",
     ";= h = 1 + ENT(HASARD(3))\n;= m = 10 + 5*ENT(HASARD(9))\n{h} h {m} min\n"
     "Un film commence à 20 h et dure {h} h {m} min.\nCombien de temps dure-t-il ?\n",
     false},
    {"WordsWhereTheStatementHasNoNumber", "la plus grande ville\nQuelle ville est la capitale ?\n",
     false},
};

INSTANTIATE_TEST_SUITE_P(Answers, ForgottenAnswerTest, testing::ValuesIn(kForgottenCases),
                         [](const auto &paramInfo) { return std::string(paramInfo.param.name); });

// A new file starts from the template: the player plays it, and the checks find nothing.
TEST(ProblemFileTemplateTest, IsPlayedWithoutFindings) {
    const ProblemFileDocument document(ProblemFileTemplate());
    EXPECT_EQ(document.SummaryText(), "ZOLTE joue ce fichier : 1 exercice.");
    EXPECT_TRUE(document.Findings().empty());
    const std::optional<KeptExercise> exercise = document.ExerciseAtLine(9);
    ASSERT_TRUE(exercise.has_value());
    EXPECT_EQ(exercise->exercise->expectedAnswer, "12");
}

} // namespace
} // namespace zolte::teaching

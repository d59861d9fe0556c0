// The problem file being written: the exercise that a line belongs to, the summary, and the
// findings, among them the statement that the pupil will scroll.
#include "ProblemFileDocument.h"
#include "FindingText.h"
#include "StatementArea.h"

#include <gtest/gtest.h>

#include <string>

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

} // namespace
} // namespace zolte::teaching

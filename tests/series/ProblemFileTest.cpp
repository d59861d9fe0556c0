// Problem files on disk read into exercise sets: the kinds of line, where they stand, and
// which files are not valid.
#include "ProblemFile.h"
#include "SeriesTestSupport.h"

#include <gtest/gtest.h>

namespace zolte::test {
namespace {

// Each row holds the bytes of one file and the whole set expected from it, so a row marked not
// valid lists no exercises. PrintTo makes a failure show the row's name in place of its raw bytes.
struct ProblemCase {
    const char *name;
    std::string bytes;
    bool valid;
    ExerciseSet exercises;
    friend void PrintTo(const ProblemCase &row, std::ostream *os) { *os << row.name; }
};

// The bytes are in code page 850 while the expected exercises are in Windows-1252: 87 has to come
// back as E7, and 96 as FB.
const char kTwoExercises[] = "; Partages et monnaie\r\n"
                             "#Partages\r\n"
                             "12\r\n"
                             "Trois amis se partagent 36 billes.\r\n"
                             "Combien de billes chaque ami re\x87oit-il ?\r\n"
                             "\r\n"
                             "#Monnaie\r\n"
                             "7,50\r\n"
                             "Un livre co\x96te 12,50 F. Je donne 20 F.\r\n"
                             "Combien me rend-on ?\r\n";

// A row such as {"B", "5"} leaves out the statement and so expects an empty one. A theme with no
// line after it drops out of the set: of the three themes in ThemeOnlyLeftOut only B remains, and
// in OnlyThemes nothing remains, which makes the file not valid.
const ProblemCase kProblemCases[] = {
    {"TwoExercises",
     kTwoExercises,
     true,
     {{"Partages",
       "12",
       {"Trois amis se partagent 36 billes.", "Combien de billes chaque ami re\xE7oit-il ?"}},
      {"Monnaie", "7,50", {"Un livre co\xFBte 12,50 F. Je donne 20 F.", "Combien me rend-on ?"}}}},
    {"LfLineEnds", "#A\n12\nEnonce\n#B\n5\n", true, {{"A", "12", {"Enonce"}}, {"B", "5"}}},
    {"CrLineEnds", "#A\r12\rEnonce\r", true, {{"A", "12", {"Enonce"}}}},
    {"CommentsAndBlanksFirst", "'Auteur\r\n\r\n;Niveau\r\n#A\r\n12\r\n", true, {{"A", "12"}}},
    {"CommentsAndBlanksBetweenLines",
     "#A\r\n\r\n'c\r\n12\r\n;c\r\n\r\nL1\r\n'c\r\n\r\nL2\r\n",
     true,
     {{"A", "12", {"L1", "L2"}}}},
    {"ThemeKeptAsWritten", "#  Partages ; 'x' \r\n12\r\n", true, {{"  Partages ; 'x' ", "12"}}},
    {"LoneHashEmptyTheme", "#\r\n12\r\n", true, {{"", "12"}}},
    {"BlankFirstMakesContent", "#A\r\n #B\r\n ;c\r\n 'd\r\n", true, {{"A", " #B", {" ;c", " 'd"}}}},
    {"AnswerWithoutStatement", "#A\r\n12\r\n", true, {{"A", "12"}}},
    {"ThemeOnlyLeftOut", "#Seul\r\n#B\r\n5\r\n#Fin", true, {{"B", "5"}}},
    {"AfterCtrlZIgnored", "#A\r\n12\r\n\x1A#B\r\n5\r\n", true, {{"A", "12"}}},
    {"OemAccent", "#Probl\x8Ame\r\nr\x82ponse\r\n", true, {{"Probl\xE8me", "r\xE9ponse"}}},
    {"Utf8Accent",
     "\xEF\xBB\xBF#Probl\xC3\xA8me\r\nr\xC3\xA9ponse\r\n",
     true,
     {{"Probl\xE8me", "r\xE9ponse"}}},
    {"TextBeforeFirstExercise", "Exercices\r\n#A\r\n12\r\n", false, {}},
    {"TextAfterComments", "; c\r\n\r\nExercices\r\n#A\r\n12\r\n", false, {}},
    {"EmptyFile", "", false, {}},
    {"OnlyCommentsAndBlanks", "; c\r\n\r\n' d\r\n", false, {}},
    {"OnlyThemes", "#A\r\n#B\r\n", false, {}},
};

class ProblemFileTest : public ::testing::TestWithParam<ProblemCase> {};

TEST_P(ProblemFileTest, ReadsExercisesOrRejects) {
    TempFolder folder;
    ExerciseSet set;
    const ProblemCase &row = GetParam();
    EXPECT_EQ(ReadProblemFile(folder.Write("exo.dat", row.bytes), set), row.valid);
    // Compared for rejected files as well: a failed read must not leave behind the exercises it
    // had already gathered.
    EXPECT_EQ(set, row.exercises);
}

INSTANTIATE_TEST_SUITE_P(Files, ProblemFileTest, ::testing::ValuesIn(kProblemCases),
                         [](const auto &paramInfo) { return std::string(paramInfo.param.name); });

TEST(ProblemFileLimits, LongLinesAndExerciseCount) {
    TempFolder folder;
    // The limit of 255 characters applies to the line, hash included. The first line has 301
    // characters and is cut to the hash and 254 letters, while the answer line keeps 255.
    const std::string longLine(300, 'a');
    ExerciseSet set;
    ASSERT_TRUE(ReadProblemFile(folder.Write("long.dat", "#" + longLine + "\n" + longLine), set));
    EXPECT_EQ(set, (ExerciseSet{{std::string(254, 'a'), std::string(255, 'a')}}));

    // The shortest exercise that counts: an empty theme and an answer.
    std::string many;
    for (size_t i = 0; i < kMaxExercises; ++i) {
        many += "#\n1\n";
    }
    EXPECT_TRUE(ReadProblemFile(folder.Write("most.dat", many), set));
    EXPECT_EQ(set.size(), kMaxExercises);
    // One exercise too many refuses the whole file instead of cutting it at the limit. The set is
    // still full from the read before, so finding it empty proves that a refused read clears it.
    EXPECT_FALSE(ReadProblemFile(folder.Write("toomany.dat", many + "#\n1\n"), set));
    EXPECT_TRUE(set.empty());
}

} // namespace
} // namespace zolte::test

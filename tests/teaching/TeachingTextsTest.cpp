// The small texts that the tool and the window share: counts with their nouns, the import's
// summary and lines, the short date.
#include "CountText.h"
#include "ImportSummary.h"
#include "ShortDate.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zolte::teaching {
namespace {

struct CountCase {
    const char *name;
    size_t count;
    std::string text;
};

void PrintTo(const CountCase &row, std::ostream *out) {
    *out << row.name;
}

class CountTextTest : public testing::TestWithParam<CountCase> {};

TEST_P(CountTextTest, SingularForZeroAndOne) {
    EXPECT_EQ(CountText(GetParam().count, "ligne refusée", "lignes refusées"), GetParam().text);
}

const CountCase kCountCases[] = {
    {"Zero", 0, "0 ligne refusée"},
    {"One", 1, "1 ligne refusée"},
    {"Two", 2, "2 lignes refusées"},
    {"Many", 1234, "1234 lignes refusées"},
};

INSTANTIATE_TEST_SUITE_P(Counts, CountTextTest, testing::ValuesIn(kCountCases),
                         [](const auto &paramInfo) { return std::string(paramInfo.param.name); });

ImportPreviewLine Created(std::vector<std::string> notes = {}) {
    ImportPreviewLine line;
    line.created = true;
    line.notes = std::move(notes);
    return line;
}

ImportPreviewLine Refused(const std::string &why) {
    ImportPreviewLine line;
    line.refusal = why;
    return line;
}

struct ImportCase {
    const char *name;
    std::vector<ImportPreviewLine> lines;
    std::string preview;
    std::string done;
};

void PrintTo(const ImportCase &row, std::ostream *out) {
    *out << row.name;
}

class ImportSummaryTest : public testing::TestWithParam<ImportCase> {};

TEST_P(ImportSummaryTest, CountsEachLineOnce) {
    const ImportCounts counts = CountImport(GetParam().lines);
    EXPECT_EQ(counts.created + counts.refused, GetParam().lines.size());
    EXPECT_EQ(ImportPreviewText(counts), GetParam().preview);
    EXPECT_EQ(ImportDoneText(counts), GetParam().done);
}

const ImportCase kImportCases[] = {
    {"Nothing",
     {},
     "0 élève à créer, 0 ligne refusée. Rien n'est encore écrit.",
     "0 élève créé, 0 ligne refusée."},
    {"OneOfEach",
     {Created(), Refused("non")},
     "1 élève à créer, 1 ligne refusée. Rien n'est encore écrit.",
     "1 élève créé, 1 ligne refusée."},
    {"SeveralCreated",
     {Created(), Created({"nom coupé"}), Refused("non")},
     "2 élèves à créer, 1 ligne refusée. Rien n'est encore écrit.",
     "2 élèves créés, 1 ligne refusée."},
};

INSTANTIATE_TEST_SUITE_P(Imports, ImportSummaryTest, testing::ValuesIn(kImportCases),
                         [](const auto &paramInfo) { return std::string(paramInfo.param.name); });

TEST(ImportLineText, SaysWhatBecomesOfTheLineAtEachStage) {
    const ImportPreviewLine withNote = Created({"nom coupé à 20 caractères"});
    EXPECT_EQ(ImportLineText(withNote, ImportStage::Preview),
              "sera créé ; remarque : nom coupé à 20 caractères");
    EXPECT_EQ(ImportLineText(withNote, ImportStage::Done),
              "créé ; remarque : nom coupé à 20 caractères");
    EXPECT_EQ(ImportLineText(Refused("existe déjà"), ImportStage::Done), "refusée : existe déjà");
}

TEST(SharedTexts, ShortDate) {
    EXPECT_EQ(ShortDate("2024-06-01T14:05:09+02:00"), "2024-06-01 14:05");
    EXPECT_EQ(ShortDate(""), "");
}

} // namespace
} // namespace zolte::teaching

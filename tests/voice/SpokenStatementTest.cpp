// The statement as the voice reads it: lines joined, decimal commas, the euro sign and the units
// of problem files, in Windows-1252 as the series keeps them.
#include "SpokenStatement.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct SpokenCase {
    const char *name;
    std::vector<std::string> lines;
    std::string spoken;
};

void PrintTo(const SpokenCase &row, std::ostream *out) {
    *out << row.name;
}

class SpokenStatementTest : public testing::TestWithParam<SpokenCase> {};

TEST_P(SpokenStatementTest, ReadAsAChildHearsIt) {
    EXPECT_EQ(zolte::SpokenStatement(GetParam().lines), GetParam().spoken);
}

INSTANTIATE_TEST_SUITE_P(
    Statements, SpokenStatementTest,
    testing::Values(
        SpokenCase{"NoLines", {}, ""}, SpokenCase{"BlankLinesOnly", {"", "   ", "\t"}, ""},
        SpokenCase{"LinesJoinedWithoutTheirBlanks",
                   {"  Un fermier a ", "", "\t84 poules.  ", "Combien ?"},
                   "Un fermier a 84 poules. Combien ?"},
        SpokenCase{"DecimalComma", {"Il boit 12,5 litres."}, "Il boit 12 virgule 5 litres."},
        SpokenCase{"ZerosAfterComma",
                   {"0,05 ou 1,005 ou 2,0 ou 3,50"},
                   "0 virgule z\xE9ro 5 ou 1 virgule z\xE9ro z\xE9ro 5 ou 2 virgule 0 ou 3 "
                   "virgule 50"},
        SpokenCase{"CommaBetweenWordsStays",
                   {"Il a 12, puis 5 billes, et 3,"},
                   "Il a 12, puis 5 billes, et 3,"},
        SpokenCase{"EuroSign",
                   {"Un livre \xE0 7,50 \x80 et un stylo \xE0 1 \x80."},
                   "Un livre \xE0 7 virgule 50 euros et un stylo \xE0 1 euro."},
        SpokenCase{"EuroSignAgainstTheAmount", {"Il paie 5\x80."}, "Il paie 5 euros."},
        SpokenCase{"UnitsAfterAmounts",
                   {"3 km, 1 kg, 0,5 cm, 12 m\xB2, 1 h et 45 min"},
                   "3 kilom\xE8tres, 1 kilogramme, 0 virgule 5 centim\xE8tre, 12 m\xE8tres "
                   "carr\xE9s, 1 heure et 45 minutes"},
        SpokenCase{"UnitsAgainstTheAmount",
                   {"Il part \xE0 8h15 et court 10km en 55min."},
                   "Il part \xE0 8 heures 15 et court 10 kilom\xE8tres en 55 minutes."},
        SpokenCase{"SingularBelowTwo",
                   {"1,5 km puis 2 km puis 01 kg"},
                   "1 virgule 5 kilom\xE8tre puis 2 kilom\xE8tres puis 01 kilogramme"},
        SpokenCase{"UnitWithoutAmountIsPlural",
                   {"Combien de km ? En m\xB2 !"},
                   "Combien de kilom\xE8tres ? En m\xE8tres carr\xE9s !"},
        SpokenCase{"UnitLettersInsideWordsStay",
                   {"Le chat de Kim, minuit, hkm, mini, Mkg, cms et km\xE9tre."},
                   "Le chat de Kim, minuit, hkm, mini, Mkg, cms et km\xE9tre."},
        SpokenCase{"AccentedLetterBoundsAWord", {"\xE9h \xE0h h\xE9"}, "\xE9h \xE0h h\xE9"},
        SpokenCase{"UnitAcrossLines", {"Il parcourt 12", "km."}, "Il parcourt 12 kilom\xE8tres."},
        SpokenCase{"MetreWithoutSquareStays", {"Un mur de 3 m."}, "Un mur de 3 m."}),
    [](const testing::TestParamInfo<SpokenCase> &paramInfo) { return paramInfo.param.name; });

} // namespace

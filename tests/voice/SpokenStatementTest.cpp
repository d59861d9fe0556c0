// The statement as the voice reads it: lines joined, decimal commas, fractions, thousands, the
// euro sign and the units of problem files, in Windows-1252 as the series keeps them.
#include "SpokenStatement.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The strings hold Windows-1252 bytes written as hex escapes. Such an escape swallows every hex
// digit after it, so a byte followed by a letter from a to f or by a digit needs the literal split
// in two at that point.
struct SpokenCase {
    const char *name;
    // Lines of blanks or tabs drop out; the others lose their outer blanks and are joined by one
    // space. Units are matched after the joining: "12" and "km." on two lines give "12
    // kilomètres."
    std::vector<std::string> lines;
    // Zeros right after the comma are spelled out when another digit follows them: "1,005" becomes
    // "1 virgule zéro zéro 5". A lone or final zero stays a digit, as in "2 virgule 0" and "3
    // virgule 50".
    std::string spoken;
};

void PrintTo(const SpokenCase &row, std::ostream *out) {
    *out << row.name;
}

class SpokenStatementTest : public testing::TestWithParam<SpokenCase> {};

// The whole text is compared, so a case also fails when something that should stay is changed,
// such as "hkm", "cms" or the bare "m" of "3 m."
TEST_P(SpokenStatementTest, ReadAsAChildHearsIt) {
    EXPECT_EQ(zolte::SpokenStatement(GetParam().lines), GetParam().spoken);
}

// The rules act on each other. Blanks between groups of three digits go first, so "1/100 000" has
// the denominator 100000 and is read with "sur", while "1/100" is "1 centième"; "1234 567" stays,
// as its first group has four digits. A unit is singular when its amount is below two: "1,5 km"
// and "3/4 h" are singular, "5/2 h" (2.5) is plural, and a unit without an amount is plural. A
// slash next to another slash, a leading zero in the denominator or a decimal comma makes no
// fraction: "12/05/2024", "3/05" and "1/2,5" keep theirs.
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
        SpokenCase{"MetreWithoutSquareStays", {"Un mur de 3 m."}, "Un mur de 3 m."},
        SpokenCase{"FractionsSaidInClass",
                   {"les 3/8, 1/2, 3/2, 2/3, 1/4, 3/4, 4/5, 5/6, 1/7, 7/9, 9/10"},
                   "les 3 huiti\xE8mes, 1 demi, 3 demis, 2 tiers, 1 quart, 3 quarts, 4 "
                   "cinqui\xE8mes, 5 sixi\xE8mes, 1 septi\xE8me, 7 neuvi\xE8mes, 9 "
                   "dixi\xE8mes"},
        SpokenCase{"HundredthsAndThousandths",
                   {"1/100 et 7/100, 1/1000 et 3/1000"},
                   "1 centi\xE8me et 7 centi\xE8mes, 1 milli\xE8me et 3 milli\xE8mes"},
        SpokenCase{"OtherDenominatorAfterSur", {"Il en prend 3/17."}, "Il en prend 3 sur 17."},
        SpokenCase{"ScaleInThousands",
                   {"Une carte au 1/100 000 ou au 1/25 000."},
                   "Une carte au 1 sur 100000 ou au 1 sur 25000."},
        SpokenCase{"FractionOfAUnit",
                   {"Il court 3/4 h, puis 5/2 h."},
                   "Il court 3 quarts heure, puis 5 demis heures."},
        SpokenCase{"DatesAreNoFractions",
                   {"Le 12/05/2024, 3/05 et 1/2,5."},
                   "Le 12/05/2024, 3/05 et 1/2 virgule 5."},
        SpokenCase{"DivisionWithBlanksStays", {"Calcule 84 / 7."}, "Calcule 84 / 7."},
        SpokenCase{"ThousandsGroupsAreOneNumber",
                   {"Il y a 100 000 habitants et 1 250 500,75 \x80 de budget."},
                   "Il y a 100000 habitants et 1250500 virgule 75 euros de budget."},
        SpokenCase{"GroupsOfOtherSizesStay",
                   {"Les nombres 7 8, 1234 567 et 12 34."},
                   "Les nombres 7 8, 1234 567 et 12 34."}),
    [](const testing::TestParamInfo<SpokenCase> &paramInfo) { return paramInfo.param.name; });

} // namespace

// The symbol table: which names it stores and how, what a new table holds, and how variables
// take over entries.
#include "compiler/SymbolTable.h"
#include "TestValues.h"
#include "compiler/CompileError.h"
#include "compiler/Node.h"
#include "compiler/Parser.h"
#include "compiler/StandardSymbols.h"
#include "numbers/BuiltinFunctions.h"
#include "numbers/Real6.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace formix_test {
namespace {

using formix::SymbolKind;
using formix::SymbolTable;

// A name as the caller writes it (UTF-8) in the table's Windows-1252 bytes.
std::string Name(const char *utf8) {
    // The string is built from the count, not up to a terminator, so the table gets one byte a
    // character: "é" goes in as the single byte E9.
    const CountedString text = Text(utf8);
    return std::string(text.text, text.length);
}

// One row of the naming test. The label doubles as the test's name, so it keeps to letters and
// digits and is unique in the suite.
struct Naming {
    const char *name;
    const char *given;
    const char *stored; // none when the name is refused
};

// googletest finds this overload through the row's namespace; without it a failure would show the
// row as raw bytes instead of its label.
void PrintTo(const Naming &row, std::ostream *out) {
    *out << row.name;
}

class SymbolNames : public testing::TestWithParam<Naming> {};

TEST_P(SymbolNames, AreFoldedOrRefused) {
    SymbolTable table;
    // The value plays no part in this test; the result tells whether the name was taken.
    const bool added = table.AddConstant(Name(GetParam().given), ExactReal6(1));
    if (GetParam().stored == nullptr) {
        EXPECT_FALSE(added);
        // A refused name must leave no entry behind, so the lookup uses the very text that was
        // given.
        EXPECT_EQ(table.FindSymbol(Name(GetParam().given)), nullptr);
        return;
    }
    ASSERT_TRUE(added);
    // Lookups do not fold, so the row that adds "rep" has to search for "REP".
    const formix::SymbolEntry *entry = table.FindSymbol(Name(GetParam().stored));
    ASSERT_NE(entry, nullptr);
    // The stored text is compared as well, since a lookup that matched loosely would let an uncut
    // or unfolded name pass.
    EXPECT_EQ(entry->Name(), Name(GetParam().stored));
}

// Folding turns "été" into "ETE" but leaves the "â" of "pâte" as it is. Such a letter may stand
// inside a name and not at its start, which is why "âme" is refused. Of the 26 letters of the
// alphabet the first 20 stay, A to T.
INSTANTIATE_TEST_SUITE_P(
    Cases, SymbolNames,
    testing::Values(
        Naming{"Capitals", "REP", "REP"}, Naming{"SmallLetters", "rep", "REP"},
        Naming{"AccentedFirstLetter", "été", "ETE"}, Naming{"UnfoldedAccentInside", "pâte", "PâTE"},
        Naming{"FoldedAccents", "àçèéêëîïôöùûü", "ACEEEEIIOOUUU"},
        Naming{"CutAfterTwentyCharacters", "abcdefghijklmnopqrstuvwxyz", "ABCDEFGHIJKLMNOPQRST"},
        Naming{"Empty", "", nullptr}, Naming{"DigitFirst", "2X", nullptr},
        Naming{"AccentedCapitalFirst", "Éa", nullptr},
        Naming{"UnfoldedAccentFirst", "âme", nullptr}, Naming{"UnderscoreFirst", "_X", nullptr}),
    [](const testing::TestParamInfo<Naming> &row) { return std::string(row.param.name); });

// "x" and "X" both become "X", and the second addition still succeeds. It does not replace the
// first entry, so a lookup goes on giving 1 and the value 2 stays out of reach.
TEST(SymbolTable, FindsOnlyFoldedNamesAndTheFirstEntry) {
    SymbolTable table;
    ASSERT_TRUE(table.AddConstant("x", ExactReal6(1)));
    ASSERT_TRUE(table.AddConstant("X", ExactReal6(2)));
    ASSERT_TRUE(table.AddConstant("XA", ExactReal6(3)));
    EXPECT_EQ(table.FindSymbol("x"), nullptr) << "lookups expect folded names";
    ASSERT_NE(table.FindSymbol("X"), nullptr);
    EXPECT_EQ(Bytes(table.FindSymbol("X")->payload.value), Bytes(ExactReal6(1)));
    ASSERT_NE(table.FindSymbol("XA"), nullptr);
    // "XA" begins with "X" and must still have its own value; together with the failed search for
    // "XAB" this shows that whole names are compared, not beginnings.
    EXPECT_EQ(Bytes(table.FindSymbol("XA")->payload.value), Bytes(ExactReal6(3)));
    EXPECT_EQ(table.FindSymbol("XAB"), nullptr);
}

// One predefined name and what its entry should hold. The body also decides which checks run: a
// null one means the constant, any other the function at that address.
struct Builtin {
    const char *name;
    formix::RealFunction body; // none for PI
};

void PrintTo(const Builtin &row, std::ostream *out) {
    *out << row.name;
}

class StandardTable : public testing::TestWithParam<Builtin> {};

TEST_P(StandardTable, HoldsTheName) {
    const std::unique_ptr<SymbolTable> table = formix::NewStandardSymbolTable();
    ASSERT_NE(table, nullptr);
    const formix::SymbolEntry *entry = table->FindSymbol(GetParam().name);
    ASSERT_NE(entry, nullptr);
    if (GetParam().body == nullptr) {
        EXPECT_EQ(entry->kind, SymbolKind::Constant);
        // Words puts the low byte of each word first, giving 82 21 A2 DA 0F 49. The exponent byte
        // 0x82 stands for 2^2, and the fraction for about 0.785, a quarter of pi.
        EXPECT_EQ(Bytes(entry->payload.value), Bytes(Words(0x2182, 0xDAA2, 0x490F)));
    } else {
        EXPECT_EQ(entry->kind, SymbolKind::Function);
        // Function addresses are compared, so a name bound to the wrong function fails even where
        // both would compute the same result.
        EXPECT_EQ(entry->payload.function, GetParam().body);
    }
}

// The table's names serve as test names too, which works because they are made of letters alone. A
// name added to the standard table needs its own row here to be checked.
INSTANTIATE_TEST_SUITE_P(
    Names, StandardTable,
    testing::Values(Builtin{"PI", nullptr}, Builtin{"FRAC", formix::FRAC},
                    Builtin{"ENT", formix::ENT}, Builtin{"ABS", formix::ABS},
                    Builtin{"HASARD", formix::HASARD}, Builtin{"ARRONDI", formix::ARRONDI},
                    Builtin{"RAC", formix::RAC}, Builtin{"CAR", formix::CAR},
                    Builtin{"SIN", formix::SIN}, Builtin{"COS", formix::COS},
                    Builtin{"TAN", formix::TAN}, Builtin{"ARCSIN", formix::ARCSIN},
                    Builtin{"ARCCOS", formix::ARCCOS}, Builtin{"ARCTAN", formix::ARCTAN},
                    Builtin{"ARGSH", formix::ARGSH}, Builtin{"ARGCH", formix::ARGCH},
                    Builtin{"ARGTH", formix::ARGTH}, Builtin{"EXP", formix::EXP},
                    Builtin{"LN", formix::LN}, Builtin{"LOG", formix::LOG},
                    Builtin{"SH", formix::SH}, Builtin{"CH", formix::CH},
                    Builtin{"TH", formix::TH}),
    [](const testing::TestParamInfo<Builtin> &row) { return std::string(row.param.name); });

// The three names cover a constant, a function and a name the table does not hold yet. One table
// serves the whole loop, so each change is made on top of the earlier ones.
TEST(SymbolTable, TurnsAnyEntryIntoAVariableInPlace) {
    const std::unique_ptr<SymbolTable> table = formix::NewStandardSymbolTable();
    for (const char *name : {"PI", "SIN", "Y"}) {
        SCOPED_TRACE(name);
        // This is null for "Y", which is why the pointer comparison below is guarded: a new entry
        // has no earlier place to keep.
        const formix::SymbolEntry *before = table->FindSymbol(name);
        table->SetVariable(name, ExactReal6(4));
        const formix::SymbolEntry *after = table->FindSymbol(name);
        ASSERT_NE(after, nullptr);
        if (before != nullptr) {
            EXPECT_EQ(after, before) << "the entry stays where compiled trees point";
        }
        // Kind and value must change together, because the payload is read as a number or as a
        // function according to the kind.
        EXPECT_EQ(after->kind, SymbolKind::Variable);
        EXPECT_EQ(Bytes(after->payload.value), Bytes(ExactReal6(4)));
    }
}

// Enough names to make the index grow many times over, with names that differ only late.
struct ManyNames {
    const char *name;
    int count;
    const char *prefix; // after the first letter
};

void PrintTo(const ManyNames &row, std::ostream *out) {
    *out << row.name;
}

// The first letter cycles through the alphabet and the number keeps the names apart: with the
// prefix "variable", n = 27 gives "bvariable27". Names 26 apart share their letter and prefix, so
// they differ in their digits alone.
std::string NthName(const ManyNames &row, int n) {
    return std::string(1, static_cast<char>('a' + n % 26)) + row.prefix + std::to_string(n);
}

class ManyVariables : public testing::TestWithParam<ManyNames> {};

TEST_P(ManyVariables, EachNameKeepsItsOwnEntryAndTheFirstOneWins) {
    const ManyNames &row = GetParam();
    const std::unique_ptr<SymbolTable> table = formix::NewStandardSymbolTable();
    ASSERT_NE(table, nullptr);
    for (int n = 0; n < row.count; ++n) {
        // Each variable gets its own number as value, so an entry mixed up with another one shows
        // in the final pass.
        table->SetVariable(NthName(row, n), ExactReal6(n));
    }
    // A second entry of a name already there, appended behind it, stays hidden.
    ASSERT_TRUE(table->AddConstant(NthName(row, 7), ExactReal6(-1)));
    // Defining a name again, unfolded, writes its first entry.
    table->SetVariable(NthName(row, 11), ExactReal6(-11));
    for (int n = 0; n < row.count; ++n) {
        // The lookup key has to be made the way the table stores names, cut to 20 characters and
        // then folded, because FindSymbol does neither.
        std::string folded = NthName(row, n).substr(0, 20);
        for (char &c : folded) {
            c = static_cast<char>(formix::FoldChar(static_cast<uint8_t>(c)));
        }
        const formix::SymbolEntry *entry = table->FindSymbol(folded);
        ASSERT_NE(entry, nullptr) << folded;
        EXPECT_EQ(entry->kind, SymbolKind::Variable) << folded;
        // Number 7 must still give 7, not the -1 of the hidden constant, and number 11 gives the
        // -11 written last. The row with 10 names ends before 11, so there that definition simply
        // adds a name.
        EXPECT_EQ(Bytes(entry->payload.value), Bytes(ExactReal6(n == 11 ? -11 : n))) << folded;
    }
    // The predefined entries were there before the growth and must still be found after it,
    // unchanged.
    EXPECT_EQ(table->FindSymbol("PI")->kind, SymbolKind::Constant);
    EXPECT_EQ(table->FindSymbol("SIN")->payload.function, formix::SIN);
    EXPECT_EQ(table->FindSymbol("NOTDEFINED"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ManyVariables,
    testing::Values(ManyNames{"Few", 10, ""}, ManyNames{"ThousandsShort", 5000, ""},
                    ManyNames{"ThousandsSharingPrefix", 5000, "variable"},
                    // Names cut at 20 characters: the ones that differ after the cut are one.
                    ManyNames{"CutNamesStillDistinct", 3000, "abcdefghij"}),
    [](const testing::TestParamInfo<ManyNames> &row) { return std::string(row.param.name); });

// The names ending in ONE, TWO and THREE share their first 20 letters once folded, so the later
// definitions overwrite the first and 4 remains. "other" is added in between to make sure that the
// last write still finds the earlier entry.
TEST(SymbolTable, NamesEqualOverTwentyCharactersAreOneVariable) {
    SymbolTable table;
    table.SetVariable("abcdefghijklmnopqrstONE", ExactReal6(1));
    table.SetVariable("ABCDEFGHIJKLMNOPQRSTTWO", ExactReal6(2));
    table.SetVariable("other", ExactReal6(3));
    table.SetVariable("abcdefghijklmnopqrstTHREE", ExactReal6(4));
    const formix::SymbolEntry *entry = table.FindSymbol("ABCDEFGHIJKLMNOPQRST");
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(Bytes(entry->payload.value), Bytes(ExactReal6(4)));
    EXPECT_EQ(entry->next, nullptr) << "one entry for the name";
}

TEST(SymbolTable, AbsentTableKnowsNoName) {
    formix::Arena arena;
    // The error code lives in the library's global state. It is cleared before each parse so that
    // the check cannot read a code left by an earlier one.
    formix::Library.compileErrorCode = 0;
    EXPECT_EQ(formix::ParseFormula(Text("PI"), nullptr, arena), nullptr);
    EXPECT_EQ(formix::Library.compileErrorCode, formix::kUnknownWord);
    formix::Library.compileErrorCode = 0;
    // A formula of numbers and operators looks up no word, so it must parse and evaluate even with
    // a null table.
    const formix::Node *number = formix::ParseFormula(Text("2+3"), nullptr, arena);
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(Bytes(number->Eval()), Bytes(ExactReal6(5)));
}

} // namespace
} // namespace formix_test

// The calculation sheet as the pupil meets it: keys typed into the real widget, computed by
// the real library.
#include "CalculationSheet.h"

#include <QApplication>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

// Failures show the sheet's texts as text.
void PrintTo(const QString &text, std::ostream *out) {
    *out << '"' << text.toStdString() << '"';
}

namespace {

// Types text key by key; characters beyond Latin-1 come as the text of an unnamed key, as an
// input method delivers them.
void Type(QWidget *widget, const QString &text) {
    for (const QChar character : text) {
        if (character.unicode() < 0x80) {
            QTest::keyClick(widget, character.toLatin1());
        } else {
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(character),
                                Qt::NoModifier);
        }
    }
}

void PressReturn(QWidget *widget) {
    QTest::keyClick(widget, Qt::Key_Return);
}

// Takes every free slot of the library's formula table.
std::vector<FormulaHandle> TakeFreeSlots() {
    std::vector<FormulaHandle> handles;
    for (FormulaHandle handle = CREATEFORMULE(); handle != 0; handle = CREATEFORMULE()) {
        handles.push_back(handle);
    }
    return handles;
}

void FreeSlots(std::vector<FormulaHandle> &handles) {
    for (FormulaHandle &handle : handles) {
        DESTROYFORMUL(&handle);
    }
    handles.clear();
}

// A fresh sheet, shown, so REP is 0 and nothing is typed yet.
class SheetTest : public testing::Test {
  protected:
    void SetUp() override { sheet = MakeSheet(); }

    static std::unique_ptr<CalculationSheet> MakeSheet() {
        auto made = std::make_unique<CalculationSheet>();
        made->resize(480, 320);
        made->show();
        return made;
    }

    // Types each line and presses Return after it.
    void TypeLines(const std::vector<QString> &lines) {
        for (const QString &line : lines) {
            Type(sheet.get(), line);
            PressReturn(sheet.get());
        }
    }

    std::unique_ptr<CalculationSheet> sheet;
};

struct TypedLinesRow {
    const char *name;
    std::vector<QString> lines; // each typed, then Return; "REP=" shows the variable
    QString text;               // the sheet's whole text afterwards
};

void PrintTo(const TypedLinesRow &row, std::ostream *out) {
    *out << row.name;
}

class TypedLines : public SheetTest, public testing::WithParamInterface<TypedLinesRow> {};

TEST_P(TypedLines, GiveTheirCompletedText) {
    TypeLines(GetParam().lines);
    EXPECT_EQ(sheet->toPlainText(), GetParam().text);
    // The caret always ends on the new empty line below the last one typed.
    EXPECT_EQ(sheet->textCursor().position(), sheet->document()->characterCount() - 1);
}

const QString kLongSum = QString("0+").repeated(125) + "10/3";    // 254 characters
const QString kTooLongSum = QString("0+").repeated(126) + "10/3"; // 256 characters
const QString kManyBlanks = QString(" ").repeated(300);

const TypedLinesRow kTypedLinesRows[] = {
    {"SumWithBlanks", {"3 + 4 =", "REP="}, "3 + 4=7\nREP=7\n"},
    {"RepBuildsOnLastResult", {"3 + 4 =", "REP * 2 ="}, "3 + 4=7\nREP * 2=14\n"},
    {"BlanksAfterEquals", {"3 + 4 =   "}, "3 + 4=7\n"},
    {"RepeatingDecimals", {"10/3=", "REP="}, "10/3=3.33333333\nREP=3.33333333\n"},
    {"NegativeResult", {"2-5=", "REP="}, "2-5=-3\nREP=-3\n"},
    {"LargeResultInScientific",
     {"10^12=", "REP="},
     "10^12= 1.0000000000E+12\nREP= 1.0000000000E+12\n"},
    {"TinyResultShownAsZero", {"1/10^9=", "REP*10^9="}, "1/10^9=0\nREP*10^9=1\n"},
    {"DivisionByZero", {"5=", "1/0=", "REP="}, "5=5\n1/0 !! Division par zéro.\nREP=0\n"},
    {"MissingOperand", {"5=", "2+=", "REP="}, "5=5\n2+ !! Expression attendue.\nREP=0\n"},
    {"LoneEquals", {"5=", "=", "REP="}, "5=5\n !! Pas de calcul à faire.\nREP=0\n"},
    {"ErrorDoesNotLinger", {"1/0=", "1+1="}, "1/0 !! Division par zéro.\n1+1=2\n"},
    {"TimesXBetweenNumbers", {"5=", "3 x 4 =", "REP="}, "5=5\n3 x 4=12\nREP=12\n"},
    {"UnknownXCleanedUp", {"5=", "2x+1=", "REP="}, "5=5\n2x+1\nREP=5\n"},
    {"CapitalXInFunctionName", {"5=", "EXP(1)=", "REP="}, "5=5\nEXP(1)\nREP=5\n"},
    {"SineInDegrees", {"SIN(30)=", "REP="}, "SIN(30)=0.5\nREP=0.5\n"},
    {"EqualityTrue", {"5=", "2+2=4", "REP="}, "5=5\n2+2=4 VRAI\nREP=5\n"},
    {"EqualityFalse", {"2+2=5"}, "2+2=5 FAUX\n"},
    {"EqualityWithinTolerance", {"1/3=0.33333333"}, "1/3=0.33333333 VRAI\n"},
    {"EqualityBeyondTolerance", {"1/3=0.3333333"}, "1/3=0.3333333 FAUX\n"},
    {"EqualityMarkAfterTrailingBlanks", {"2+2=4   "}, "2+2=4    VRAI\n"},
    {"EqualityWithFailingSide", {"5=", "2+2=4=", "REP="}, "5=5\n2+2=4=\nREP=5\n"},
    {"FailedEqualityDoesNotLinger", {"2+2=4=", "3="}, "2+2=4=\n3=3\n"},
    {"EmptyLine", {""}, "\n"},
    {"LineOfBlanks", {"   "}, "   \n"},
    {"LineWithoutEquals", {"2+2"}, "2+2\n"},
    {"RepNamedInSmallAccentedLetters", {"5=", "rép + 1 =", "Rep="}, "5=5\nrép + 1=6\nRep=6\n"},
    {"SquareSign", {"3²="}, "3²=9\n"},
    {"CharacterOutsideWindows1252", {"5=", "√9=", "REP="}, "5=5\n√9 !! Mot inconnu.\nREP=0\n"},
    // The result is written whole even where the line grows past 255 characters.
    {"LongestReadableLine", {kLongSum + "="}, kLongSum + "=3.33333333\n"},
    // A longer line is not computed, and says so; REP keeps its value.
    {"LineTooLongIsSaid",
     {"5=", kTooLongSum + "=", "REP="},
     "5=5\n" + kTooLongSum + "= !! Ligne trop longue (255 caractères au plus).\nREP=5\n"},
    // French school notation: thousands groups and an x between numbers, then, for the lines
    // that the library's own notation cannot compute, the comma, ":", "÷", "×" and the dashes.
    {"DecimalComma", {"2,35+1,40=", "REP="}, "2,35+1,40=3,75\nREP=3,75\n"},
    {"ColonAnswersWithAComma", {"10:4=", "REP/4="}, "10:4=2,5\nREP/4=0,625\n"},
    {"RepNamedInAccentsAfterASchoolLine", {"15:2=", "rép*3="}, "15:2=7,5\nrép*3=22,5\n"},
    {"EnDashAndMinusSign", {"7,5–2=", "10−2,5="}, "7,5–2=5,5\n10−2,5=7,5\n"},
    {"FrenchThousands", {"1 000+1=", "12 500,5+0,5="}, "1 000+1=1001\n12 500,5+0,5=12501\n"},
    {"ImplicitProductKept", {"7 8="}, "7 8=56\n"},
    {"DecimalCommaEquality", {"2,5*2=5"}, "2,5*2=5 VRAI\n"},
    {"ColonDivides", {"84:7="}, "84:7=12\n"},
    {"DivisionSignDivides", {"84÷7="}, "84÷7=12\n"},
    {"TimesSignMultiplies", {"3×4="}, "3×4=12\n"},
    {"CommaWithPointFails", {"2.5+1,5="}, "2.5+1,5 !! Mot inconnu.\n"},
    // A school line that fails says why, as its library form would.
    {"ColonDividedByZero", {"5=", "100:0=", "REP="}, "5=5\n100:0 !! Division par zéro.\nREP=0\n"},
    {"DivisionSignByZero", {"10÷0="}, "10÷0 !! Division par zéro.\n"},
    {"RepColonZero", {"5=", "REP:0="}, "5=5\nREP:0 !! Division par zéro.\n"},
    {"RootOfANegativeDecimal", {"RAC(-2,5)="}, "RAC(-2,5) !! Opération non valide.\n"},
    {"DecimalCommaMissingTerm", {"2,5+="}, "2,5+ !! Expression attendue.\n"},
    {"LetterXBeforeTimesSign", {"5=", "3×x=", "REP="}, "5=5\n3×x\nREP=5\n"},
    {"EqualityMarkAfterManyBlanks", {"2+2=4" + kManyBlanks}, "2+2=4" + kManyBlanks + " VRAI\n"},
};

INSTANTIATE_TEST_SUITE_P(Sheet, TypedLines, testing::ValuesIn(kTypedLinesRows),
                         [](const testing::TestParamInfo<TypedLinesRow> &paramInfo) {
                             return std::string(paramInfo.param.name);
                         });

struct CaretRow {
    const char *name;
    QString text;  // the sheet's text before Return
    int caret;     // where the caret stands when Return is pressed
    QString after; // the text after Return
    int caretAfter;
};

void PrintTo(const CaretRow &row, std::ostream *out) {
    *out << row.name;
}

class ReturnAtCaret : public SheetTest, public testing::WithParamInterface<CaretRow> {};

TEST_P(ReturnAtCaret, WorksOnTheCaretLine) {
    sheet->setPlainText(GetParam().text);
    QTextCursor cursor = sheet->textCursor();
    cursor.setPosition(GetParam().caret);
    sheet->setTextCursor(cursor);
    PressReturn(sheet.get());
    EXPECT_EQ(sheet->toPlainText(), GetParam().after);
    EXPECT_EQ(sheet->textCursor().position(), GetParam().caretAfter);
}

const CaretRow kCaretRows[] = {
    {"ComputedFromTheMiddle", "6 * 7 =", 3, "6 * 7=42\n", 9},
    {"MarkedFromTheStart", "2+2=4", 0, "2+2=4 VRAI\n", 11},
    {"UntouchedLineSplitAtCaret", "2+2", 2, "2+\n2", 3},
    {"FailedEqualitySplitAtCaret", "2+2=4=", 3, "2+2\n=4=", 4},
    {"LineAboveOthers", "1+1=\n9", 4, "1+1=2\n\n9", 6},
    {"LineBelowOthers", "9\n1+1=", 2, "9\n1+1=2\n", 8},
};

INSTANTIATE_TEST_SUITE_P(Sheet, ReturnAtCaret, testing::ValuesIn(kCaretRows),
                         [](const testing::TestParamInfo<CaretRow> &paramInfo) {
                             return std::string(paramInfo.param.name);
                         });

struct ReturnKeyRow {
    const char *name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

void PrintTo(const ReturnKeyRow &row, std::ostream *out) {
    *out << row.name;
}

class ReturnKeys : public SheetTest, public testing::WithParamInterface<ReturnKeyRow> {};

// Each of them computes the line and opens a new paragraph, never a soft break inside one.
TEST_P(ReturnKeys, ComputeAndBreakTheParagraph) {
    Type(sheet.get(), "1+1=");
    QTest::keyClick(sheet.get(), GetParam().key, GetParam().modifiers);
    EXPECT_EQ(sheet->toPlainText(), "1+1=2\n");
    EXPECT_EQ(sheet->blockCount(), 2);
}

const ReturnKeyRow kReturnKeyRows[] = {
    {"Return", Qt::Key_Return, Qt::NoModifier},
    {"KeypadEnter", Qt::Key_Enter, Qt::KeypadModifier},
    {"ShiftReturn", Qt::Key_Return, Qt::ShiftModifier},
};

INSTANTIATE_TEST_SUITE_P(Sheet, ReturnKeys, testing::ValuesIn(kReturnKeyRows),
                         [](const testing::TestParamInfo<ReturnKeyRow> &paramInfo) {
                             return std::string(paramInfo.param.name);
                         });

TEST_F(SheetTest, WrappedLineIsComputedWhole) {
    sheet->resize(120, 320);
    QString sum = "1";
    for (int term = 2; term <= 20; ++term) {
        sum += QString(" + %1").arg(term);
    }
    Type(sheet.get(), sum + " =");
    QApplication::processEvents();
    ASSERT_GT(sheet->document()->firstBlock().layout()->lineCount(), 1) << "the line must wrap";
    PressReturn(sheet.get());
    EXPECT_EQ(sheet->toPlainText(), sum + "=210\n");
}

TEST_F(SheetTest, ClearingKeepsRep) {
    TypeLines({"5="});
    sheet->clear();
    TypeLines({"REP="});
    EXPECT_EQ(sheet->toPlainText(), "REP=5\n");
}

TEST(SheetFormula, IsFreedWithTheSheet) {
    auto sheet = std::make_unique<CalculationSheet>();
    const FormulaHandle own = sheet->Formula();
    ASSERT_NE(own, 0);
    std::vector<FormulaHandle> others = TakeFreeSlots();
    EXPECT_EQ(others.size(), 49u) << "the sheet takes one slot, the library holds 50";
    sheet.reset();
    FormulaHandle freed = CREATEFORMULE();
    EXPECT_EQ(freed, own);
    DESTROYFORMUL(&freed);
    FreeSlots(others);
}

TEST(SheetFormula, FullTableReportsEveryComputation) {
    std::vector<FormulaHandle> taken = TakeFreeSlots();
    ASSERT_EQ(taken.size(), 50u) << "no formula may be left over from an earlier sheet";
    {
        CalculationSheet sheet;
        EXPECT_EQ(sheet.Formula(), 0);
        for (const char *line : {"1+1=", "2+2=4"}) {
            Type(&sheet, line);
            PressReturn(&sheet);
        }
        EXPECT_EQ(sheet.toPlainText(), "1+1 !! Identificateur de formule incorrect.\n2+2=4\n");
    }
    FreeSlots(taken);
}

} // namespace

// The twelve exports of the library. Every failure inside is a code or a message; nothing is
// thrown across this boundary. The library writes only 0 and 1 into a FormixBool.
#include "compiler/CompileError.h"
#include "compiler/Parser.h"
#include "compiler/StandardSymbols.h"
#include "formix.h"
#include "library/FormulaTable.h"
#include "numbers/AngleMode.h"
#include "numbers/EvalError.h"
#include "numbers/FormatReal.h"
#include "numbers/Real6.h"
#include "numbers/Real6Double.h"
#include "program/EvalProgram.h"

#include <algorithm>
#include <cstring>
#include <string_view>

using namespace formix;

namespace {

constexpr size_t kVariableNameLimit = 20;

// The caller's text, copied on entry; a missing text reads as empty.
CountedString CopyOnEntry(const CountedString *text) {
    CountedString copy{};
    if (text != nullptr) {
        copy.length = text->length;
        std::memcpy(copy.text, text->text, text->length);
    }
    return copy;
}

void WriteBool(FormixBool *target, bool value) {
    if (target != nullptr) {
        *target = value ? 1 : 0;
    }
}

void WriteReal(Real6 *target, Real6 value) {
    if (target != nullptr) {
        *target = value;
    }
}

// Out of line: EVAL without an error handles no message.
[[gnu::noinline, gnu::cold]] void KeepEvalErrorMessage(Formula &formula) {
    formula.errorText = EvalErrorMessage();
}

bool HasPendingText(const Formula &formula) {
    return formula.errorText.length != 0;
}

// EVAL of no formula, or of one with nothing compiled.
[[gnu::noinline, gnu::cold]] void EvaluateNothing(Formula *formula, Real6 *value,
                                                  FormixBool *error) {
    if (formula != nullptr) {
        formula->errorText = CompileErrorText(kNothingToCompute);
    }
    WriteReal(value, kReal6Zero);
    WriteBool(error, true);
}

} // namespace

extern "C" {

Real6 CALC(const CountedString *expr, FormixBool *error) {
    Library.compileErrorCode = kNoCompileError;
    const CountedString text = CopyOnEntry(expr);
    Real6 value = kReal6Zero;
    bool failed = true;
    const SymbolTable *table = SharedStandardSymbolTable();
    if (table == nullptr) {
        Library.compileErrorCode = kOutOfMemory;
    } else {
        const Node *tree = ParseFormula(text, table, Library.calcArena);
        if (tree != nullptr) {
            value = tree->Eval();
            failed = TakeEvalError();
        }
    }
    WriteBool(error, failed);
    return value;
}

CountedString GETCALCERRORMSG(void) {
    if (Library.compileErrorCode != kNoCompileError) {
        return CompileErrorMessage();
    }
    return EvalErrorMessage();
}

void MODERADIAN(FormixBool radian) {
    Library.angleMode = radian != 0 ? kRadians : kDegrees;
}

CountedString FORMATEREAL(Real6 value, uint8_t decimals) {
    return FormatReal(value, decimals);
}

FormulaHandle CREATEFORMULE(void) {
    return CreateFormula();
}

void DESTROYFORMUL(FormulaHandle *handle) {
    if (handle == nullptr) {
        return;
    }
    DestroyFormula(*handle);
    *handle = 0;
}

void COMPILE(FormulaHandle handle, const CountedString *expr) {
    Formula *formula = FindFormula(handle);
    if (formula == nullptr) {
        return;
    }
    CompileFormula(*formula, CopyOnEntry(expr));
}

void DEFVAR(FormulaHandle handle, const CountedString *name, Real6 value) {
    Formula *formula = FindFormula(handle);
    if (formula == nullptr || name == nullptr) {
        return;
    }
    // The name set last, given again, needs neither folding nor lookup: its key is read from
    // the first eight bytes of the counted text, which every CountedString holds.
    uint64_t head;
    std::memcpy(&head, name, sizeof head);
    if (formula->symbols->SetLastVariableOfHead(head, value)) {
        return;
    }
    // Only the first 20 characters of a name count; the table folds them into its own copy.
    const size_t length = std::min<size_t>(name->length, kVariableNameLimit);
    formula->symbols->SetVariable(std::string_view(name->text, length), value);
}

void EVAL(FormulaHandle handle, Real6 *value, FormixBool *error) {
    Formula *formula = FindFormula(handle);
    if (formula == nullptr || !formula->program.IsLaid()) [[unlikely]] {
        EvaluateNothing(formula, value, error);
        return;
    }
    const double result = formula->program.Run();
    if (TakeEvalError()) [[unlikely]] {
        KeepEvalErrorMessage(*formula);
    }
    if (value != nullptr) {
        formula->program.StoreResult(result, *value);
    }
    WriteBool(error, HasPendingText(*formula));
}

CountedString GETERRORMSG(FormulaHandle handle) {
    Formula *formula = FindFormula(handle);
    if (formula == nullptr) {
        return FormixString("Identificateur de formule incorrect.");
    }
    const CountedString message = formula->errorText;
    formula->errorText.length = 0;
    return message;
}

FormixBool ISVALID(FormulaHandle handle) {
    const Formula *formula = FindFormula(handle);
    const bool valid = formula != nullptr && formula->tree != nullptr && !HasPendingText(*formula);
    return valid ? 1 : 0;
}

// The run time has no exit work of its own here; the formulas left in the table stay.
int16_t WEP(int16_t) {
    return 1;
}

} // extern "C"

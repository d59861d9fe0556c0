// The twelve exports of the library. Every failure inside is a code or a message; nothing is
// thrown across this boundary. The library writes only 0 and 1 into a FormixBool.
#include "AngleMode.h"
#include "CompileError.h"
#include "EvalError.h"
#include "EvalProgram.h"
#include "FormatReal.h"
#include "FormulaTable.h"
#include "Parser.h"
#include "Real6.h"
#include "Real6Double.h"
#include "StandardSymbols.h"
#include "formix.h"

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
    CompileErrorCode = kNoCompileError;
    const CountedString text = CopyOnEntry(expr);
    Real6 value = kReal6Zero;
    bool failed = true;
    const SymbolTable *table = SharedStandardSymbolTable();
    if (table == nullptr) {
        CompileErrorCode = kOutOfMemory;
    } else {
        const std::unique_ptr<Node> tree = ParseFormula(text, table);
        if (CompileErrorCode == kNoCompileError) {
            value = tree->Eval();
            failed = TakeEvalError();
        }
    }
    WriteBool(error, failed);
    return value;
}

CountedString GETCALCERRORMSG(void) {
    if (CompileErrorCode != kNoCompileError) {
        return CompileErrorMessage();
    }
    return EvalErrorMessage();
}

void MODERADIAN(FormixBool radian) {
    AngleMode = radian != 0 ? kRadians : kDegrees;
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
    const CountedString text = CopyOnEntry(expr);
    // A code that a failed CALC left unfetched must not fail this compile.
    CompileErrorCode = kNoCompileError;
    formula->program.reset();
    formula->tree.reset();
    formula->tree = ParseFormula(text, formula->symbols.get());
    if (CompileErrorCode == kNoCompileError) {
        formula->program = EvalProgram::Lay(*formula->tree);
        if (formula->program == nullptr) {
            formula->tree.reset();
            CompileErrorCode = kOutOfMemory;
        }
    }
    if (CompileErrorCode != kNoCompileError) {
        formula->errorText = CompileErrorMessage();
    }
}

void DEFVAR(FormulaHandle handle, const CountedString *name, Real6 value) {
    Formula *formula = FindFormula(handle);
    if (formula == nullptr || name == nullptr) {
        return;
    }
    // Only the first 20 characters of a name count; the table folds them into its own copy.
    const size_t length = std::min<size_t>(name->length, kVariableNameLimit);
    formula->symbols->SetVariable(std::string_view(name->text, length), value);
}

void EVAL(FormulaHandle handle, Real6 *value, FormixBool *error) {
    Formula *formula = FindFormula(handle);
    if (formula == nullptr || formula->program == nullptr) [[unlikely]] {
        EvaluateNothing(formula, value, error);
        return;
    }
    const double result = formula->program->Run();
    if (TakeEvalError()) [[unlikely]] {
        KeepEvalErrorMessage(*formula);
    }
    if (value != nullptr) {
        StoreAsReal6(result, *value);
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

// Compiled twice: once against the engine as shipped, defining FastEngine, and once with the
// engine's plain build, whose namespace is formix_plain, defining PlainEngine (the CMake file
// sets ENGINE_PROBE to the name).
#include "EngineProbe.h"

#include "compiler/CompileError.h"
#include "compiler/Parser.h"
#include "compiler/StandardSymbols.h"
#include "numbers/AngleMode.h"
#include "numbers/Arithmetic.h"
#include "numbers/DecimalConversion.h"
#include "numbers/EvalError.h"
#include "numbers/Real6Double.h"
#include "program/EvalProgram.h"

#include <map>
#include <memory>
#include <string>

namespace formix_test {
namespace {

// What a ProbeFormula points to in this build.
struct Compiled {
    // The tree reads X through an entry of this table, and the nodes and the program are laid in
    // the arena below, so all of them have to live and die together in one Compiled.
    std::unique_ptr<formix::SymbolTable> table;
    formix::Arena arena;
    const formix::Node *tree = nullptr;
    formix::EvalProgram program;
    formix::SymbolEntry *x;
};

Compiled *Of(ProbeFormula *formula) {
    // ProbeFormula is only declared, never defined: the pointer is an opaque handle, and only the
    // build that made it may turn it back.
    return reinterpret_cast<Compiled *>(formula);
}

// The outcome of a computation that has just run, leaving the error code cleared.
Outcome Taken(Real6 value) {
    // The code is copied before it is cleared. Clearing it here lets the next computation start
    // without the failure of this one.
    const Outcome outcome{value, formix::Library.evalErrorCode};
    formix::Library.evalErrorCode = formix::kNoEvalError;
    return outcome;
}

void SetDegrees(bool degrees) {
    formix::Library.angleMode = degrees ? formix::kDegrees : formix::kRadians;
}

Outcome Call(std::string_view name, Real6 x) {
    // Looked up once per name: the bodies are plain functions.
    static const std::unique_ptr<formix::SymbolTable> table = formix::NewStandardSymbolTable();
    // The transparent std::less<> lets find take the string_view as it is; a std::string is built
    // only when a name is first stored.
    static std::map<std::string, formix::RealFunction, std::less<>> bodies;
    auto found = bodies.find(name);
    if (found == bodies.end()) {
        // The name must be that of a built-in function, as the entry is used without a test.
        const formix::SymbolEntry *entry = table->FindSymbol(name);
        found = bodies.emplace(std::string(name), entry->payload.function).first;
    }
    return Taken(found->second(x));
}

Outcome Operate(char op, Real6 a, Real6 b) {
    switch (op) {
    case '+':
        return Taken(formix::RealAdd(a, b));
    case '-':
        return Taken(formix::RealSub(a, b));
    case '*':
        return Taken(formix::RealMul(a, b));
    case '/':
        return Taken(formix::RealDiv(a, b));
    // Any character other than the four above is taken as the power.
    default:
        return Taken(formix::RealPow(a, b));
    }
}

ProbeFormula *Compile(const CountedString &text) {
    auto formula = std::make_unique<Compiled>();
    formula->table = formix::NewStandardSymbolTable();
    // X must stand in the table before the parse, which resolves names as it meets them. The entry
    // is kept so that each evaluation can set X without a lookup.
    formula->table->SetVariable("X", Real6{});
    formula->x = formula->table->FindSymbol("X");
    formix::Library.compileErrorCode = formix::kNoCompileError;
    // One bound on the nodes, taken from the text's length, serves both the room reserved at the
    // parse and the program laid out afterwards.
    const int nodeCount = formix::MostNodes(text.length);
    formula->tree = formix::ParseFormula(text, formula->table.get(), formula->arena,
                                         formix::EvalProgram::Room(nodeCount));
    // Cleared after success and failure alike: a refused text shows only as the null result, and
    // no code leaks into the next compile.
    formix::Library.compileErrorCode = formix::kNoCompileError;
    if (formula->tree == nullptr) {
        return nullptr;
    }
    formula->program = formix::EvalProgram::Lay(*formula->tree, formula->arena, nodeCount);
    // Ownership passes to the test, which gives it back through Release.
    return reinterpret_cast<ProbeFormula *>(formula.release());
}

Outcome EvaluateTree(ProbeFormula *formula, Real6 x) {
    Of(formula)->x->HoldVariable(x);
    return Taken(Of(formula)->tree->Eval());
}

Outcome RunProgram(ProbeFormula *formula, Real6 x) {
    Of(formula)->x->HoldVariable(x);
    const formix::EvalProgram &program = Of(formula)->program;
    const double result = program.Run();
    Real6 value;
    // StoreResult fills value, which is not initialised before. Taken comes last so that it picks
    // up a code left by either step.
    program.StoreResult(result, value);
    return Taken(value);
}

void Release(ProbeFormula *formula) {
    // Deleting through the real type runs the destructors of the table and the arena.
    delete Of(formula);
}

bool ConvertDecimal(std::string_view digits, int scale, Real6 *result) {
    return formix::DecimalToReal6(digits, scale, *result);
}

} // namespace

EngineProbe ENGINE_PROBE() {
    // The initialisers are positional and must follow the order of EngineProbe's fields.
    return EngineProbe{SetDegrees,   Call,       Operate, Compile,
                       EvaluateTree, RunProgram, Release, ConvertDecimal};
}

} // namespace formix_test

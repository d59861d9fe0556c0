// The evaluation program against the tree it was laid out from, on any text of up to 255
// bytes with two variables, X and Y, of any six-byte values and either angle unit: both must
// give the same value and the same error code. Each evaluation starts from the same random
// seed, so that texts calling HASARD compare too.
//
// The input: six bytes of X, six bytes of Y, a byte whose low bit picks degrees, then the text.
#include "CountedText.h"
#include "FuzzCheck.h"
#include "FuzzInput.h"
#include "compiler/CompileError.h"
#include "compiler/Parser.h"
#include "compiler/StandardSymbols.h"
#include "numbers/AngleMode.h"
#include "numbers/EvalError.h"
#include "numbers/Random.h"
#include "numbers/Real6Double.h"
#include "program/EvalProgram.h"

#include <cstddef>
#include <cstdint>
#include <memory>

namespace {

using fuzz::Require;

struct Outcome {
    Real6 value;
    int16_t code;
};

// The outcome of an evaluation that has just run, with the code cleared for the next one.
Outcome Taken(Real6 value) {
    const Outcome outcome{value, formix::Library.evalErrorCode};
    formix::Library.evalErrorCode = formix::kNoEvalError;
    return outcome;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    fuzz::FuzzInput input(data, size);
    const Real6 x = fuzz::Real6Of(input.Bytes(6));
    const Real6 y = fuzz::Real6Of(input.Bytes(6));
    formix::Library.angleMode = (input.Byte() & 1) != 0 ? formix::kDegrees : formix::kRadians;
    const CountedString text = fuzz::Counted(input.Rest());

    const std::unique_ptr<formix::SymbolTable> table = formix::NewStandardSymbolTable();
    Require(table != nullptr, "the standard names fit in memory");
    table->SetVariable("X", x);
    table->SetVariable("Y", y);
    formix::Library.compileErrorCode = formix::kNoCompileError;
    formix::Arena arena;
    const int nodeCount = formix::MostNodes(text.length);
    const formix::Node *tree =
        formix::ParseFormula(text, table.get(), arena, formix::EvalProgram::Room(nodeCount));
    formix::Library.compileErrorCode = formix::kNoCompileError;
    if (tree == nullptr) {
        return 0;
    }
    const formix::EvalProgram program = formix::EvalProgram::Lay(*tree, arena, nodeCount);
    Require(program.IsLaid(), "a compiled tree is laid out");

    const uint32_t seed = formix::Library.randomSeed;
    const Outcome fromTree = Taken(tree->Eval());
    formix::Library.randomSeed = seed;
    const double result = program.Run();
    Real6 value;
    program.StoreResult(result, value);
    const Outcome fromProgram = Taken(value);
    // A variable that holds a zero with other bytes than zeros included.
    Require(fuzz::SameBytes(fromTree.value, fromProgram.value),
            "the program gives the tree's value, byte for byte");
    Require(fromTree.code == fromProgram.code, "the program fails as the tree fails");
    return 0;
}

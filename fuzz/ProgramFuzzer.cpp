// The evaluation program against the tree it was laid out from, on any text of up to 255
// bytes with two variables, X and Y, of any six-byte values and either angle unit: both must
// give the same value and the same error code. Each evaluation starts from the same random
// seed, so that texts calling HASARD compare too.
//
// The input: six bytes of X, six bytes of Y, a byte whose low bit picks degrees, then the text.
#include "AngleMode.h"
#include "CompileError.h"
#include "CountedText.h"
#include "EvalError.h"
#include "EvalProgram.h"
#include "FuzzCheck.h"
#include "FuzzInput.h"
#include "Parser.h"
#include "Random.h"
#include "Real6Double.h"
#include "StandardSymbols.h"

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
    const Outcome outcome{value, formix::EvalErrorCode};
    formix::EvalErrorCode = formix::kNoEvalError;
    return outcome;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    fuzz::FuzzInput input(data, size);
    const Real6 x = fuzz::Real6Of(input.Bytes(6));
    const Real6 y = fuzz::Real6Of(input.Bytes(6));
    formix::AngleMode = (input.Byte() & 1) != 0 ? formix::kDegrees : formix::kRadians;
    const CountedString text = fuzz::Counted(input.Rest());

    const std::unique_ptr<formix::SymbolTable> table = formix::NewStandardSymbolTable();
    Require(table != nullptr, "the standard names fit in memory");
    table->SetVariable("X", x);
    table->SetVariable("Y", y);
    formix::CompileErrorCode = formix::kNoCompileError;
    const std::unique_ptr<formix::Node> tree = formix::ParseFormula(text, table.get());
    formix::CompileErrorCode = formix::kNoCompileError;
    if (tree == nullptr) {
        return 0;
    }
    const std::unique_ptr<formix::EvalProgram> program = formix::EvalProgram::Lay(*tree);
    Require(program != nullptr, "a compiled tree is laid out");

    const uint32_t seed = formix::RandomSeed;
    const Outcome fromTree = Taken(tree->Eval());
    formix::RandomSeed = seed;
    const Outcome fromProgram = Taken(formix::DoubleToReal6(program->Run()));
    // A variable that holds a zero with other bytes than zeros is read by the tree as it is.
    const bool bothZero = fuzz::IsZero(fromTree.value) && fuzz::IsZero(fromProgram.value);
    Require(bothZero || fuzz::SameBytes(fromTree.value, fromProgram.value),
            "the program gives the tree's value");
    Require(fromTree.code == fromProgram.code, "the program fails as the tree fails");
    return 0;
}

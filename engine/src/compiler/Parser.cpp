#include "compiler/Parser.h"

#include "compiler/CompileError.h"
#include "compiler/FormulaText.h"
#include "compiler/Scanner.h"
#include "numbers/Arithmetic.h"
#include "numbers/BuiltinFunctions.h"

namespace formix {
namespace {

// The Windows-1252 superscript two, the square postfix.
constexpr uint8_t kSquareSign = 0xB2;

// What every level of the parser reads and writes.
struct ParserState {
    const FormulaText &text;
    TextPosition position;
    // Where the names are looked up; none: every name is unknown.
    const SymbolTable *table;
    // Where the nodes are made.
    Arena &arena;

    uint8_t Peek() const { return CharAt(text, position); }
    void SkipSpaces() { formix::SkipSpaces(text, position); }
};

bool Failed() {
    return Library.compileErrorCode != kNoCompileError;
}

// Memory that has run out ends the parse, whatever is read after it, as it always has.
void Fail(CompileErrorKind code) {
    if (Library.compileErrorCode != kOutOfMemory) {
        Library.compileErrorCode = code;
    }
}

// A node made in the arena; none, failing the parse with code 5, when the arena is full.
template <class Kind, class... Arguments>
const Node *Make(ParserState &state, Arguments &&...arguments) {
    const Node *node = state.arena.New<Kind>(std::forward<Arguments>(arguments)...);
    if (node == nullptr) {
        Fail(kOutOfMemory);
    }
    return node;
}

// Every character but these starts another factor of a product.
bool ContinuesTerm(uint8_t c) {
    return c != 0 && c != ')' && c != '+' && c != '-';
}

const Node *ParseExpression(ParserState &state);
const Node *ParsePower(ParserState &state);

// FunctionCall = "(" Expression ")", after the name of a function.
const Node *ParseFunctionCall(ParserState &state, RealFunction function) {
    state.SkipSpaces();
    if (state.Peek() != '(') {
        Fail(kParenthesisError);
        return nullptr;
    }
    ++state.position;
    const Node *argument = ParseExpression(state);
    if (Failed()) {
        return nullptr;
    }
    state.SkipSpaces();
    if (state.Peek() != ')') {
        Fail(kParenthesisError);
        return nullptr;
    }
    ++state.position;
    return Make<FunctionNode>(state, function, *argument);
}

// Symbol = name [FunctionCall], by the kind of the name's entry.
const Node *ParseSymbol(ParserState &state) {
    if (state.table == nullptr) {
        Fail(kUnknownWord);
        return nullptr;
    }
    const SymbolEntry *entry = state.table->FindSymbol(ScanName(state.text, state.position));
    if (entry == nullptr) {
        Fail(kUnknownWord);
        return nullptr;
    }
    switch (entry->kind) {
    case SymbolKind::Constant:
        return Make<ConstantNode>(state, entry->payload.value);
    case SymbolKind::Variable:
        return Make<VariableNode>(state, *entry);
    case SymbolKind::Function:
        return ParseFunctionCall(state, entry->payload.function);
    }
    Fail(kUnknownWord);
    return nullptr;
}

// Factor = (number | Symbol | "(" Expression ")" | "-" Power) ["²"]
const Node *ParseFactor(ParserState &state) {
    const Node *result = nullptr;
    state.SkipSpaces();
    const uint8_t c = state.Peek();
    if (c == 0) {
        Fail(kExpressionExpected);
    } else if (c == '-') {
        ++state.position;
        const Node *operand = ParsePower(state);
        if (!Failed()) {
            result = Make<FunctionNode>(state, RealNeg, *operand);
        }
    } else if (c == '(') {
        ++state.position;
        result = ParseExpression(state);
        state.SkipSpaces();
        if (state.Peek() == ')') {
            ++state.position;
        } else {
            // A missing ")" wins over whatever failed inside.
            Fail(kParenthesisError);
        }
    } else if (c >= '0' && c <= '9') {
        const Real6 value = ScanNumber(state.text, state.position);
        if (!Failed()) {
            result = Make<ConstantNode>(state, value);
        }
    } else if (c >= 'A' && c <= 'Z') {
        result = ParseSymbol(state);
    } else {
        Fail(kUnknownWord);
    }
    if (!Failed()) {
        state.SkipSpaces();
        if (state.Peek() == kSquareSign) {
            ++state.position;
            result = Make<FunctionNode>(state, CAR, *result);
        }
    }
    return Failed() ? nullptr : result;
}

// Power = Factor { "^" Factor }, grouped from the left.
const Node *ParsePower(ParserState &state) {
    const Node *left = ParseFactor(state);
    state.SkipSpaces();
    while (state.Peek() == '^' && !Failed()) {
        ++state.position;
        state.SkipSpaces();
        const Node *right = ParseFactor(state);
        if (Failed()) {
            break;
        }
        left = Make<OperatorNode>(state, RealPow, *left, *right);
        state.SkipSpaces();
    }
    return Failed() ? nullptr : left;
}

// Term = Power { ("*" | "/" | nothing) Power }, grouped from the left.
const Node *ParseTerm(ParserState &state) {
    const Node *left = ParsePower(state);
    state.SkipSpaces();
    uint8_t c = state.Peek();
    while (ContinuesTerm(c) && !Failed()) {
        if (c == '*' || c == '/') {
            ++state.position;
        }
        const Node *right = ParsePower(state);
        if (Failed()) {
            break;
        }
        left = Make<OperatorNode>(state, c == '/' ? RealDiv : RealMul, *left, *right);
        state.SkipSpaces();
        c = state.Peek();
    }
    return Failed() ? nullptr : left;
}

// Expression = Term { ("+" | "-") Term }, grouped from the left.
const Node *ParseExpression(ParserState &state) {
    state.SkipSpaces();
    const Node *left = ParseTerm(state);
    state.SkipSpaces();
    uint8_t c = state.Peek();
    while ((c == '+' || c == '-') && !Failed()) {
        ++state.position;
        const Node *right = ParseTerm(state);
        if (Failed()) {
            break;
        }
        left = Make<OperatorNode>(state, c == '+' ? RealAdd : RealSub, *left, *right);
        state.SkipSpaces();
        c = state.Peek();
    }
    return Failed() ? nullptr : left;
}

} // namespace

const Node *ParseFormula(const CountedString &text, const SymbolTable *table, Arena &arena,
                         size_t roomAfter) noexcept {
    if (text.length == 0) {
        Fail(kNothingToCompute);
        return nullptr;
    }
    // Without the room, the parse goes on to the first node, which fails with code 5: a fault
    // found before it still wins, as it did when every node was an allocation of its own.
    arena.Reset(static_cast<size_t>(MostNodes(text.length)) * kLargestNode + roomAfter);
    const FormulaText folded = FoldedText(text);
    ParserState state{folded, 1, table, arena};
    return ParseExpression(state);
}

} // namespace formix

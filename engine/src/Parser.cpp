/*
 * Recursive descent from a formula's text to an owned expression tree. ParseFormula folds the
 * text, then ParseExpression, ParseTerm, ParsePower and ParseFactor call one another in order of
 * rising precedence, sharing one position that only moves forward. Parentheses, function calls and
 * the minus sign lead back up that chain. Failure travels through the global CompileErrorCode
 * rather than the returned tree, so callers test Failed() before they build on an operand. This
 * works only if the code was clear on entry.
 */
#include "Parser.h"

#include "Arithmetic.h"
#include "BuiltinFunctions.h"
#include "CompileError.h"
#include "FormulaText.h"
#include "Scanner.h"

#include <new>

namespace formix {
namespace {

using Tree = std::unique_ptr<Node>;

// The Windows-1252 superscript two, the square postfix.
constexpr uint8_t kSquareSign = 0xB2;

bool Failed() {
    return CompileErrorCode != kNoCompileError;
}

// A later code replaces an earlier one; ParseFactor relies on this for a missing parenthesis.
void Fail(CompileErrorKind code) {
    CompileErrorCode = code;
}

Tree MakeOperator(RealOperation operation, Tree left, Tree right) {
    auto node = std::make_unique<OperatorNode>(operation);
    node->SetChild(1, std::move(left));
    node->SetChild(2, std::move(right));
    return node;
}

Tree MakeFunction(RealFunction function, Tree argument) {
    auto node = std::make_unique<FunctionNode>(function);
    node->SetChild(1, std::move(argument));
    return node;
}

// Every character but these starts another factor of a product.
bool ContinuesTerm(uint8_t c) {
    return c != 0 && c != ')' && c != '+' && c != '-';
}

Tree ParseExpression(const FormulaText &text, TextPosition &position, const SymbolTable *table);
Tree ParsePower(const FormulaText &text, TextPosition &position, const SymbolTable *table);

// FunctionCall = "(" Expression ")", after the name of a function.
Tree ParseFunctionCall(const FormulaText &text, TextPosition &position, const SymbolTable *table,
                       RealFunction function) {
    SkipSpaces(text, position);
    if (CharAt(text, position) != '(') {
        Fail(kParenthesisError);
        return nullptr;
    }
    ++position;
    Tree argument = ParseExpression(text, position, table);
    // A failure inside the argument keeps its own code here, whereas ParseFactor replaces it when
    // the ")" of a plain parenthesis is missing.
    if (Failed()) {
        return nullptr;
    }
    SkipSpaces(text, position);
    if (CharAt(text, position) != ')') {
        Fail(kParenthesisError);
        return nullptr;
    }
    ++position;
    return MakeFunction(function, std::move(argument));
}

// Symbol = name [FunctionCall], by the kind of the name's entry.
Tree ParseSymbol(const FormulaText &text, TextPosition &position, const SymbolTable *table) {
    if (table == nullptr) {
        Fail(kUnknownWord);
        return nullptr;
    }
    // Digits belong to a name as well as letters, so X2 is looked up as one word and is not X
    // times 2.
    const SymbolEntry *entry = table->FindSymbol(ScanName(text, position));
    if (entry == nullptr) {
        Fail(kUnknownWord);
        return nullptr;
    }
    switch (entry->kind) {
    case SymbolKind::Constant:
        return std::make_unique<ConstantNode>(entry->payload.value);
    case SymbolKind::Variable:
        return std::make_unique<VariableNode>(*entry);
    case SymbolKind::Function:
        return ParseFunctionCall(text, position, table, entry->payload.function);
    case SymbolKind::StoredExpression:
        // The entry keeps its own tree, so the formula gets a copy that it can own and destroy.
        return entry->payload.tree->Copy();
    }
    Fail(kUnknownWord);
    return nullptr;
}

// Factor = (number | Symbol | "(" Expression ")" | "-" Power) ["²"]
Tree ParseFactor(const FormulaText &text, TextPosition &position, const SymbolTable *table) {
    Tree result;
    SkipSpaces(text, position);
    const uint8_t c = CharAt(text, position);
    if (c == 0) {
        Fail(kExpressionExpected);
    } else if (c == '-') {
        ++position;
        // The operand is a whole power, so -2^2 is -(2^2) = -4, and 2^-3^2 is 2^(-(3^2)) = 2^(-9).
        Tree operand = ParsePower(text, position, table);
        if (!Failed()) {
            result = MakeFunction(RealNeg, std::move(operand));
        }
    } else if (c == '(') {
        ++position;
        result = ParseExpression(text, position, table);
        SkipSpaces(text, position);
        // This test runs even after a failure inside: an unknown word directly followed by ")"
        // keeps kUnknownWord.
        if (CharAt(text, position) == ')') {
            ++position;
        } else {
            // A missing ")" wins over whatever failed inside.
            Fail(kParenthesisError);
        }
    } else if (c >= '0' && c <= '9') {
        const Real6 value = ScanNumber(text, position);
        if (!Failed()) {
            result = std::make_unique<ConstantNode>(value);
        }
    } else if (c >= 'A' && c <= 'Z') {
        result = ParseSymbol(text, position, table);
    } else {
        Fail(kUnknownWord);
    }
    if (!Failed()) {
        SkipSpaces(text, position);
        // The postfix belongs to the factor, so it binds tighter than "^": 2^3² is 2^(3²) = 512.
        if (CharAt(text, position) == kSquareSign) {
            ++position;
            result = MakeFunction(CAR, std::move(result));
        }
    }
    return result;
}

// Power = Factor { "^" Factor }, grouped from the left.
Tree ParsePower(const FormulaText &text, TextPosition &position, const SymbolTable *table) {
    Tree left = ParseFactor(text, position, table);
    SkipSpaces(text, position);
    // Each new operator takes the tree so far as its left child, so 2^3^2 is (2^3)^2 = 64.
    while (CharAt(text, position) == '^' && !Failed()) {
        ++position;
        SkipSpaces(text, position);
        Tree right = ParseFactor(text, position, table);
        if (Failed()) {
            break;
        }
        left = MakeOperator(RealPow, std::move(left), std::move(right));
        SkipSpaces(text, position);
    }
    // After a failed right operand, left still holds the tree built before it; it is dropped here
    // so that no partial formula gets out.
    return Failed() ? nullptr : std::move(left);
}

// Term = Power { ("*" | "/" | nothing) Power }, grouped from the left.
Tree ParseTerm(const FormulaText &text, TextPosition &position, const SymbolTable *table) {
    Tree left = ParsePower(text, position, table);
    SkipSpaces(text, position);
    uint8_t c = CharAt(text, position);
    // An unrecognised character also enters the loop, and ParseFactor then turns it into
    // kUnknownWord.
    while (ContinuesTerm(c) && !Failed()) {
        // Without a written sign, c is already the first character of the next factor, so position
        // must stay. The product is implied and ranks with division: 1/2(4) is (1/2)*4 = 2.
        if (c == '*' || c == '/') {
            ++position;
        }
        Tree right = ParsePower(text, position, table);
        if (Failed()) {
            break;
        }
        left = MakeOperator(c == '/' ? RealDiv : RealMul, std::move(left), std::move(right));
        SkipSpaces(text, position);
        c = CharAt(text, position);
    }
    return Failed() ? nullptr : std::move(left);
}

// Expression = Term { ("+" | "-") Term }, grouped from the left.
Tree ParseExpression(const FormulaText &text, TextPosition &position, const SymbolTable *table) {
    SkipSpaces(text, position);
    Tree left = ParseTerm(text, position, table);
    SkipSpaces(text, position);
    uint8_t c = CharAt(text, position);
    // Grouping from the left matters for subtraction: 8-3-2 is (8-3)-2 = 3.
    while ((c == '+' || c == '-') && !Failed()) {
        ++position;
        Tree right = ParseTerm(text, position, table);
        if (Failed()) {
            break;
        }
        left = MakeOperator(c == '+' ? RealAdd : RealSub, std::move(left), std::move(right));
        SkipSpaces(text, position);
        c = CharAt(text, position);
    }
    return Failed() ? nullptr : std::move(left);
}

} // namespace

std::unique_ptr<Node> ParseFormula(const CountedString &text, const SymbolTable *table) noexcept {
    // Only a text of length zero ends here; one made of spaces gets as far as ParseFactor and
    // fails with kExpressionExpected.
    if (text.length == 0) {
        Fail(kNothingToCompute);
        return nullptr;
    }
    const FormulaText folded = FoldedText(text);
    TextPosition position = 1;
    try {
        return ParseExpression(folded, position, table);
    } catch (const std::bad_alloc &) {
        // Unwinding has already freed the partial trees, since unique_ptrs hold them. An exception
        // that left this noexcept function would end the program.
        Fail(kOutOfMemory);
        return nullptr;
    }
}

} // namespace formix

#include "Calculator.h"

#include "LibraryText.h"
#include "Utf8Text.h"

#include <cmath>

using zolte::FromLibraryText;
using zolte::kLibraryTextLength;
using zolte::ToLibraryText;

namespace {

// Two sides whose difference is strictly below this are equal.
constexpr long double kEqualityTolerance = 1e-8L;

// Only the space character counts as a blank.
void RemoveTrailingBlanks(std::u32string &text) {
    const std::size_t end = text.find_last_not_of(U' ');
    text.erase(end == std::u32string::npos ? 0 : end + 1);
}

// A line naming the unknown "x" of a problem is only cleaned up, never computed.
bool NamesUnknown(const std::u32string &text) {
    return text.find_first_of(U"xX") != std::u32string::npos;
}

Answer MakeAnswer(Answer::Kind kind, const std::u32string &text) {
    return Answer{kind, zolte::EncodeUtf8(text)};
}

Answer Failure(const std::u32string &expression, const std::u32string &message) {
    return MakeAnswer(Answer::Kind::Error, expression + U" !! " + message);
}

} // namespace

Calculator::Calculator(bool radians, uint8_t decimals) : decimals_(decimals) {
    MODERADIAN(radians ? 1 : 0);
    formula_ = CREATEFORMULE();
    DefineRep(Real6{});
}

Calculator::~Calculator() {
    DESTROYFORMUL(&formula_);
}

Answer Calculator::AnswerLine(const std::string &line) {
    std::u32string text = zolte::DecodeUtf8(line);
    RemoveTrailingBlanks(text);
    if (text.empty()) {
        return {};
    }
    // The library would read only the beginning of a longer line: its answer would be wrong.
    if (text.size() > kLibraryTextLength) {
        return Failure(text.substr(0, 20) + U"…", U"Ligne trop longue (255 caractères au plus).");
    }
    const std::size_t equals = text.find(U'=');
    if (equals == std::u32string::npos) {
        return Compute(text);
    }
    if (equals + 1 < text.size()) {
        return TestEquality(text.substr(0, equals), text.substr(equals + 1));
    }
    std::u32string expression = text.substr(0, equals);
    RemoveTrailingBlanks(expression);
    if (NamesUnknown(expression)) {
        return MakeAnswer(Answer::Kind::Copy, expression);
    }
    return Compute(expression);
}

// REP takes the value of every computation, also of a failed one (0 when it did not compile).
Answer Calculator::Compute(const std::u32string &expression) {
    bool error = false;
    std::u32string message;
    const Real6 value = Evaluate(expression, error, message);
    DefineRep(value);
    if (error) {
        return Failure(expression, message);
    }
    return MakeAnswer(Answer::Kind::Value, FromLibraryText(FORMATEREAL(value, decimals_)));
}

// An equality leaves REP alone.
Answer Calculator::TestEquality(const std::u32string &left, const std::u32string &right) {
    bool error = false;
    std::u32string message;
    const Real6 a = Evaluate(left, error, message);
    if (error) {
        return Failure(left, message);
    }
    const Real6 b = Evaluate(right, error, message);
    if (error) {
        return Failure(right, message);
    }
    const long double difference = std::fabs(FormixToLongDouble(a) - FormixToLongDouble(b));
    return MakeAnswer(Answer::Kind::Mark, difference < kEqualityTolerance ? U"VRAI" : U"FAUX");
}

Real6 Calculator::Evaluate(const std::u32string &expression, bool &error, std::u32string &message) {
    const CountedString text = ToLibraryText(expression);
    Real6 value{};
    error = false;
    COMPILE(formula_, &text);
    if (ISVALID(formula_)) {
        FormixBool failed = 0;
        EVAL(formula_, &value, &failed);
        error = failed != 0;
    } else {
        error = true;
    }
    if (error) {
        // Fetching the message also clears it, so it cannot spoil the next calculation.
        message = FromLibraryText(GETERRORMSG(formula_));
    }
    return value;
}

void Calculator::DefineRep(Real6 value) {
    const CountedString name = FormixString("REP");
    DEFVAR(formula_, &name, value);
}

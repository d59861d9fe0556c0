#include "CalculationLine.h"

#include "LibraryText.h"
#include "SchoolNotation.h"

#include <cmath>

namespace zolte {
namespace {

// Two sides whose difference is strictly below this are equal.
constexpr long double kEqualityTolerance = 1e-8L;

// How much of a refused line the command shows before its message.
constexpr std::size_t kShownBeginning = 20;

const std::u32string kFailureMarker = U" !! ";
const std::u32string kLineTooLong = U"Ligne trop longue (255 caractères au plus).";

const CountedString kRep = FormixString("REP");

// Only the space character counts as a blank.
std::u32string WithoutTrailingBlanks(std::u32string_view text) {
    const std::size_t end = text.find_last_not_of(U' ');
    return std::u32string(text.substr(0, end == std::u32string_view::npos ? 0 : end + 1));
}

// A line that holds an "x" or "X" names the unknown of a problem: it is not computed.
bool HoldsLetterX(const std::u32string &text) {
    return text.find_first_of(U"xX") != std::u32string::npos;
}

LineAnswer Unchanged(const std::u32string &typed, const std::u32string &line) {
    return {LineOutcome::Unchanged, typed, line};
}

LineAnswer Failure(const std::u32string &text, const std::u32string &message) {
    const std::u32string failed = text + kFailureMarker + message;
    return {LineOutcome::Failed, failed, failed};
}

// The sheet keeps the whole line; the command shows its beginning.
LineAnswer TooLong(const std::u32string &line) {
    return {LineOutcome::Failed, line + kFailureMarker + kLineTooLong,
            line.substr(0, kShownBeginning) + U"…" + kFailureMarker + kLineTooLong};
}

} // namespace

CalculationLine::CalculationLine(CalculationLineOptions options, bool radians, uint8_t decimals)
    : options_(options), decimals_(decimals) {
    MODERADIAN(radians ? 1 : 0);
    formula_ = CREATEFORMULE();
    DefineVariable(kRep, Real6{});
}

CalculationLine::~CalculationLine() {
    DESTROYFORMUL(&formula_);
}

void CalculationLine::DefineVariable(const CountedString &name, Real6 value) {
    DEFVAR(formula_, &name, value);
}

Real6 CalculationLine::EvaluateExpression(const CountedString &text, bool &error) {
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
        errorText_ = GETERRORMSG(formula_);
    }
    return value;
}

Real6 CalculationLine::ComputeIntoRep(const CountedString &text, bool &error) {
    const Real6 value = EvaluateExpression(text, error);
    DefineVariable(kRep, value);
    return value;
}

// A line ending with its first "=" is computed; a line with "=" elsewhere is an equality.
// A line the library cannot read whole is refused rather than computed from its beginning.
LineAnswer CalculationLine::Answer(std::u32string_view typed) {
    const std::u32string typedLine(typed);
    const std::u32string line = WithoutTrailingBlanks(typed);
    if (line.empty()) {
        return Unchanged(typedLine, line);
    }
    if (line.size() > kLibraryTextLength) {
        return TooLong(line);
    }
    const std::size_t equals = line.find(U'=');
    if (equals == std::u32string::npos) {
        return options_.computeLineWithoutEquals ? Compute(line) : Unchanged(typedLine, line);
    }
    if (equals + 1 < line.size()) {
        return TestEquality(typedLine, line.substr(0, equals), line.substr(equals + 1));
    }
    const std::u32string expression = WithoutTrailingBlanks(line.substr(0, equals));
    if (HoldsLetterX(expression)) {
        return {LineOutcome::CleanedUp, expression, expression};
    }
    return Compute(expression);
}

// REP takes the value of every computation, also of a failed one (0 when it did not compile).
// An expression that fails as the library reads it is tried again in the school notation; only
// when that computes does it count, so no expression that computes today changes.
LineAnswer CalculationLine::Compute(const std::u32string &expression) {
    bool error = false;
    Real6 value = EvaluateExpression(ToLibraryText(expression), error);
    bool decimalComma = false;
    if (error) {
        const CountedString message = errorText_;
        const bool comma = WritesDecimalComma(expression);
        const std::u32string school = InLibraryNotation(expression, comma);
        bool schoolError = true;
        const Real6 schoolValue =
            school == expression ? Real6{} : EvaluateExpression(ToLibraryText(school), schoolError);
        if (schoolError) {
            errorText_ = message;
        } else {
            value = schoolValue;
            error = false;
            decimalComma = comma;
        }
    }
    DefineVariable(kRep, value);
    if (error) {
        return Failure(expression, FromLibraryText(errorText_));
    }
    const std::u32string written = Written(value, decimalComma);
    return {LineOutcome::Computed, expression + U"=" + written, written};
}

// An equality leaves REP alone. The mark goes after the line as typed, its trailing blanks
// included. A side that fails leaves the line as typed unless the failing side is to be
// reported; a second "=" is never reported, since no side that holds one can compute.
LineAnswer CalculationLine::TestEquality(const std::u32string &typed, const std::u32string &left,
                                         const std::u32string &right) {
    Real6 a{};
    Real6 b{};
    std::u32string failedSide;
    if (!EvaluateSides(left, right, a, b, failedSide)) {
        const CountedString message = errorText_;
        const bool comma = WritesDecimalComma(left + U"=" + right);
        const std::u32string schoolLeft = InLibraryNotation(left, comma);
        const std::u32string schoolRight = InLibraryNotation(right, comma);
        std::u32string ignored;
        const bool schoolComputed = (schoolLeft != left || schoolRight != right) &&
                                    EvaluateSides(schoolLeft, schoolRight, a, b, ignored);
        if (!schoolComputed) {
            errorText_ = message;
            const bool reported =
                options_.reportFailingSide && right.find(U'=') == std::u32string::npos;
            return reported ? Failure(failedSide, FromLibraryText(message))
                            : Unchanged(typed, WithoutTrailingBlanks(typed));
        }
    }
    const long double difference = std::fabs(FormixToLongDouble(a) - FormixToLongDouble(b));
    const std::u32string mark = difference < kEqualityTolerance ? U"VRAI" : U"FAUX";
    return {LineOutcome::Marked, typed + U" " + mark, mark};
}

// Both sides, left first; the side that fails first is named.
bool CalculationLine::EvaluateSides(const std::u32string &left, const std::u32string &right,
                                    Real6 &a, Real6 &b, std::u32string &failedSide) {
    bool error = false;
    a = EvaluateExpression(ToLibraryText(left), error);
    if (error) {
        failedSide = left;
        return false;
    }
    b = EvaluateExpression(ToLibraryText(right), error);
    if (error) {
        failedSide = right;
        return false;
    }
    return true;
}

std::u32string CalculationLine::Written(Real6 value, bool decimalComma) const {
    std::u32string text = FromLibraryText(FORMATEREAL(value, decimals_));
    if (decimalComma) {
        for (char32_t &c : text) {
            if (c == U'.') {
                c = U',';
            }
        }
    }
    return text;
}

} // namespace zolte

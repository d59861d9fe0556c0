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

// A letter of a name, folded as the library folds it: small letters to capitals, the accented
// forms of E to E (the only accented forms of the letters of REP).
char32_t NameLetter(char32_t c) {
    if (c >= U'a' && c <= U'z') {
        return c - U'a' + U'A';
    }
    if (std::u32string_view(U"ÈÉÊËèéêë").find(c) != std::u32string_view::npos) {
        return U'E';
    }
    const bool otherLetter =
        (c >= U'A' && c <= U'Z') || (c >= U'À' && c <= U'ÿ' && c != U'×' && c != U'÷');
    return otherLetter ? c : 0;
}

// Whether the text names REP, in any case, as a whole name ("REPAS" and "REP2" are others).
bool NamesRep(const std::u32string &text) {
    for (std::size_t at = 0; at < text.size();) {
        if (NameLetter(text[at]) == 0) {
            ++at;
            continue;
        }
        std::u32string name;
        for (; at < text.size() &&
               (NameLetter(text[at]) != 0 || (text[at] >= U'0' && text[at] <= U'9'));
             ++at) {
            name += NameLetter(text[at]) != 0 ? NameLetter(text[at]) : text[at];
        }
        if (name == U"REP") {
            return true;
        }
    }
    return false;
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

CalculationLine::CalculationLine(CalculationLineOptions options, AngleUnit angles, uint8_t decimals)
    : options_(options), decimals_(decimals) {
    MODERADIAN(angles == AngleUnit::Radians ? 1 : 0);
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
    if (HoldsLetterX(InSheetNotation(expression))) {
        return {LineOutcome::CleanedUp, expression, expression};
    }
    return Compute(expression);
}

// Every side, in order, up to the first that fails; values holds what the library gave for
// each side evaluated (0 for the others).
bool CalculationLine::EvaluateInOrder(const std::vector<std::u32string> &sides,
                                      std::vector<Real6> &values, std::size_t &failedSide) {
    values.assign(sides.size(), Real6{});
    for (std::size_t i = 0; i < sides.size(); ++i) {
        bool error = false;
        values[i] = EvaluateExpression(ToLibraryText(sides[i]), error);
        if (error) {
            failedSide = i;
            return false;
        }
    }
    return true;
}

// The sides as the library reads them; when that fails, in the school notation of the whole
// line: no line that the library reads changes. When both fail, the line was written in the
// school notation if that reading differs, and its failure (side, message and values) is the
// one to tell: "100:0" is a division by zero, not an unknown word.
CalculationLine::Reading CalculationLine::Read(const std::vector<std::u32string> &sides,
                                               std::vector<Real6> &values) {
    Reading reading;
    if (EvaluateInOrder(sides, values, reading.failedSide)) {
        reading.computed = true;
        return reading;
    }
    std::u32string whole;
    for (const std::u32string &side : sides) {
        whole += (whole.empty() ? U"" : U"=") + side;
    }
    const bool decimalComma = WritesDecimalComma(whole);
    std::vector<std::u32string> school;
    for (const std::u32string &side : sides) {
        school.push_back(InLibraryNotation(side, decimalComma));
    }
    if (school == sides) {
        return reading;
    }
    reading.schoolNotation = true;
    reading.computed = EvaluateInOrder(school, values, reading.failedSide);
    return reading;
}

// REP takes the value of every computation, also of a failed one (0 when it did not compile).
// A line that needed the school notation (thousands groups, an x between numbers, a decimal
// comma, ":"...) answers with a decimal comma unless it writes a point, and so does a line that
// builds on REP after it.
LineAnswer CalculationLine::Compute(const std::u32string &expression) {
    const std::u32string sheet = InSheetNotation(expression);
    std::vector<Real6> values;
    const Reading reading = Read({sheet}, values);
    DefineVariable(kRep, values.front());
    if (!reading.computed) {
        repInSchoolNotation_ = false;
        return Failure(expression, FromLibraryText(errorText_));
    }
    const bool schoolNotation = reading.schoolNotation || sheet != expression ||
                                (repInSchoolNotation_ && NamesRep(expression));
    const bool decimalComma = schoolNotation && expression.find(U'.') == std::u32string::npos;
    repInSchoolNotation_ = decimalComma;
    const std::u32string written = ValueText(values.front(), decimalComma);
    return {LineOutcome::Computed, expression + U"=" + written, written};
}

// An equality leaves REP alone. The mark goes after the line as typed, its trailing blanks
// included. A side that fails leaves the line as typed unless the failing side is to be
// reported; a second "=" is never reported, since no side that holds one can compute.
LineAnswer CalculationLine::TestEquality(const std::u32string &typed, const std::u32string &left,
                                         const std::u32string &right) {
    std::vector<Real6> values;
    const Reading reading = Read({InSheetNotation(left), InSheetNotation(right)}, values);
    if (!reading.computed) {
        const bool reported =
            options_.reportFailingSide && right.find(U'=') == std::u32string::npos;
        return reported ? Failure(WithoutTrailingBlanks(reading.failedSide == 0 ? left : right),
                                  FromLibraryText(errorText_))
                        : Unchanged(typed, WithoutTrailingBlanks(typed));
    }
    const long double difference =
        std::fabs(FormixToLongDouble(values[0]) - FormixToLongDouble(values[1]));
    const std::u32string mark = difference < kEqualityTolerance ? U"VRAI" : U"FAUX";
    return {LineOutcome::Marked, typed + U" " + mark, mark};
}

std::u32string CalculationLine::ValueText(Real6 value, bool decimalComma) const {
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

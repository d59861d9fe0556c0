// CALC and GETCALCERRORMSG on any text of up to 255 bytes, NUL bytes included. The same text
// compiled and evaluated as a formula must give the same value, the same failure and the same
// message, since both see only the standard names.
#include "CountedText.h"
#include "FuzzCheck.h"
#include "formix.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

using fuzz::Require;

// Whether the text calls the random generator, whose next value differs from one call to the
// next. The folding of names maps only 'a' and 0xE0 (a grave) to 'A' among these letters.
bool CallsRandom(const std::string &text) {
    static const std::string kName = "HASARD";
    auto folds = [](char c, char capital) {
        const char small = static_cast<char>(capital - 'A' + 'a');
        return c == capital || c == small || (capital == 'A' && c == '\xE0');
    };
    for (size_t start = 0; start + kName.size() <= text.size(); ++start) {
        size_t i = 0;
        while (i < kName.size() && folds(text[start + i], kName[i])) {
            ++i;
        }
        if (i == kName.size()) {
            return true;
        }
    }
    return false;
}

struct CalcOutcome {
    Real6 value;
    FormixBool error;
    std::string message;
};

CalcOutcome Calc(const CountedString &expr) {
    CalcOutcome outcome{};
    outcome.error = 0xA5;
    const CountedString before = expr;
    outcome.value = CALC(&expr, &outcome.error);
    Require(outcome.error == 0 || outcome.error == 1, "CALC writes 0 or 1 into its error flag");
    Require(fuzz::Bytes(before) == fuzz::Bytes(expr), "CALC leaves the caller's text alone");
    outcome.message = fuzz::Bytes(GETCALCERRORMSG());
    Require(!outcome.message.empty(), "GETCALCERRORMSG always has a message");
    Require((outcome.message == "R.A.S") == (outcome.error == 0),
            "GETCALCERRORMSG gives R.A.S exactly when CALC succeeded");
    return outcome;
}

// The same text through a formula of its own.
void CompareWithFormula(const CountedString &expr, const CalcOutcome &calc, bool random) {
    FormulaHandle handle = CREATEFORMULE();
    Require(handle == 1, "a lone formula takes slot 1");
    COMPILE(handle, &expr);
    const FormixBool valid = ISVALID(handle);
    Require(valid == 0 || valid == 1, "ISVALID gives 0 or 1");
    if (valid == 0) {
        const std::string message = fuzz::Bytes(GETERRORMSG(handle));
        Require(calc.error == 1, "a text that does not compile fails in CALC too");
        Require(fuzz::IsZero(calc.value), "CALC gives 0 for a text that does not compile");
        Require(message == calc.message, "COMPILE and CALC report the same compile message");
        Require(fuzz::Bytes(GETERRORMSG(handle)).empty(), "GETERRORMSG clears the message");
    } else {
        Real6 value{};
        FormixBool error = 0xA5;
        EVAL(handle, &value, &error);
        Require(error == 0 || error == 1, "EVAL writes 0 or 1 into its error flag");
        const std::string message = fuzz::Bytes(GETERRORMSG(handle));
        Require(message.empty() == (error == 0), "EVAL fails exactly when a message is pending");
        if (!random) {
            Require(error == calc.error, "EVAL fails exactly when CALC fails");
            Require(fuzz::SameBytes(value, calc.value), "EVAL and CALC give the same value");
            Require(error == 0 || message == calc.message,
                    "EVAL and CALC report the same evaluation message");
        }
    }
    DESTROYFORMUL(&handle);
    Require(handle == 0, "DESTROYFORMUL sets the handle to 0");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const std::string text(reinterpret_cast<const char *>(data), size);
    const CountedString expr = fuzz::Counted(text);
    const CalcOutcome calc = Calc(expr);
    CompareWithFormula(expr, calc, CallsRandom(fuzz::Bytes(expr)));
    return 0;
}

#include "ExerciseDraw.h"

#include "DrawnNumberText.h"
#include "FormixLock.h"
#include "NumberFields.h"
#include "TextReading.h"

#include <formix.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <mutex>

namespace zolte {
namespace {

// Two sides whose difference is strictly below this are equal, as on the calculation sheet.
constexpr long double kEqualityTolerance = 1e-8L;

// A written value this close to the value, relative to it (or to 1 below it), is exact: the
// six-byte reals carry 11 to 12 significant digits.
constexpr long double kExactWriting = 1e-10L;

const char *const kTooLargeToWrite = "Nombre trop grand pour \xEAtre \xE9"
                                     "crit.";

CountedString LibraryText(const std::string &bytes) {
    CountedString text{};
    text.length = static_cast<uint8_t>(std::min<size_t>(bytes.size(), sizeof text.text));
    std::memcpy(text.text, bytes.data(), text.length);
    return text;
}

// The one formula of a try, with the variables drawn so far; a fresh one for every try, so
// that no try sees the values of the one before.
class TryFormula {
  public:
    TryFormula() : handle_(CREATEFORMULE()) {}
    ~TryFormula() { DESTROYFORMUL(&handle_); }
    TryFormula(const TryFormula &) = delete;
    TryFormula &operator=(const TryFormula &) = delete;

    // The value of the formula, or nothing with the library's message.
    std::optional<Real6> Compute(const std::string &formula, std::string &message) {
        const CountedString text = LibraryText(formula);
        COMPILE(handle_, &text);
        Real6 value{};
        FormixBool failed = 1;
        lastUnreadable_ = !ISVALID(handle_);
        if (!lastUnreadable_) {
            EVAL(handle_, &value, &failed);
        }
        if (failed != 0) {
            // Fetching the message clears it, so that it cannot spoil the next formula.
            const CountedString error = GETERRORMSG(handle_);
            message.assign(error.text, error.length);
            return std::nullopt;
        }
        return value;
    }

    void Define(const std::string &name, Real6 value) {
        const CountedString text = LibraryText(name);
        DEFVAR(handle_, &text, value);
    }

    // Whether the last formula computed could not be read.
    bool LastUnreadable() const { return lastUnreadable_; }

  private:
    FormulaHandle handle_;
    bool lastUnreadable_ = false;
};

bool Holds(long double left, Comparison comparison, long double right) {
    const bool equal = std::fabs(left - right) < kEqualityTolerance;
    switch (comparison) {
    case Comparison::Less:
        return left < right && !equal;
    case Comparison::LessOrEqual:
        return left < right || equal;
    case Comparison::Greater:
        return left > right && !equal;
    case Comparison::GreaterOrEqual:
        return left > right || equal;
    case Comparison::Equal:
        return equal;
    case Comparison::NotEqual:
        return !equal;
    }
    return false;
}

// Whether the text of a field shows its value exactly, to the precision of the library.
bool WrittenExactly(long double value, int decimals) {
    const long double scale = std::pow(10.0L, decimals);
    const long double written = std::round(value * scale) / scale;
    return std::fabs(value - written) <= kExactWriting * std::max(1.0L, std::fabs(value));
}

void DrawVariables(const Exercise &exercise, TryFormula &formula, DrawTry &result) {
    const std::vector<DrawVariable> &variables = exercise.draw.variables;
    result.values.assign(variables.size(), std::nullopt);
    for (size_t i = 0; i < variables.size(); ++i) {
        std::string message;
        const std::optional<Real6> value = formula.Compute(variables[i].formula, message);
        if (!value) {
            result.fault = DrawFault{DrawStep::Variable, i, variables[i].formula, message,
                                     formula.LastUnreadable()};
            return;
        }
        formula.Define(variables[i].name, *value);
        result.values[i] = *value;
    }
}

// Every condition is tested, so that a teacher's check can say how often each one holds.
void TestConditions(const Exercise &exercise, TryFormula &formula, DrawTry &result) {
    const std::vector<DrawCondition> &conditions = exercise.draw.conditions;
    result.conditionsMet.assign(conditions.size(), std::nullopt);
    for (size_t i = 0; i < conditions.size(); ++i) {
        const DrawCondition &condition = conditions[i];
        std::string message;
        const std::optional<Real6> left = formula.Compute(condition.left, message);
        const std::optional<Real6> right =
            left ? formula.Compute(condition.right, message) : std::nullopt;
        if (!right) {
            if (!result.fault) {
                result.fault =
                    DrawFault{DrawStep::Condition, i, left ? condition.right : condition.left,
                              message, formula.LastUnreadable()};
            }
            continue;
        }
        result.conditionsMet[i] =
            Holds(FormixToLongDouble(*left), condition.comparison, FormixToLongDouble(*right));
    }
}

// The text with its fields written; nothing, with the fault, when a field does not compute.
std::optional<std::string> WriteFields(const std::string &text, size_t textIndex,
                                       TryFormula &formula, DrawTry &result) {
    const FieldScan scan = ScanNumberFields(text);
    std::string written;
    size_t from = 0;
    for (const NumberField &field : scan.fields) {
        std::string message;
        const std::optional<Real6> value = formula.Compute(field.formula, message);
        const bool unreadable = !value && formula.LastUnreadable();
        std::optional<std::string> number;
        if (value) {
            number = DrawnNumberText(*value, field.decimals);
            if (!number) {
                message = kTooLargeToWrite;
            }
        }
        if (!number) {
            result.fault =
                DrawFault{DrawStep::Field, textIndex, field.formula, message, unreadable};
            return std::nullopt;
        }
        // A field with its count of decimals rounds as the teacher asked.
        if (textIndex == 0 && !field.decimals && !result.roundedAnswer &&
            !WrittenExactly(FormixToLongDouble(*value), kFieldDecimals)) {
            result.roundedAnswer = RoundedAnswerField{field.formula, *number};
        }
        written += text.substr(from, field.begin - from) + *number;
        from = field.end;
    }
    written += text.substr(from);
    // A line keeps at most 255 characters, as the loader keeps it.
    if (written.size() > kMaxLineLength) {
        written.resize(kMaxLineLength);
    }
    return written;
}

void WriteExercise(const Exercise &exercise, TryFormula &formula, DrawTry &result) {
    Exercise drawn = exercise;
    std::optional<std::string> answer = WriteFields(exercise.expectedAnswer, 0, formula, result);
    if (!answer) {
        return;
    }
    drawn.expectedAnswer = std::move(*answer);
    for (size_t i = 0; i < exercise.statement.size(); ++i) {
        std::optional<std::string> line =
            WriteFields(exercise.statement[i], i + 1, formula, result);
        if (!line) {
            return;
        }
        drawn.statement[i] = std::move(*line);
    }
    result.drawn = std::move(drawn);
}

DrawTry TryDrawLocked(const Exercise &exercise) {
    DrawTry result;
    // Degrees, as the calculation sheet computes, whatever program draws.
    MODERADIAN(0);
    TryFormula formula;
    DrawVariables(exercise, formula, result);
    if (result.fault) {
        return result;
    }
    TestConditions(exercise, formula, result);
    const bool allMet = std::all_of(result.conditionsMet.begin(), result.conditionsMet.end(),
                                    [](const std::optional<bool> &met) { return met && *met; });
    if (allMet) {
        WriteExercise(exercise, formula, result);
    }
    return result;
}

} // namespace

DrawTry TryDraw(const Exercise &exercise) {
    const std::lock_guard<std::mutex> hold(FormixLock());
    return TryDrawLocked(exercise);
}

std::optional<Exercise> DrawExercise(const Exercise &exercise) {
    if (!exercise.draw.Draws()) {
        return exercise;
    }
    const std::lock_guard<std::mutex> hold(FormixLock());
    for (int attempt = 0; attempt < kMaxDrawTries; ++attempt) {
        DrawTry result = TryDrawLocked(exercise);
        if (result.drawn) {
            return std::move(result.drawn);
        }
        // A formula that the library cannot read never will: no try can succeed.
        if (result.fault && result.fault->unreadable) {
            break;
        }
    }
    return std::nullopt;
}

std::optional<std::string> WrittenValue(Real6 value) {
    const std::lock_guard<std::mutex> hold(FormixLock());
    return DrawnNumberText(value, std::nullopt);
}

std::vector<std::string> FieldTexts(const Exercise &exercise) {
    std::vector<std::string> texts{exercise.expectedAnswer};
    texts.insert(texts.end(), exercise.statement.begin(), exercise.statement.end());
    return texts;
}

} // namespace zolte

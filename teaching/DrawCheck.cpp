/*
 * Tries an exercise's random draw many times and turns the counts into findings for the teacher.
 * CheckDraws feeds each try to a Tally, which follows it through variables, conditions and fields
 * and stops where the try stopped; the Report functions then read the finished tally. The
 * remaining checks need no draw: they look at the variables' names and at the lines as written.
 * Tallies are indexed like the exercise's own lists, so the exercise must stay the same from the
 * first try to the last report.
 */
#include "DrawCheck.h"

#include "DrawRules.h"
#include "ExerciseDraw.h"
#include "NumberFields.h"
#include "ProblemLineKind.h"

#include <algorithm>

namespace {

using zolte::DrawStep;
using zolte::DrawTry;
using zolte::Exercise;

Finding At(FindingKind kind, size_t line) {
    Finding finding;
    finding.kind = kind;
    finding.line = line;
    return finding;
}

// A formula's failures among the tries that reached it, with the library's first message.
struct Failures {
    uintmax_t failed = 0;
    uintmax_t reached = 0;
    std::string formula;
    std::string message;

    // To be called only for a try that got as far as this formula, since every call adds to
    // reached. The fault may be null when a failure has no message of its own.
    void Count(bool failure, const zolte::DrawFault *fault) {
        ++reached;
        if (failure) {
            ++failed;
            if (fault != nullptr && message.empty()) {
                formula = fault->formula;
                message = fault->message;
            }
        }
    }
};

// The lowest and the highest value that a variable took.
struct Range {
    std::optional<Real6> lowest;
    std::optional<Real6> highest;

    void Take(Real6 value) {
        // Compared as long double, but the Real6 is what is kept, to be written out later. The
        // first value taken becomes both ends.
        const long double v = FormixToLongDouble(value);
        if (!lowest || v < FormixToLongDouble(*lowest)) {
            lowest = value;
        }
        if (!highest || v > FormixToLongDouble(*highest)) {
            highest = value;
        }
    }
};

// A try carries at most one fault, so this is true for a single step and index at most.
bool FaultAt(const DrawTry &result, DrawStep step, size_t index) {
    return result.fault && result.fault->step == step && result.fault->index == index;
}

// Everything that the tries of one exercise count.
struct Tally {
    // Every list gets its full size here, because Count and the reports index them without
    // checking.
    explicit Tally(const Exercise &exercise)
        : variables(exercise.draw.variables.size()),
          conditionSides(exercise.draw.conditions.size()), met(exercise.draw.conditions.size()),
          tested(exercise.draw.conditions.size()), fields(zolte::FieldTexts(exercise).size()),
          drawnRanges(exercise.draw.variables.size()), triedRanges(exercise.draw.variables.size()) {
    }

    // A try counts for a stage only if it passed the one before, which keeps each "failed out of
    // reached" honest: a condition is not blamed for tries in which a variable had no value.
    void Count(const DrawTry &result) {
        ++tries;
        const zolte::DrawFault *fault = result.fault ? &*result.fault : nullptr;
        bool allComputed = true;
        for (size_t i = 0; i < variables.size() && allComputed; ++i) {
            const bool failed = FaultAt(result, DrawStep::Variable, i);
            variables[i].Count(failed, fault);
            // A variable without a value ends the walk even when no fault names it, so the later
            // ones are not counted as reached.
            allComputed = !failed && result.values[i].has_value();
            if (allComputed) {
                triedRanges[i].Take(*result.values[i]);
            }
        }
        if (!allComputed) {
            return;
        }
        bool allMet = true;
        // All the conditions are counted, even after one is false, so that each has its own share.
        for (size_t i = 0; i < conditionSides.size(); ++i) {
            const std::optional<bool> &holds = result.conditionsMet[i];
            // Several conditions may lack an answer in one try while the fault belongs to one, so
            // the message goes only to that one.
            conditionSides[i].Count(!holds,
                                    FaultAt(result, DrawStep::Condition, i) ? fault : nullptr);
            // Only a condition with an answer is tested: one failure, one false and one true give
            // 2 tested and 1 met.
            tested[i] += holds ? 1 : 0;
            met[i] += holds && *holds ? 1 : 0;
            allMet = allMet && holds && *holds;
        }
        if (!allMet) {
            return;
        }
        ++fieldTries;
        // Called for failures only, so reached here equals failed; ReportFields puts fieldTries in
        // its place.
        if (fault != nullptr && fault->step == DrawStep::Field) {
            fields[fault->index].Count(true, fault);
        }
        if (result.roundedAnswer) {
            ++roundedAnswers;
            // The first rounded answer is kept as the example, and the later ones are only
            // counted.
            rounded = rounded ? rounded : result.roundedAnswer;
        }
        if (result.drawn) {
            ++drawn;
            firstDraw = firstDraw ? firstDraw : result.drawn;
            for (size_t i = 0; i < variables.size(); ++i) {
                // Every variable has its value here, or the try would have left above.
                drawnRanges[i].Take(*result.values[i]);
            }
        }
    }

    uintmax_t tries = 0;
    std::vector<Failures> variables;
    std::vector<Failures> conditionSides;
    std::vector<uintmax_t> met;
    std::vector<uintmax_t> tested;
    std::vector<Failures> fields;
    uintmax_t fieldTries = 0;
    uintmax_t roundedAnswers = 0;
    std::optional<zolte::RoundedAnswerField> rounded;
    uintmax_t drawn = 0;
    std::optional<Exercise> firstDraw;
    std::vector<Range> drawnRanges;
    std::vector<Range> triedRanges;
};

// The text and message are those of the first failure that had a message, while the numbers cover
// all of them.
Finding FailureFinding(FindingKind kind, size_t line, const Failures &failures) {
    Finding finding = At(kind, line);
    finding.text = failures.formula;
    finding.message = failures.message;
    finding.number = failures.failed;
    finding.outOf = failures.reached;
    return finding;
}

void ReportVariables(const Exercise &exercise, const Tally &tally, std::vector<Finding> &findings) {
    for (size_t i = 0; i < tally.variables.size(); ++i) {
        const zolte::DrawVariable &variable = exercise.draw.variables[i];
        if (tally.variables[i].failed > 0) {
            findings.push_back(
                FailureFinding(FindingKind::FormulaFails, variable.line, tally.variables[i]));
        }
        // The values of the exercises that the pupil may meet, or else of every try.
        const Range &range = tally.drawn > 0 ? tally.drawnRanges[i] : tally.triedRanges[i];
        if (range.lowest && range.highest) {
            Finding finding = At(FindingKind::VariableRange, variable.line);
            finding.text = variable.name;
            // A value that has no written form is shown as a question mark instead of dropping the
            // range.
            finding.message = zolte::WrittenValue(*range.lowest).value_or("?");
            finding.upper = zolte::WrittenValue(*range.highest).value_or("?");
            findings.push_back(std::move(finding));
        }
    }
}

void ReportConditions(const Exercise &exercise, const Tally &tally,
                      std::vector<Finding> &findings) {
    for (size_t i = 0; i < tally.conditionSides.size(); ++i) {
        const size_t line = exercise.draw.conditions[i].line;
        if (tally.conditionSides[i].failed > 0) {
            findings.push_back(
                FailureFinding(FindingKind::FormulaFails, line, tally.conditionSides[i]));
        }
        // No try gave an answer, so there is no share to judge; failures of its sides are reported
        // just above.
        if (tally.tested[i] == 0) {
            continue;
        }
        // Multiplied out to stay in whole numbers: 3 met out of 200 compares 300 with 200 times
        // the percentage, which is rare at 2 percent and not at 1.
        const bool rare = tally.met[i] * 100 < tally.tested[i] * kRareSharePercent;
        if (tally.met[i] == 0 || rare) {
            Finding finding = At(tally.met[i] == 0 ? FindingKind::ConditionNeverMet
                                                   : FindingKind::ConditionRarelyMet,
                                 line);
            finding.number = tally.met[i];
            finding.outOf = tally.tested[i];
            findings.push_back(std::move(finding));
        }
    }
}

void ReportFields(const Exercise &exercise, const zolte::ExerciseLayout &layout, const Tally &tally,
                  std::vector<Finding> &findings) {
    const std::vector<std::string> texts = zolte::FieldTexts(exercise);
    // Texts and their lines go in pairs by index, and the loop stops at the shorter list.
    for (size_t i = 0; i < texts.size() && i < layout.textLines.size(); ++i) {
        const size_t line = layout.textLines[i];
        // Found in the text itself, so they are reported even when no try reached the fields.
        for (const size_t brace : zolte::ScanNumberFields(texts[i]).strayBraces) {
            Finding finding = At(FindingKind::StrayBrace, line);
            // Positions are reported from 1, so a brace at index 0 is number 1.
            finding.number = brace + 1;
            findings.push_back(std::move(finding));
        }
        if (tally.fields[i].failed > 0) {
            // Changed in a copy, as the tally is constant. With 2 failures in 50 tries that
            // reached the fields, the finding says 2 out of 50 and not 2 out of 2.
            Failures failures = tally.fields[i];
            failures.reached = tally.fieldTries;
            findings.push_back(FailureFinding(FindingKind::FieldFails, line, failures));
        }
    }
    // Reported once for the exercise, on its first text line, however many tries rounded the
    // answer.
    if (tally.rounded && !layout.textLines.empty()) {
        Finding finding = At(FindingKind::AnswerNotPlainNumber, layout.textLines.front());
        finding.text = tally.rounded->formula;
        finding.message = tally.rounded->written;
        finding.number = tally.roundedAnswers;
        finding.outOf = tally.fieldTries;
        findings.push_back(std::move(finding));
    }
}

} // namespace

DrawCheck CheckDraws(const Exercise &exercise, const zolte::ExerciseLayout &layout, int tries) {
    DrawCheck check;
    // An exercise that draws nothing gets a check with its default values and no findings.
    if (!exercise.draw.Draws()) {
        return check;
    }
    Tally tally(exercise);
    for (int attempt = 0; attempt < tries; ++attempt) {
        const DrawTry result = zolte::TryDraw(exercise);
        tally.Count(result);
        // A formula that the library cannot read fails the same way at every try.
        if (result.fault && result.fault->unreadable) {
            break;
        }
    }
    check.neverDrawn = tally.drawn == 0;
    check.firstDraw = tally.firstDraw;
    if (check.neverDrawn) {
        // Tries cut short by a formula that cannot be read would all have failed.
        Finding finding = At(FindingKind::NeverDrawn, layout.startLine);
        finding.outOf = static_cast<uintmax_t>(tries);
        check.findings.push_back(std::move(finding));
    }
    // Findings come grouped by variables, conditions and fields, after NeverDrawn if there is one,
    // and not in the order of the lines.
    ReportVariables(exercise, tally, check.findings);
    ReportConditions(exercise, tally, check.findings);
    ReportFields(exercise, layout, tally, check.findings);
    return check;
}

namespace {

// The library's built-in functions, as its formulas name them.
constexpr std::string_view kFormixFunctionNames[] = {
    "FRAC",   "ENT",    "ABS",   "HASARD", "ARRONDI", "RAC", "CAR", "SIN", "COS", "TAN", "ARCSIN",
    "ARCCOS", "ARCTAN", "ARGSH", "ARGCH",  "ARGTH",   "EXP", "LN",  "LOG", "SH",  "CH",  "TH",
};

// A variable's name as FORMIX compares it: a name is ASCII letters, digits and "_".
std::string FoldedName(std::string_view name) {
    std::string folded(name);
    for (char &c : folded) {
        // Only ASCII letters change, whatever the locale; digits and "_" pass as they are.
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return folded;
}

} // namespace

bool IsFormixFunctionName(std::string_view name) {
    // Folded first, as the table is in capitals: "ent" matches "ENT".
    const std::string folded = FoldedName(name);
    return std::find(std::begin(kFormixFunctionNames), std::end(kFormixFunctionNames), folded) !=
           std::end(kFormixFunctionNames);
}

std::vector<Finding> CheckVariableNames(const std::vector<zolte::DrawVariable> &variables) {
    std::vector<Finding> findings;
    for (size_t i = 0; i < variables.size(); ++i) {
        const zolte::DrawVariable &variable = variables[i];
        const std::string folded = FoldedName(variable.name);
        // The search ends before the variable itself, so not found is that same position and not
        // the end of the list. It stops at the first match: a third "x" refers to the line of the
        // first.
        const auto earlier = std::find_if(
            variables.begin(), variables.begin() + static_cast<std::ptrdiff_t>(i),
            [&](const zolte::DrawVariable &other) { return FoldedName(other.name) == folded; });
        if (earlier != variables.begin() + static_cast<std::ptrdiff_t>(i)) {
            Finding finding = At(FindingKind::VariableNameRepeated, variable.line);
            finding.text = variable.name;
            finding.message = earlier->name;
            finding.number = earlier->line;
            findings.push_back(std::move(finding));
        } else if (IsFormixFunctionName(variable.name)) {
            Finding finding = At(FindingKind::VariableNameIsFunction, variable.line);
            finding.text = variable.name;
            finding.message = folded;
            findings.push_back(std::move(finding));
        }
    }
    return findings;
}

std::vector<Finding> CheckDrawLines(const std::vector<std::string> &lines, size_t first,
                                    size_t last, bool exerciseDraws) {
    std::vector<Finding> findings;
    // Lines count from 1 and last is included, so first must be at least 1; a last beyond the text
    // is cut at its end.
    for (size_t line = first; line <= last && line <= lines.size(); ++line) {
        const std::string &text = lines[line - 1];
        const zolte::ProblemLineKind kind = zolte::ProblemLineKindOf(text);
        // The line has the look of a variable or condition but its kind is a comment, so it takes
        // no part in the draw.
        if (kind == zolte::ProblemLineKind::Comment &&
            (zolte::IsVariableLine(text) || zolte::IsConditionLine(text))) {
            findings.push_back(At(FindingKind::DrawLineUnread, line));
            findings.back().text = text;
        } else if (kind == zolte::ProblemLineKind::Condition && !exerciseDraws) {
            findings.push_back(At(FindingKind::ConditionWithoutVariable, line));
        }
    }
    return findings;
}

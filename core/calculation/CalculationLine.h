// One line of calculation, as the calculation sheet and the formix command answer it: the rules
// of a line, computed through one formula of the library whose variable REP carries the last
// computed value from one line to the next.
#ifndef ZOLTE_CALCULATIONLINE_H
#define ZOLTE_CALCULATIONLINE_H

#include <formix.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zolte {

// What the command does beyond the sheet.
struct CalculationLineOptions {
    // A line without "=" is computed as if it ended with one; the sheet leaves it alone.
    bool computeLineWithoutEquals = false;
    // An equality whose side fails gives that side, " !! " and the library's message; the sheet
    // leaves the line as typed.
    bool reportFailingSide = false;
};

inline constexpr CalculationLineOptions kSheetLineOptions{};
inline constexpr CalculationLineOptions kCommandLineOptions{.computeLineWithoutEquals = true,
                                                            .reportFailingSide = true};

// The unit in which the library computes angles, for every caller.
enum class AngleUnit { Degrees, Radians };

// What became of a line.
enum class LineOutcome {
    Unchanged, // nothing to do: the line stays as typed
    Computed,  // completed with "=" and its value
    Marked,    // an equality, marked " VRAI" or " FAUX"
    CleanedUp, // a line naming the unknown x: only its "=" and the blanks before it go
    Failed,    // completed with " !! " and the message
};

struct LineAnswer {
    LineOutcome outcome = LineOutcome::Unchanged;
    // The line as the sheet writes it back; the typed line itself when Unchanged.
    std::u32string line;
    // The answer alone, as the command writes it: the value, "VRAI" or "FAUX", the cleaned-up
    // line, or the failed text with " !! " and the message; when Unchanged, the typed line
    // without its trailing blanks.
    std::u32string answer;
};

class CalculationLine {
  public:
    // Sets the library's angle unit (for every caller of the library), takes a formula and
    // sets REP to 0. Values are written with `decimals` decimals.
    CalculationLine(CalculationLineOptions options, AngleUnit angles, uint8_t decimals = 8);
    ~CalculationLine();
    CalculationLine(const CalculationLine &) = delete;
    CalculationLine &operator=(const CalculationLine &) = delete;

    // The answer to a line as typed, trailing blanks included.
    LineAnswer Answer(std::u32string_view typed);

    // Evaluates text in the library's notation and gives REP its value, also after a failure:
    // the computing step of a line alone, which the benchmarks measure.
    Real6 ComputeIntoRep(const CountedString &text, bool &error);

    // The formula; 0 when the library's table was full at the creation.
    FormulaHandle Formula() const { return formula_; }
    // The message of the last calculation that failed, in Windows-1252.
    const CountedString &ErrorText() const { return errorText_; }

  private:
    // How the sides of a line were read.
    struct Reading {
        bool computed = false;
        bool schoolNotation = false; // read in the school notation, the library's having failed
        std::size_t failedSide = 0;  // the first side that failed, when not computed
    };

    void DefineVariable(const CountedString &name, Real6 value);
    // Compiles and evaluates text in the formula. On failure error is true, the library's
    // message is kept in ErrorText(), and the value is what the library gave (0 after a failed
    // compilation).
    Real6 EvaluateExpression(const CountedString &text, bool &error);
    bool EvaluateInOrder(const std::vector<std::u32string> &sides, std::vector<Real6> &values,
                         std::size_t &failedSide);
    Reading Read(const std::vector<std::u32string> &sides, std::vector<Real6> &values);
    LineAnswer Compute(const std::u32string &expression);
    LineAnswer TestEquality(const std::u32string &typed, const std::u32string &left,
                            const std::u32string &right);
    std::u32string ValueText(Real6 value, bool decimalComma) const;

    CalculationLineOptions options_;
    uint8_t decimals_;
    FormulaHandle formula_ = 0;
    CountedString errorText_{};
    // REP holds the value of a line written in the school notation, so that a line that builds
    // on it answers in that notation too.
    bool repInSchoolNotation_ = false;
};

} // namespace zolte

#endif

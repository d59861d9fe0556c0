// The calculator: answers lines as the player's calculation sheet does, with one formula of the
// library that keeps REP from line to line.
#ifndef FORMIX_CLI_CALCULATOR_H
#define FORMIX_CLI_CALCULATOR_H

#include <formix.h>

#include <cstdint>
#include <string>

struct Answer {
    enum class Kind {
        Nothing, // an empty line
        Value,   // a computed value, as FORMATEREAL writes it
        Mark,    // "VRAI" or "FAUX" for an equality
        Copy,    // a line naming the unknown x, given back without its "="
        Error,   // the failed text, " !! " and the message
    };
    Kind kind = Kind::Nothing;
    std::string text; // UTF-8
};

class Calculator {
  public:
    // Sets the library's angle unit for every formula, takes a formula and sets REP to 0.
    Calculator(bool radians, uint8_t decimals);
    ~Calculator();
    Calculator(const Calculator &) = delete;
    Calculator &operator=(const Calculator &) = delete;

    // The answer to one UTF-8 line. A line ending with "=" is computed, one with "=" elsewhere
    // is an equality; a line without "=" is computed as if it ended with one.
    Answer AnswerLine(const std::string &line);

  private:
    Answer Compute(const std::u32string &expression);
    Answer TestEquality(const std::u32string &left, const std::u32string &right);
    Real6 Evaluate(const std::u32string &expression, bool &error, std::u32string &message);
    void DefineRep(Real6 value);

    FormulaHandle formula_;
    uint8_t decimals_;
};

#endif

// Whether a pupil's answer is the expected answer of an exercise, as a teacher would judge it.
#ifndef ZOLTE_ANSWERMATCH_H
#define ZOLTE_ANSWERMATCH_H

#include <string>

namespace zolte {

// The answer (Windows-1252 bytes, already without leading blanks and with commas for points) is
// right when it stands, byte for byte, as a contiguous part of the expected answer that neither
// begins nor ends inside one of its numbers: "12" is right for "12 billes" and "12 €", "1" and
// "2" are wrong for "12", "12" is wrong for "12,5". An answer that is a decimal number (digits
// with a decimal comma or without, ",5" included) is also right when the expected answer holds a
// whole number of the same value: "12,50" for "12,5", "3" for "3,0 kg". An empty answer is wrong.
bool MatchesExpectedAnswer(const std::string &answer, const std::string &expected);

} // namespace zolte

#endif

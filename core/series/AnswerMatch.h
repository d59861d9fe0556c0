// Whether a pupil's answer is the expected answer of an exercise, as a teacher would judge it.
#ifndef ZOLTE_ANSWERMATCH_H
#define ZOLTE_ANSWERMATCH_H

#include <string>
#include <vector>

namespace zolte {

// The most characters that the pupil can type in the answer box.
inline constexpr size_t kAnswerBoxLength = 20;

// What the answer rule reads in a text of Windows-1252 bytes.
struct AnswerParts {
    // Each number by its value: an optional sign directly before it, its digits in thousands
    // groups of three apart by a blank or not ("1 500" is one number), an optional decimal comma
    // or point; written as "-1500,5", without the zeros that do not change the value.
    std::vector<std::string> numbers;
    // Each word: a run of letters, or a unit sign (€ % ‰ ° £ $ ¢ ¥) on its own; in small
    // letters without accents ("Élève" is "eleve", "Œuf" "oeuf").
    std::vector<std::string> words;
    // Whether each word comes after a number.
    std::vector<bool> wordAfterNumber;
};

AnswerParts ReadAnswerParts(const std::string &text);

// The answer (Windows-1252 bytes, already without leading blanks and with commas for points)
// is right when the numbers it holds are those of the expected answer, in order, equal by value
// and sign, and each of its words is a word of the expected answer; an expected answer without
// words also takes words after a number ("12 €" for "12"). Trailing blanks and a trailing comma
// do not count. An expected answer that holds no number takes any contiguous part of itself,
// byte for byte. An empty answer is wrong.
bool MatchesExpectedAnswer(const std::string &answer, const std::string &expected);

} // namespace zolte

#endif

// A forgotten answer line: the teacher wrote the statement straight after the "#" line, so the
// player takes its first line for the expected answer. That line reads like a sentence: several
// words ending with a period or a question mark, or several words without any digit while the
// rest of the statement counts with numbers.
#ifndef ZOLTE_TEACHING_FORGOTTENANSWER_H
#define ZOLTE_TEACHING_FORGOTTENANSWER_H

#include <string>
#include <vector>

namespace zolte::teaching {

// answer: the line that the player takes for the expected answer; statement: the lines after
// it. Texts in Windows-1252.
bool LooksLikeForgottenAnswer(const std::string &answer, const std::vector<std::string> &statement);

} // namespace zolte::teaching

#endif

// What a new problem file starts from in the editor: a few comment lines that say how the
// player reads the file, and one exercise to copy, which the player plays as it stands.
#ifndef ZOLTE_TEACHING_PROBLEMFILETEMPLATE_H
#define ZOLTE_TEACHING_PROBLEMFILETEMPLATE_H

#include <string>

namespace zolte::teaching {

// UTF-8, one line break after each line.
std::string ProblemFileTemplate();

} // namespace zolte::teaching

#endif

// What the teacher reads of a finding of the checks of a problem file, in French (UTF-8).
#ifndef ZOLTE_TEACHING_FINDINGTEXT_H
#define ZOLTE_TEACHING_FINDINGTEXT_H

#include "ProblemFileCheck.h"

#include <string>

std::string FindingText(const Finding &finding);

// The warning for a statement that takes `lines` lines of the player's statement area, more than
// the area shows at 100 %: the pupil will have to scroll.
std::string ScrollingWarningText(int lines);

#endif

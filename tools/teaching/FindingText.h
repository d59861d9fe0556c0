// What the teacher reads of a finding of the checks of a problem file, in French (UTF-8).
#ifndef ZOLTE_TEACHING_FINDINGTEXT_H
#define ZOLTE_TEACHING_FINDINGTEXT_H

#include "ProblemFileCheck.h"

#include <string>

std::string FindingText(const Finding &finding);

#endif

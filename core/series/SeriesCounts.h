// How a series went, exercise by exercise, for the journal. Each played exercise counts in at
// most one of the three classes: solved without a wrong answer, solved after wrong answers
// (a reveal among them), or left unsolved after its answer was revealed. An exercise that the
// pupil left unsolved without a reveal counts in none.
#ifndef ZOLTE_SERIESCOUNTS_H
#define ZOLTE_SERIESCOUNTS_H

#include <cstdint>

namespace zolte {

struct SeriesCounts {
    int16_t played = 0; // the exercises of the series
    int16_t firstTry = 0;
    int16_t afterWrongAnswers = 0;
    int16_t revealed = 0;
};

} // namespace zolte

#endif

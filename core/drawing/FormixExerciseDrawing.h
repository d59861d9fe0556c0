// The drawing of a series through the formula library (ExerciseDraw.h).
#ifndef ZOLTE_FORMIXEXERCISEDRAWING_H
#define ZOLTE_FORMIXEXERCISEDRAWING_H

#include "ExerciseDrawing.h"

namespace zolte {

class FormixExerciseDrawing : public ExerciseDrawing {
  public:
    std::optional<Exercise> Draw(const Exercise &exercise) override;
};

} // namespace zolte

#endif

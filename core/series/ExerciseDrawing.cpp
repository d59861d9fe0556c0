/*
 * Supplies the drawing that refuses every exercise, as one shared object built on first use.
 */
#include "ExerciseDrawing.h"

namespace zolte {
namespace {

class NoDrawing : public ExerciseDrawing {
  public:
    std::optional<Exercise> Draw(const Exercise &) override { return std::nullopt; }
};

} // namespace

ExerciseDrawing &NoExerciseDrawing() {
    static NoDrawing none;
    return none;
}

} // namespace zolte

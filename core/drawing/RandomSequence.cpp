/*
 * Advances the random sequence by compiling one drawing formula and evaluating it once per step,
 * ignoring the values.
 */
#include "RandomSequence.h"

#include "FormixLock.h"

#include <formix.h>

#include <mutex>

namespace zolte {

void AdvanceRandomSequence(uint32_t steps) {
    // The mutex is not recursive, so the caller must not already hold it.
    const std::lock_guard<std::mutex> hold(FormixLock());
    FormulaHandle formula = CREATEFORMULE();
    const CountedString draw = FormixString("HASARD(0)");
    COMPILE(formula, &draw);
    for (uint32_t step = 0; step < steps; ++step) {
        Real6 value{};
        FormixBool error = 0;
        EVAL(formula, &value, &error);
    }
    DESTROYFORMUL(&formula);
}

} // namespace zolte

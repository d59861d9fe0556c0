/*
 * Keeps one hook for the whole process and passes it each step reached.
 */
#include "WriteStep.h"

namespace zolte {
namespace {

WriteStepHook stepHook = nullptr;

} // namespace

void SetWriteStepHook(WriteStepHook hook) {
    stepHook = hook;
}

void ReachWriteStep(WriteStep step) {
    if (stepHook != nullptr) {
        stepHook(step);
    }
}

} // namespace zolte

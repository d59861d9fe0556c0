// The named steps of the writes that must leave no trace when the program dies part way, and a
// hook that a test sets to stop the program at one of them (a child process that kills itself
// there). Without a hook, reaching a step does nothing.
#ifndef ZOLTE_WRITESTEP_H
#define ZOLTE_WRITESTEP_H

namespace zolte {

enum class WriteStep {
    PupilFileWritten, // a new pupil's header is whole on the disk, but has no name yet
    SaveWritten,      // a saved file's new bytes are whole on the disk, but have no name yet
    SaveNamed,        // a saved file's new bytes have their temporary name, not yet the file's
};

using WriteStepHook = void (*)(WriteStep step);

// Sets the hook (nullptr for none); for tests only.
void SetWriteStepHook(WriteStepHook hook);

// Calls the hook, if any.
void ReachWriteStep(WriteStep step);

} // namespace zolte

#endif

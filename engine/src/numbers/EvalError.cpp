/*
 * Looks up the text for the code that TakeEvalError last stored.
 */
#include "numbers/EvalError.h"

namespace formix {

CountedString EvalErrorMessage() {
    // Windows-1252 texts, indexed by code.
    static const char *const kMessages[] = {
        "R.A.S",
        "Op\xE9ration non valide.",
        "Division par z\xE9ro.",
        "D\xE9passement de capacit\xE9 .",
        "D\xE9passement de capacit\xE9.",
    };
    // A new kind needs its text at the matching index.
    return FormixString(kMessages[Library.lastEvalErrorCode]);
}

} // namespace formix

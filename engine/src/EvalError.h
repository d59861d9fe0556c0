// The library-wide evaluation error: the code of the evaluation under way, the code that the last
// finished evaluation left, and their French messages.
#ifndef FORMIX_EVALERROR_H
#define FORMIX_EVALERROR_H

#include "formix.h"

#include <cstdint>

namespace formix {

enum EvalErrorKind : int16_t {
    kNoEvalError = 0,
    kInvalidOperation = 1,
    kDivisionByZero = 2,
    kOverflow = 3,
    kUnderflow = 4,
};

// Set by the guarded steps that fail, each writing over what is there; read by the tree after
// every child so that nothing more is computed once it is set.
extern int16_t EvalErrorCode;
// What the last finished evaluation left; only TakeEvalError changes it.
extern int16_t LastEvalErrorCode;

// Ends an evaluation: moves EvalErrorCode into LastEvalErrorCode, clears it, and tells whether
// there was an error.
inline bool TakeEvalError() {
    LastEvalErrorCode = EvalErrorCode;
    EvalErrorCode = kNoEvalError;
    return LastEvalErrorCode != kNoEvalError;
}

// The message of LastEvalErrorCode.
CountedString EvalErrorMessage();

} // namespace formix

#endif

// The codes of the library-wide evaluation error (LibraryState.h): that of the evaluation under
// way, that which the last finished evaluation left, and their French messages.
#ifndef FORMIX_EVALERROR_H
#define FORMIX_EVALERROR_H

#include "formix.h"
#include "library/LibraryState.h"

#include <cstdint>

namespace formix {

enum EvalErrorKind : int16_t {
    kNoEvalError = 0,
    kInvalidOperation = 1,
    kDivisionByZero = 2,
    kOverflow = 3,
    kUnderflow = 4, // set by no operation; kept with its message, as the library always had it
};

// Ends an evaluation: moves the code of the evaluation under way into the code of the last
// finished one (LibraryState.h), clears it, and tells whether there was an error.
inline bool TakeEvalError() {
    Library.lastEvalErrorCode = Library.evalErrorCode;
    Library.evalErrorCode = kNoEvalError;
    return Library.lastEvalErrorCode != kNoEvalError;
}

// The message of the code that the last finished evaluation left.
CountedString EvalErrorMessage();

} // namespace formix

#endif

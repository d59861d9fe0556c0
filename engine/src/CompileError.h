// The library-wide compile error and its French messages.
#ifndef FORMIX_COMPILEERROR_H
#define FORMIX_COMPILEERROR_H

#include "formix.h"

#include <cstdint>

namespace formix {

enum CompileErrorKind : uint8_t {
    kNoCompileError = 0,
    kSyntaxError = 1,
    kUnknownSymbol = 2,
    kNameInUse = 3,
    kExpressionExpected = 4,
    kOutOfMemory = 5,
    kParenthesisError = 6,
    kUnknownWord = 7,
    kBadNumber = 8,
    kNothingToCompute = 9,
};

// Set by the parser and tested by each of its levels to learn whether the parse has failed.
extern uint8_t CompileErrorCode;

// The message of a compile error code, empty for 0.
CountedString CompileErrorText(uint8_t code);

// The message of CompileErrorCode; clears the code.
CountedString CompileErrorMessage();

} // namespace formix

#endif

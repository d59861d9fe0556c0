// The codes of the library-wide compile error (LibraryState.h) and their French messages.
#ifndef FORMIX_COMPILEERROR_H
#define FORMIX_COMPILEERROR_H

#include "formix.h"
#include "library/LibraryState.h"

#include <cstdint>

namespace formix {

enum CompileErrorKind : uint8_t {
    kNoCompileError = 0,
    kSyntaxError = 1,   // set by no operation; kept with its message, as the library always had it
    kUnknownSymbol = 2, // set by no operation; kept with its message, as the library always had it
    kNameInUse = 3,     // set by no operation; kept with its message, as the library always had it
    kExpressionExpected = 4,
    kOutOfMemory = 5, // set only when memory cannot hold a compiled formula or CALC's names
    kParenthesisError = 6,
    kUnknownWord = 7,
    kBadNumber = 8,
    kNothingToCompute = 9,
};

// The message of a compile error code, empty for 0.
CountedString CompileErrorText(uint8_t code);

// The message of Library.compileErrorCode; clears the code.
CountedString CompileErrorMessage();

} // namespace formix

#endif

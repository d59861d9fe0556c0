#include "library/LibraryState.h"

#include "compiler/SymbolTable.h"

namespace formix {

// The one place that makes the library-wide state: constant, so that it is in place before
// any code of the library runs.
constinit LibraryState Library;

} // namespace formix

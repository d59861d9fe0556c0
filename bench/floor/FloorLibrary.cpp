/*
 * Holds one static value: a load returns what the latest store left there.
 */
#include "FloorLibrary.h"

namespace {

Real6 kept;

} // namespace

extern "C" {

void FLOORSTORE(FormulaHandle, const CountedString *, Real6 value) {
    kept = value;
}

void FLOORLOAD(FormulaHandle, Real6 *value, FormixBool *error) {
    *value = kept;
    *error = 0;
}

} // extern "C"

// The built libformix.so, loaded afresh: each load is a private copy of the library with its
// own formula table, error codes, angle unit and random seed, as a program that has just
// started sees it.
#ifndef TESTS_ENGINE_FRESHFORMIX_H
#define TESTS_ENGINE_FRESHFORMIX_H

#include "formix.h"

namespace formix_test {

// The twelve exports of one loaded copy.
struct Formix {
    Real6 (*CALC)(const CountedString *, FormixBool *);
    CountedString (*GETCALCERRORMSG)(void);
    void (*MODERADIAN)(FormixBool);
    CountedString (*FORMATEREAL)(Real6, uint8_t);
    FormulaHandle (*CREATEFORMULE)(void);
    void (*DESTROYFORMUL)(FormulaHandle *);
    void (*COMPILE)(FormulaHandle, const CountedString *);
    void (*DEFVAR)(FormulaHandle, const CountedString *, Real6);
    void (*EVAL)(FormulaHandle, Real6 *, FormixBool *);
    CountedString (*GETERRORMSG)(FormulaHandle);
    FormixBool (*ISVALID)(FormulaHandle);
    int16_t (*WEP)(int16_t);
};

// Loads a new copy of the library; the test fails at once when it cannot be loaded. Copies
// stay loaded until the process ends.
Formix LoadFreshFormix();

} // namespace formix_test

#endif

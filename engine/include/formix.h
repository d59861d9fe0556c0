/*
 * FORMIX: compiles and evaluates arithmetic formulas written with French function names.
 *
 * Numbers cross the interface as six-byte reals, texts as counted strings in Windows-1252.
 * The library keeps up to fifty formulas, each named by a handle from 1 to 50.
 *
 * Rules common to every export:
 * - Calls must not overlap: all state (the formulas, the error codes, the angle unit, the
 *   random generator) is shared by every caller of one loaded library and guarded by nothing.
 *   Call from one thread at a time, or hold a lock of your own around each call.
 * - Nothing is thrown, nothing aborts: failures are reported by the Error flags and the
 *   messages below. A failure always yields a value (as a rule 0), never an undefined one.
 * - A text passed in is read only during the call and copied; NULL reads as the empty text.
 *   Texts returned are returned by value and belong to the caller.
 * - An output pointer (value, error, handle) may be NULL: that output is then not written.
 * - A FormixBool written by the library is 0 or 1; one read by it is true when non-zero.
 * - A handle is valid when it lies in 1 to 50 and its slot holds a formula. A destroyed
 *   formula's number names whatever formula later takes the slot. Every export that takes an
 *   invalid handle fails softly, as each says, and changes nothing else.
 * - A formula keeps one pending message: set by a failed COMPILE or EVAL, replacing the one
 *   before, and cleared only by GETERRORMSG. Fetch it after each failure, or later EVALs keep
 *   reporting Error.
 */
#ifndef FORMIX_H
#define FORMIX_H

#include <stdint.h>
#include <string.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Byte 0: exponent, bias 129, 0 means the value 0. Bytes 1-5: 39-bit fraction, least
 * significant byte first, in byte 1 up to the low 7 bits of byte 5; top bit of byte 5: sign. */
typedef struct Real6 {
    uint8_t bytes[6];
} Real6;

/* A length byte followed by up to 255 bytes of Windows-1252 text. */
typedef struct CountedString {
    uint8_t length;
    char text[255];
} CountedString;

typedef int16_t FormulaHandle; /* 1..50, 0 = none */
typedef uint8_t FormixBool;    /* 0 false, any other value true */

/* Exports, with their ordinals. */

/* 1. Compiles and evaluates expr once, with PI and the built-in functions only (never a
 * formula's variables), using no formula slot. Returns the value, also after an evaluation
 * error; 0 after a compile error. *error becomes 1 on either failure, 0 otherwise; the message
 * is then read with GETCALCERRORMSG, before any other call. */
Real6 CALC(const CountedString *expr, FormixBool *error);

/* 2. The message of the last CALC that failed to compile, which it clears; otherwise the
 * message of the last evaluation finished by CALC or EVAL of any formula, which it does not
 * clear ("R.A.S" when that evaluation succeeded). */
CountedString GETCALCERRORMSG(void);

/* 3. Angles in radians when radian is non-zero, in degrees otherwise, for every formula
 * (compiled or not) and CALC at once. Radians when the library is loaded. */
void MODERADIAN(FormixBool radian);

/* 4. The text of value: fixed notation with at most `decimals` decimals (above 11 counts as
 * 11), trailing zeros and point removed, for magnitudes between 1e-11 and 1e11 (excluded);
 * otherwise 17 characters of scientific notation, a blank or "-" first. At most 25
 * characters. Cannot fail; uses no state. */
CountedString FORMATEREAL(Real6 value, uint8_t decimals);

/* 5. A new formula, with PI and the built-in functions and nothing compiled, in the lowest
 * empty slot: its handle. 0 when all 50 slots are taken or memory cannot hold it. */
FormulaHandle CREATEFORMULE(void);

/* 6. Releases the formula of *handle when the handle is valid, and sets *handle to 0 in every
 * case. A NULL handle pointer is ignored. */
void DESTROYFORMUL(FormulaHandle *handle);

/* 7. Compiles expr into the formula, replacing what it held. On failure the formula holds
 * nothing compiled and its pending message becomes the compile message ("Expression
 * attendue.", "Erreur de parenthèses.", "Mot inconnu.", "Nombre mal écrit.", "Pas de calcul à
 * faire." for an empty text, "Mémoire insuffisante." when memory cannot hold the program). A
 * success neither sets nor clears the pending message. An invalid handle: nothing happens and
 * nothing is recorded. */
void COMPILE(FormulaHandle handle, const CountedString *expr);

/* 8. Sets the variable of that name (its first 20 characters, case and some accents folded)
 * to value, creating it when the formula has none; a constant or function of that name becomes
 * a variable from now on. A compiled formula reads the new value at its next EVAL. A name
 * that does not begin with a letter once folded is dropped without a word, as is everything
 * with an invalid handle or a NULL name. Define a name before the COMPILE that uses it. */
void DEFVAR(FormulaHandle handle, const CountedString *name, Real6 value);

/* 9. Evaluates the formula: *value becomes its value, also after an evaluation error, whose
 * message then becomes the pending one. Without anything compiled: *value is 0 and the pending
 * message becomes "Pas de calcul à faire.". *error becomes 1 when a message is pending after
 * the call (so also after a success that follows an unfetched failure), 0 otherwise. An
 * invalid handle: *value is 0 and *error 1, and nothing else happens. */
void EVAL(FormulaHandle handle, Real6 *value, FormixBool *error);

/* 10. Returns the formula's pending message and clears it (empty when none is pending). An
 * invalid handle gives "Identificateur de formule incorrect.". */
CountedString GETERRORMSG(FormulaHandle handle);

/* 11. 1 when the handle is valid, the formula holds a compiled expression and no message is
 * pending; 0 otherwise (so 0 after a failed COMPILE until a COMPILE succeeds). */
FormixBool ISVALID(FormulaHandle handle);

/* 12. The exit entry, for the loader: returns 1; the formulas left are not released. */
int16_t WEP(int16_t exitCode);

/* Helpers for callers; not exports. */

/* The counted form of a C string (not NULL), cut at 255 bytes; the bytes after the text carry
 * no meaning. */
static inline CountedString FormixString(const char *text) {
    CountedString result;
    size_t length = strlen(text);
    if (length > 255) {
        length = 255;
    }
    result.length = (uint8_t)length;
    memcpy(result.text, text, length);
    return result;
}

/* The exact value of a six-byte real in the extended format, as the library reads it: an
 * exponent byte of 0 is +0 whatever the other bytes hold. */
static inline long double FormixToLongDouble(Real6 value) {
    if (value.bytes[0] == 0) {
        return 0.0L;
    }
    uint64_t fraction = 0;
    for (int i = 5; i >= 1; --i) {
        fraction = (fraction << 8) | value.bytes[i];
    }
    fraction &= ((uint64_t)1 << 39) - 1;
    long double magnitude = 1.0L + (long double)fraction / (long double)((uint64_t)1 << 39);
    int exponent = (int)value.bytes[0] - 129;
    for (; exponent > 0; --exponent) {
        magnitude *= 2.0L;
    }
    for (; exponent < 0; ++exponent) {
        magnitude /= 2.0L;
    }
    return (value.bytes[5] & 0x80) ? -magnitude : magnitude;
}

#ifdef __cplusplus
}
#endif

#endif

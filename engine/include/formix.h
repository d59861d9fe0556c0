/*
 * FORMIX: compiles and evaluates arithmetic formulas written with French function names.
 *
 * Numbers cross the interface as six-byte reals, texts as counted strings in Windows-1252.
 * The library keeps up to fifty formulas, each named by a handle from 1 to 50. Calls must not
 * overlap: all state is shared by every caller of one loaded library.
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
Real6 CALC(const CountedString *expr, FormixBool *error);                     /* 1 */
CountedString GETCALCERRORMSG(void);                                          /* 2 */
void MODERADIAN(FormixBool radian);                                           /* 3 */
CountedString FORMATEREAL(Real6 value, uint8_t decimals);                     /* 4 */
FormulaHandle CREATEFORMULE(void);                                            /* 5 */
void DESTROYFORMUL(FormulaHandle *handle);                                    /* 6 */
void COMPILE(FormulaHandle handle, const CountedString *expr);               /* 7 */
void DEFVAR(FormulaHandle handle, const CountedString *name, Real6 value);    /* 8 */
void EVAL(FormulaHandle handle, Real6 *value, FormixBool *error);             /* 9 */
CountedString GETERRORMSG(FormulaHandle handle);                              /* 10 */
FormixBool ISVALID(FormulaHandle handle);                                     /* 11 */
int16_t WEP(int16_t exitCode);                                                /* 12 */

/* Helpers for callers; not exports. */

/* The counted form of a C string, cut at 255 bytes. */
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

/* The exact value of a six-byte real in the extended format. */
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

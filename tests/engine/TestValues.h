// Texts and numbers as the tests write them: texts in UTF-8 source (the library sees their
// Windows-1252 bytes), expected Real6 values from exact decimal values or from words.
#ifndef TESTS_ENGINE_TESTVALUES_H
#define TESTS_ENGINE_TESTVALUES_H

#include "formix.h"

#include <string>
#include <string_view>

namespace formix_test {

// A UTF-8 text of Latin-1 characters as a counted Windows-1252 text.
CountedString Text(std::string_view utf8);

// A counted Windows-1252 text of Latin-1 characters in UTF-8, to compare with Text's inputs.
std::string Shown(const CountedString &text);

// The Real6 holding exactly value; the test fails when value has no exact Real6.
Real6 ExactReal6(long double value);

// A Real6 written as three 16-bit words, first word first.
Real6 Words(uint16_t w0, uint16_t w1, uint16_t w2);

// The six bytes, for failure messages and comparisons.
std::string Bytes(Real6 value);

} // namespace formix_test

#endif

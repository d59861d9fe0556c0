// Texts and numbers of the library's interface made from, and turned back into, plain bytes.
#ifndef ZOLTE_FUZZ_COUNTEDTEXT_H
#define ZOLTE_FUZZ_COUNTEDTEXT_H

#include "formix.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace fuzz {

// The counted form of any bytes, NUL included, cut at 255. The bytes after the text are not
// zero, so that a reader that goes past the length reads something else than an empty text.
inline CountedString Counted(const std::string &bytes) {
    CountedString text;
    std::memset(text.text, 0xA5, sizeof text.text);
    text.length = static_cast<uint8_t>(std::min<size_t>(bytes.size(), sizeof text.text));
    std::memcpy(text.text, bytes.data(), text.length);
    return text;
}

inline std::string Bytes(const CountedString &text) {
    return std::string(text.text, text.length);
}

// The six bytes of a real, zeros past the end of `bytes`.
inline Real6 Real6Of(const std::string &bytes) {
    Real6 value{};
    std::memcpy(value.bytes, bytes.data(), std::min<size_t>(bytes.size(), sizeof value.bytes));
    return value;
}

inline bool IsZero(const Real6 &value) {
    return value.bytes[0] == 0;
}

inline bool SameBytes(const Real6 &a, const Real6 &b) {
    return std::memcmp(a.bytes, b.bytes, sizeof a.bytes) == 0;
}

} // namespace fuzz

#endif

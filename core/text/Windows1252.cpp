/*
 * Converts between Windows-1252 bytes and code points through one table searched both ways, so
 * each byte survives the round trip.
 */
#include "Windows1252.h"

namespace zolte {
namespace {

// Code points of the bytes 0x80 to 0x9F; the rest of the set is Latin-1.
constexpr char32_t kHighControls[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

} // namespace

char32_t Windows1252ToUnicode(uint8_t byte) {
    if (byte >= 0x80 && byte <= 0x9F) {
        return kHighControls[byte - 0x80];
    }
    return byte;
}

bool UnicodeToWindows1252(char32_t codePoint, uint8_t &byte) {
    // U+0080 to U+009F must not pass here: U+0080 would become 0x80, the euro's byte.
    if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF)) {
        byte = static_cast<uint8_t>(codePoint);
        return true;
    }
    // U+0153 stands at index 28, giving 0x9C.
    for (int i = 0; i < 32; ++i) {
        if (kHighControls[i] == codePoint) {
            byte = static_cast<uint8_t>(0x80 + i);
            return true;
        }
    }
    // byte keeps its former value here.
    return false;
}

} // namespace zolte

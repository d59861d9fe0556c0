#include "Windows1252LookAlike.h"

#include "Windows1252.h"

namespace zolte {
namespace {

constexpr char32_t kBoxDrawingFirst = 0x2500;

// The box-drawing block U+2500 to U+257F: lines as lines, diagonals as slashes, every corner,
// tee, crossing and arc as '+'.
constexpr char kBoxDrawing[] = "--||--||--||++++"   // 2500
                               "++++++++++++++++"   // 2510
                               "++++++++++++++++"   // 2520
                               "++++++++++++++++"   // 2530
                               "++++++++++++--||"   // 2540
                               "=|++++++++++++++"   // 2550
                               "++++++++++++++++"   // 2560
                               "+/\\X-|-|-|-|-|-|"; // 2570
static_assert(sizeof kBoxDrawing == 128 + 1);

// Letters, punctuation and spaces of other sets that Windows-1252 has a twin for.
uint8_t TextLookAlike(char32_t c) {
    switch (c) {
    case 0x0131: // dotless i
        return 'i';
    case 0x2017: // double low line
        return '_';
    // hyphens and minus
    case 0x2010:
    case 0x2011:
    case 0x2012:
    case 0x2043:
    case 0x2212:
        return '-';
    case 0x2032: // prime
        return '\'';
    case 0x2033: // double prime
        return '"';
    // fraction and division slashes
    case 0x2044:
    case 0x2215:
        return '/';
    // figure and narrow no-break spaces
    case 0x2007:
    case 0x202F:
        return 0xA0;
    default:
        if (c >= 0x2000 && c <= 0x200A) { // the typographic spaces
            return ' ';
        }
        return '?';
    }
}

} // namespace

uint8_t Windows1252OrLookAlike(char32_t codePoint) {
    uint8_t byte = 0;
    if (UnicodeToWindows1252(codePoint, byte)) {
        return byte;
    }
    if (codePoint >= kBoxDrawingFirst && codePoint - kBoxDrawingFirst < 128) {
        return static_cast<uint8_t>(kBoxDrawing[codePoint - kBoxDrawingFirst]);
    }
    return TextLookAlike(codePoint);
}

} // namespace zolte

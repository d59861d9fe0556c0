#include "Windows1252LookAlike.h"

#include "Windows1252.h"

namespace zolte {
namespace {

constexpr char32_t kBoxDrawingFirst = 0x2500;
constexpr char32_t kBoxDrawingLast = 0x257F;

bool IsHorizontalBoxLine(char32_t c) {
    switch (c) {
    case 0x2500:
    case 0x2501:
    case 0x2504:
    case 0x2505:
    case 0x2508:
    case 0x2509:
    case 0x254C:
    case 0x254D:
    case 0x2574:
    case 0x2576:
    case 0x2578:
    case 0x257A:
    case 0x257C:
    case 0x257E:
        return true;
    default:
        return false;
    }
}

bool IsVerticalBoxLine(char32_t c) {
    switch (c) {
    case 0x2502:
    case 0x2503:
    case 0x2506:
    case 0x2507:
    case 0x250A:
    case 0x250B:
    case 0x2551:
    case 0x254E:
    case 0x254F:
    case 0x2575:
    case 0x2577:
    case 0x2579:
    case 0x257B:
    case 0x257D:
    case 0x257F:
        return true;
    default:
        return false;
    }
}

// Box drawing: lines as lines, diagonals as slashes, every corner, tee and crossing as '+'.
uint8_t BoxDrawingLookAlike(char32_t c) {
    if (c == 0x2550) {
        return '=';
    }
    if (IsHorizontalBoxLine(c)) {
        return '-';
    }
    if (IsVerticalBoxLine(c)) {
        return '|';
    }
    switch (c) {
    case 0x2571:
        return '/';
    case 0x2572:
        return '\\';
    case 0x2573:
        return 'X';
    default:
        return '+';
    }
}

// Letters, punctuation and spaces of other sets that Windows-1252 has a twin for.
uint8_t TextLookAlike(char32_t c) {
    switch (c) {
    case 0x0131: // dotless i
        return 'i';
    case 0x2017: // double low line
        return '_';
    case 0x2010:
    case 0x2011:
    case 0x2012:
    case 0x2043:
    case 0x2212: // hyphens, minus
        return '-';
    case 0x2032: // prime
        return '\'';
    case 0x2033: // double prime
        return '"';
    case 0x2044:
    case 0x2215: // fraction and division slashes
        return '/';
    case 0x2007:
    case 0x202F: // figure and narrow no-break spaces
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
    if (codePoint >= kBoxDrawingFirst && codePoint <= kBoxDrawingLast) {
        return BoxDrawingLookAlike(codePoint);
    }
    return TextLookAlike(codePoint);
}

} // namespace zolte

/*
 * Folds the 256 byte values once into a table, so that folding a character later costs one array
 * read instead of a range test and a switch.
 */
#include "compiler/Fold.h"

#include <array>

namespace formix {
namespace {

constexpr uint8_t Folded(uint8_t c) {
    if (c >= 'a' && c <= 'z') {
        return static_cast<uint8_t>(c - ('a' - 'A'));
    }
    switch (c) {
    case 0xE0: // à
        return 'A';
    case 0xE7: // ç
        return 'C';
    case 0xE8: // è
    case 0xE9: // é
    case 0xEA: // ê
    case 0xEB: // ë
        return 'E';
    case 0xEE: // î
    case 0xEF: // ï
        return 'I';
    case 0xF4: // ô
    case 0xF6: // ö
        return 'O';
    case 0xF9: // ù
    case 0xFB: // û
    case 0xFC: // ü
        return 'U';
    default:
        return c;
    }
}

constexpr std::array<uint8_t, 256> FoldedTable() {
    std::array<uint8_t, 256> table{};
    for (int c = 0; c < 256; ++c) {
        table[c] = Folded(static_cast<uint8_t>(c));
    }
    return table;
}

} // namespace

// The initializer is a constant expression, so the table is filled before any dynamic initializer
// could read it.
const std::array<uint8_t, 256> kFoldedChars = FoldedTable();

} // namespace formix

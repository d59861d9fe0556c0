/*
 * Estimates what fits on the player's screen without opening a window. Statements are measured by
 * counting characters against a fixed number of columns, while theme labels are measured more
 * finely, by adding the advance of each character from a table. The two measures are independent
 * of each other.
 */
#include "StatementArea.h"

namespace zolte {
namespace {

// The advances of the characters 32 to 255 of Windows-1252 in the window's face (DejaVu Sans) at
// 13 pixels, in 64ths of a pixel.
constexpr int kAdvances[224] = {
    264, 333, 382, 697, 529, 790, 648, 228, 324, 324, 416,  697, 264, 300, 264, 280, 529, 529, 529,
    529, 529, 529, 529, 529, 529, 529, 280, 280, 697, 697,  697, 441, 832, 569, 570, 580, 640, 525,
    478, 644, 625, 245, 245, 545, 463, 717, 622, 654, 501,  654, 578, 528, 508, 608, 569, 822, 569,
    508, 569, 324, 280, 324, 697, 416, 416, 509, 528, 457,  528, 511, 292, 528, 527, 231, 231, 481,
    231, 810, 527, 509, 528, 528, 342, 433, 326, 527, 492,  680, 492, 492, 436, 529, 280, 529, 697,
    499, 529, 499, 264, 292, 431, 832, 416, 416, 416, 1116, 528, 332, 890, 499, 569, 499, 499, 264,
    264, 431, 431, 490, 416, 832, 416, 832, 433, 332, 851,  499, 436, 508, 264, 333, 529, 529, 529,
    529, 280, 416, 416, 832, 392, 509, 697, 0,   832, 416,  416, 697, 333, 333, 416, 529, 529, 264,
    416, 333, 392, 509, 806, 806, 806, 441, 569, 569, 569,  569, 569, 569, 810, 580, 525, 525, 525,
    525, 245, 245, 245, 245, 644, 622, 654, 654, 654, 654,  654, 697, 654, 608, 608, 608, 608, 508,
    503, 524, 509, 509, 509, 509, 509, 509, 816, 457, 511,  511, 511, 511, 231, 231, 231, 231, 509,
    527, 509, 509, 509, 509, 509, 697, 509, 527, 527, 527,  527, 492, 528, 492,
};
constexpr double kAdvanceUnits = 64.0;

// Counts the rows by moving start to the beginning of each next row. With 60 characters and the
// last usable blank at 50, the second row starts at 51 and the count is 2; a 60-letter word is cut
// at 52 and also gives 2.
int WrappedLineCount(const std::string &line) {
    int count = 1;
    size_t start = 0;
    while (line.size() - start > kStatementAreaColumns) {
        const size_t blank = line.rfind(' ', start + kStatementAreaColumns);
        // A blank before start belongs to an earlier row; breaking there again would move start
        // backwards and the loop would not end.
        start =
            blank != std::string::npos && blank > start ? blank + 1 : start + kStatementAreaColumns;
        ++count;
    }
    return count;
}

} // namespace

int StatementAreaLineCount(const std::vector<std::string> &lines) {
    int count = 0;
    for (const std::string &line : lines) {
        count += WrappedLineCount(line);
    }
    return count;
}

double TextWidthAt100(const std::string &text) {
    int width = 0;
    for (const char character : text) {
        // A plain char may be signed, which would make an accented letter's index negative; as
        // unsigned, byte 0xE9 is 233 and reads entry 201.
        const auto code = static_cast<unsigned char>(character);
        // A control character takes the room of a blank.
        width += kAdvances[code >= 32 ? code - 32 : 0];
    }
    // Divided once, after the whole sum: "AB" is 569 + 570 = 1139 units, about 17.8 pixels.
    return width / kAdvanceUnits;
}

bool ThemeLabelShowsWhole(const std::string &labelText) {
    return TextWidthAt100(labelText) <= kThemeLabelRoom;
}

} // namespace zolte

#include "SearchText.h"

#include <cctype>
#include <cstdint>

namespace zolte::teaching {
namespace {

// The unaccented lower-case letters of U+00C0 to U+00FF, in order; '\0' where the character
// is no letter (× and ÷) and is kept. "ß", "æ" and "þ" are written out by Unaccented.
using std::string_view_literals::operator""sv;
constexpr std::string_view kLatin1Letters = "aaaaaaaceeeeiiiidnooooo\0ouuuuyts"
                                            "aaaaaaaceeeeiiiidnooooo\0ouuuuyty"sv;

// The folded text of one code point, or empty when it has none of its own.
std::string_view Unaccented(uint32_t code) {
    switch (code) {
    case 0xC6:
    case 0xE6:
        return "ae";
    case 0xDF:
        return "ss";
    case 0xDE:
    case 0xFE:
        return "th";
    case 0x152:
    case 0x153:
        return "oe";
    case 0x178:
        return "y";
    default:
        break;
    }
    if (code >= 0xC0 && code <= 0xFF && kLatin1Letters[code - 0xC0] != '\0') {
        return kLatin1Letters.substr(code - 0xC0, 1);
    }
    return {};
}

// The length of the UTF-8 sequence that starts with this byte; 1 for a byte that starts none.
size_t SequenceLength(unsigned char lead) {
    return lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
}

} // namespace

std::string SearchFolded(std::string_view utf8) {
    std::string folded;
    folded.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        size_t length = SequenceLength(lead);
        if (i + length > utf8.size()) {
            length = 1;
        }
        if (length == 2) {
            const uint32_t code =
                ((lead & 0x1Fu) << 6) | (static_cast<unsigned char>(utf8[i + 1]) & 0x3Fu);
            if (const std::string_view plain = Unaccented(code); !plain.empty()) {
                folded += plain;
                i += length;
                continue;
            }
        }
        if (length == 1) {
            folded += static_cast<char>(std::tolower(lead));
        } else {
            folded.append(utf8.substr(i, length));
        }
        i += length;
    }
    return folded;
}

bool MatchesFilter(std::string_view text, std::string_view filter) {
    return SearchFolded(text).find(SearchFolded(filter)) != std::string::npos;
}

} // namespace zolte::teaching

#include "SpokenStatement.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace zolte {

namespace {

// A sign or unit that the voice would spell or skip, and the words it stands for.
struct SpokenUnit {
    std::string_view written;
    std::string_view singular;
    std::string_view plural;
};

// The one table of the words read for signs and units.
constexpr std::array<SpokenUnit, 7> kSpokenUnits = {{
    {"\x80", "euro", "euros"},
    {"km", "kilom\xE8tre", "kilom\xE8tres"},
    {"kg", "kilogramme", "kilogrammes"},
    {"cm", "centim\xE8tre", "centim\xE8tres"},
    {"m\xB2", "m\xE8tre carr\xE9", "m\xE8tres carr\xE9s"},
    {"min", "minute", "minutes"},
    {"h", "heure", "heures"},
}};

constexpr std::string_view kDecimalComma = "virgule";
constexpr std::string_view kZero = "z\xE9ro";

bool IsBlank(char c) {
    return static_cast<uint8_t>(c) <= ' ';
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// A letter of Windows-1252: ASCII letters, the accented letters from 0xC0 up (but the signs
// for times and divided by) and the letters among 0x80 to 0x9F (Š, Œ, Ž, š, œ, ž, Ÿ, ƒ).
bool IsLetter(char c) {
    const auto byte = static_cast<uint8_t>(c);
    if ((byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z')) {
        return true;
    }
    if (byte >= 0xC0) {
        return byte != 0xD7 && byte != 0xF7;
    }
    switch (byte) {
    case 0x83:
    case 0x8A:
    case 0x8C:
    case 0x8E:
    case 0x9A:
    case 0x9C:
    case 0x9E:
    case 0x9F:
        return true;
    default:
        return false;
    }
}

std::string_view Trimmed(std::string_view line) {
    while (!line.empty() && IsBlank(line.front())) {
        line.remove_prefix(1);
    }
    while (!line.empty() && IsBlank(line.back())) {
        line.remove_suffix(1);
    }
    return line;
}

std::string JoinedLines(const std::vector<std::string> &lines) {
    std::string text;
    for (const std::string &line : lines) {
        const std::string_view trimmed = Trimmed(line);
        if (trimmed.empty()) {
            continue;
        }
        if (!text.empty()) {
            text += ' ';
        }
        text += trimmed;
    }
    return text;
}

// Writes the text of one statement out word by word, remembering the amount last read so that
// a unit after it takes its number.
class SpokenWriter {
  public:
    explicit SpokenWriter(std::string_view text) : text_(text) {}

    std::string Write() {
        while (pos_ < text_.size()) {
            if (IsDigit(text_[pos_])) {
                WriteNumber();
            } else if (!WriteUnitAt()) {
                WriteCharacter();
            }
        }
        return spoken_;
    }

  private:
    // number: digits [ "," digits ]; the fraction's leading zeros are read one by one.
    void WriteNumber() {
        const size_t start = pos_;
        SkipDigits();
        const std::string_view whole = text_.substr(start, pos_ - start);
        spoken_ += whole;
        belowTwo_ = WholePartBelowTwo(whole);
        if (pos_ + 1 < text_.size() && text_[pos_] == ',' && IsDigit(text_[pos_ + 1])) {
            ++pos_;
            const size_t fraction = pos_;
            SkipDigits();
            WriteFraction(text_.substr(fraction, pos_ - fraction));
        }
        afterAmount_ = true;
    }

    void WriteFraction(std::string_view digits) {
        Separate();
        spoken_ += kDecimalComma;
        while (digits.size() > 1 && digits.front() == '0') {
            Separate();
            spoken_ += kZero;
            digits.remove_prefix(1);
        }
        Separate();
        spoken_ += digits;
    }

    // unit: a written form of the table standing as a word (no letter just before or after).
    bool WriteUnitAt() {
        if (pos_ > 0 && IsLetter(text_[pos_ - 1])) {
            return false;
        }
        for (const SpokenUnit &unit : kSpokenUnits) {
            if (text_.substr(pos_, unit.written.size()) != unit.written) {
                continue;
            }
            const size_t end = pos_ + unit.written.size();
            if (end < text_.size() && IsLetter(text_[end])) {
                continue;
            }
            Separate();
            spoken_ += afterAmount_ && belowTwo_ ? unit.singular : unit.plural;
            // "8h15": the minutes after the hours' word.
            if (end < text_.size() && IsDigit(text_[end])) {
                spoken_ += ' ';
            }
            pos_ = end;
            afterAmount_ = false;
            return true;
        }
        return false;
    }

    void WriteCharacter() {
        const char c = text_[pos_++];
        spoken_ += c;
        // Blanks keep an amount for the unit that follows it ("3 km").
        if (!IsBlank(c)) {
            afterAmount_ = false;
        }
    }

    void SkipDigits() {
        while (pos_ < text_.size() && IsDigit(text_[pos_])) {
            ++pos_;
        }
    }

    // A space before a word written next to what precedes it ("5km", "12,5").
    void Separate() {
        if (!spoken_.empty() && !IsBlank(spoken_.back())) {
            spoken_ += ' ';
        }
    }

    static bool WholePartBelowTwo(std::string_view digits) {
        while (digits.size() > 1 && digits.front() == '0') {
            digits.remove_prefix(1);
        }
        return digits == "0" || digits == "1";
    }

    std::string_view text_;
    size_t pos_ = 0;
    std::string spoken_;
    bool afterAmount_ = false;
    bool belowTwo_ = false;
};

} // namespace

std::string SpokenStatement(const std::vector<std::string> &lines) {
    const std::string text = JoinedLines(lines);
    return SpokenWriter(text).Write();
}

} // namespace zolte

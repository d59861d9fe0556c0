#include "SpokenStatement.h"

#include <algorithm>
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

// How a fraction is said in class: the numerator, then the denominator's word, singular after
// 0 or 1 ("un quart", "trois quarts"); another denominator is said after "sur".
struct SpokenDenominator {
    std::string_view written;
    std::string_view singular;
    std::string_view plural;
};

constexpr std::array<SpokenDenominator, 11> kSpokenDenominators = {{
    {"2", "demi", "demis"},
    {"3", "tiers", "tiers"},
    {"4", "quart", "quarts"},
    {"5", "cinqui\xE8me", "cinqui\xE8mes"},
    {"6", "sixi\xE8me", "sixi\xE8mes"},
    {"7", "septi\xE8me", "septi\xE8mes"},
    {"8", "huiti\xE8me", "huiti\xE8mes"},
    {"9", "neuvi\xE8me", "neuvi\xE8mes"},
    {"10", "dixi\xE8me", "dixi\xE8mes"},
    {"100", "centi\xE8me", "centi\xE8mes"},
    {"1000", "milli\xE8me", "milli\xE8mes"},
}};

constexpr std::string_view kOver = "sur";
constexpr size_t kThousandsGroup = 3;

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
    // number: whole [ "," digits | "/" whole ]; a decimal part's leading zeros are read one by
    // one, a fraction as it is said in class.
    void WriteNumber() {
        const size_t start = pos_;
        const std::string whole = ReadWhole();
        if (IsFractionAt(start)) {
            ++pos_;
            WriteFractionOf(whole, ReadWhole());
            return;
        }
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

    // whole: digits, and after one to three of them the thousands groups of a blank and three
    // digits, read as one number ("100 000" is "cent mille", not "cent" then "z\xE9ro").
    std::string ReadWhole() {
        const size_t start = pos_;
        SkipDigits();
        std::string digits(text_.substr(start, pos_ - start));
        if (digits.size() <= kThousandsGroup) {
            while (IsThousandsGroupAt(pos_)) {
                digits += text_.substr(pos_ + 1, kThousandsGroup);
                pos_ += 1 + kThousandsGroup;
            }
        }
        return digits;
    }

    bool IsThousandsGroupAt(size_t at) const {
        const size_t end = at + 1 + kThousandsGroup;
        if (end > text_.size() || (text_[at] != ' ' && static_cast<uint8_t>(text_[at]) != 0xA0)) {
            return false;
        }
        for (size_t i = at + 1; i < end; ++i) {
            if (!IsDigit(text_[i])) {
                return false;
            }
        }
        return end == text_.size() || !IsDigit(text_[end]);
    }

    // A fraction: the whole number read from start, directly followed by "/" and a whole number
    // without a leading zero; not a part of a date or of a longer chain ("12/05/2024").
    bool IsFractionAt(size_t start) const {
        if (pos_ + 1 >= text_.size() || text_[pos_] != '/' || !IsDigit(text_[pos_ + 1]) ||
            text_[pos_ + 1] == '0') {
            return false;
        }
        if (start >= 2 && text_[start - 1] == '/' && IsDigit(text_[start - 2])) {
            return false;
        }
        size_t end = pos_ + 1;
        while (end < text_.size() && IsDigit(text_[end])) {
            ++end;
        }
        const bool followedByNumber = end + 1 < text_.size() &&
                                      (text_[end] == '/' || text_[end] == ',') &&
                                      IsDigit(text_[end + 1]);
        return !followedByNumber;
    }

    void WriteFractionOf(const std::string &numerator, const std::string &denominator) {
        spoken_ += numerator;
        Separate();
        const bool singular = WholePartBelowTwo(numerator);
        const auto found =
            std::find_if(kSpokenDenominators.begin(), kSpokenDenominators.end(),
                         [&](const SpokenDenominator &d) { return d.written == denominator; });
        if (found != kSpokenDenominators.end()) {
            spoken_ += singular ? found->singular : found->plural;
        } else {
            spoken_ += kOver;
            spoken_ += ' ';
            spoken_ += denominator;
        }
        // A unit after a fraction takes its number from the fraction's value ("3/4 h": "heure").
        afterAmount_ = true;
        belowTwo_ = FractionBelowTwo(numerator, denominator);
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

    // Whether numerator / denominator < 2; digits too many to compare count as two or more.
    static bool FractionBelowTwo(const std::string &numerator, const std::string &denominator) {
        constexpr size_t kMaxDigits = 18;
        if (numerator.size() > kMaxDigits || denominator.size() > kMaxDigits) {
            return false;
        }
        return std::stoull(numerator) < 2 * std::stoull(denominator);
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

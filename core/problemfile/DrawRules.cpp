/*
 * Reads variable and condition lines by narrowing a string view from the left, and copies the
 * parts into strings only once the line has passed its checks. Both readers drop the mark, skip
 * blanks, cut the comment and trim what remains; a malformed line gives nothing, without a reason.
 * The comparison table serves reading and, in ComparisonText, the way back to text.
 */
#include "DrawRules.h"

#include <array>
#include <utility>

namespace zolte {
namespace {

constexpr std::string_view kVariableMark = ";=";
constexpr std::string_view kConditionMark = ";?";

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsNameCharacter(char c) {
    return IsLetter(c) || (c >= '0' && c <= '9') || c == '_';
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// The text before its comment, which begins at the first run of two blanks or more, or at a
// tab.
std::string_view BeforeComment(std::string_view text) {
    // A single blank belongs to the text: "3 + n  note" gives "3 + n". One blank at the very end
    // also stays, which is why callers trim the result.
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\t' || (text[i] == ' ' && i + 1 < text.size() && text[i + 1] == ' ')) {
            return text.substr(0, i);
        }
    }
    return text;
}

// Longest first, so that "<=" is not read as "<" followed by "=".
constexpr std::array<std::pair<std::string_view, Comparison>, 6> kComparisons{{
    {"<=", Comparison::LessOrEqual},
    {">=", Comparison::GreaterOrEqual},
    {"<>", Comparison::NotEqual},
    {"<", Comparison::Less},
    {">", Comparison::Greater},
    {"=", Comparison::Equal},
}};

} // namespace

bool IsVariableLine(std::string_view line) {
    // substr stops at the end of the line, so a line shorter than the mark simply compares
    // unequal.
    return line.substr(0, kVariableMark.size()) == kVariableMark;
}

bool IsConditionLine(std::string_view line) {
    return line.substr(0, kConditionMark.size()) == kConditionMark;
}

std::optional<DrawVariable> ReadVariableLine(std::string_view line, size_t lineNumber) {
    if (!IsVariableLine(line)) {
        return std::nullopt;
    }
    std::string_view rest = line.substr(kVariableMark.size());
    while (!rest.empty() && IsBlank(rest.front())) {
        rest.remove_prefix(1);
    }
    if (rest.empty() || !IsLetter(rest.front())) {
        return std::nullopt;
    }
    // The first character is already known to be a letter, so the scan starts at the second.
    size_t nameEnd = 1;
    while (nameEnd < rest.size() && IsNameCharacter(rest[nameEnd])) {
        ++nameEnd;
    }
    const std::string_view name = rest.substr(0, nameEnd);
    rest = rest.substr(nameEnd);
    while (!rest.empty() && IsBlank(rest.front())) {
        rest.remove_prefix(1);
    }
    if (rest.empty() || rest.front() != '=') {
        return std::nullopt;
    }
    rest.remove_prefix(1);
    // These blanks must go before the comment is cut: two of them after the "=" would otherwise
    // count as the start of a comment and leave an empty formula.
    while (!rest.empty() && IsBlank(rest.front())) {
        rest.remove_prefix(1);
    }
    const std::string_view formula = Trimmed(BeforeComment(rest));
    if (formula.empty()) {
        return std::nullopt;
    }
    return DrawVariable{std::string(name), std::string(formula), lineNumber};
}

std::optional<DrawCondition> ReadConditionLine(std::string_view line, size_t lineNumber) {
    if (!IsConditionLine(line)) {
        return std::nullopt;
    }
    std::string_view rest = line.substr(kConditionMark.size());
    // Skipped first for the same reason as in ReadVariableLine: two blanks after the mark would
    // otherwise hide the whole condition.
    while (!rest.empty() && IsBlank(rest.front())) {
        rest.remove_prefix(1);
    }
    const std::string_view condition = BeforeComment(rest);
    const size_t at = condition.find_first_of("<>=");
    if (at == std::string_view::npos) {
        return std::nullopt;
    }
    // One entry is sure to match, as "<", ">" and "=" each stand in the table alone. For "t <=
    // 80", `at` is 2 and "<=" matches first, leaving "t" and "80".
    for (const auto &[text, comparison] : kComparisons) {
        if (condition.substr(at, text.size()) != text) {
            continue;
        }
        const std::string_view left = Trimmed(condition.substr(0, at));
        const std::string_view right = Trimmed(condition.substr(at + text.size()));
        // Only emptiness is checked here; whether a side is a readable formula shows when the draw
        // computes it.
        if (left.empty() || right.empty()) {
            return std::nullopt;
        }
        return DrawCondition{std::string(left), comparison, std::string(right), lineNumber};
    }
    return std::nullopt;
}

std::string_view ComparisonText(Comparison comparison) {
    // The view returned points at a string literal, so it stays valid after the call. A value
    // outside the table gives an empty view.
    for (const auto &[text, each] : kComparisons) {
        if (each == comparison) {
            return text;
        }
    }
    return {};
}

} // namespace zolte

/*
 * Judges a line by its shape alone: its word count, its last visible character and its digits, not
 * the meaning of its words.
 */
#include "ForgottenAnswer.h"

#include <algorithm>

namespace zolte::teaching {
namespace {

// "Several": an answer of two words ("12 billes", "7,50 F") is common; three make a phrase.
constexpr size_t kSentenceWords = 3;

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

// Compares ranges rather than calling std::isdigit, which is undefined for the negative values
// that accented bytes take where char is signed.
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

size_t WordCount(const std::string &text) {
    size_t words = 0;
    bool inWord = false;
    for (const char c : text) {
        if (IsBlank(c)) {
            inWord = false;
        } else if (!inWord) {
            inWord = true;
            ++words;
        }
    }
    return words;
}

char LastVisible(const std::string &text) {
    const size_t last = text.find_last_not_of(" \t");
    return last == std::string::npos ? '\0' : text[last];
}

bool HasDigit(const std::string &text) {
    return std::any_of(text.begin(), text.end(), IsDigit);
}

} // namespace

bool LooksLikeForgottenAnswer(const std::string &answer,
                              const std::vector<std::string> &statement) {
    if (WordCount(answer) < kSentenceWords) {
        return false;
    }
    const char last = LastVisible(answer);
    if (last == '.' || last == '?') {
        return true;
    }
    // "Elle mange des pommes" has no digit, so it is flagged once some statement line has one;
    // with an empty statement any_of gives false.
    return !HasDigit(answer) && std::any_of(statement.begin(), statement.end(), HasDigit);
}

} // namespace zolte::teaching

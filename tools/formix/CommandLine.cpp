/*
 * Turns the words of the command line into an Options value in one pass from left to right. A word
 * either becomes a line to answer or sets an option, and the first refused word ends the pass with
 * a message in error, the other fields being filled only up to there. ParseCommandLine and
 * TakeDecimals share the loop's index, since --decimales may use up the word after it.
 */
#include "CommandLine.h"

namespace {

constexpr const char *kDecimalsOption = "--decimales";

// A count of decimals: digits only, 0 to 255.
bool ParseDecimals(const std::string &text, uint8_t &decimals) {
    // At most three digits, so value stays under 1000 and cannot overflow; "0008" is refused for
    // its length.
    if (text.empty() || text.size() > 3 ||
        text.find_first_not_of("0123456789") != std::string::npos) {
        return false;
    }
    int value = 0;
    for (const char digit : text) {
        value = value * 10 + (digit - '0');
    }
    if (value > 255) {
        return false;
    }
    decimals = static_cast<uint8_t>(value);
    return true;
}

// The value of --decimales, given as "--decimales=N" or as the next word.
bool TakeDecimals(const std::vector<std::string> &arguments, std::size_t &at, Options &options) {
    const std::string &word = arguments[at];
    const std::string prefix = std::string(kDecimalsOption) + "=";
    std::string value;
    if (word.rfind(prefix, 0) == 0) {
        value = word.substr(prefix.size());
    } else if (at + 1 < arguments.size()) {
        // Moves the caller's index too, so that in "--decimales 3" the 3 is not read again as a
        // line; with no word left, value stays empty and ParseDecimals refuses it.
        value = arguments[++at];
    }
    return ParseDecimals(value, options.decimals);
}

bool IsDecimalsOption(const std::string &word) {
    return word == kDecimalsOption || word.rfind(std::string(kDecimalsOption) + "=", 0) == 0;
}

} // namespace

Options ParseCommandLine(const std::vector<std::string> &arguments) {
    Options options;
    bool optionsEnded = false;
    for (std::size_t at = 0; at < arguments.size(); ++at) {
        const std::string &word = arguments[at];
        if (optionsEnded || (word.rfind("--", 0) != 0 && word != "-h")) {
            options.lines.push_back(word);
        } else if (word == "--") {
            optionsEnded = true;
        } else if (word == "--help" || word == "-h") {
            options.help = true;
        } else if (word == "--radians") {
            options.radians = true;
        } else if (IsDecimalsOption(word)) {
            if (!TakeDecimals(arguments, at, options)) {
                options.error = "--decimales attend un nombre entier de 0 à 255.";
                return options;
            }
        } else {
            options.error = "option inconnue : " + word;
            return options;
        }
    }
    return options;
}

/*
 * Rewrites a journal's date by cutting it at fixed positions, with no conversion between time
 * zones.
 */
#include "ShortDate.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace zolte::teaching {
namespace {

// "AAAA-MM-JJ" then 'T' or ' ' then "HH:MM".
bool HasDateAndMinute(const std::string &text) {
    // Here 'd' stands for a digit and 'T' for either separator. Only the form is checked, not
    // whether the month or hour exists.
    constexpr std::string_view kShape = "dddd-dd-ddTdd:dd";
    if (text.size() < kShape.size()) {
        return false;
    }
    for (size_t i = 0; i < kShape.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        const bool fits = kShape[i] == 'd'   ? std::isdigit(c) != 0
                          : kShape[i] == 'T' ? c == 'T' || c == ' '
                                             : c == static_cast<unsigned char>(kShape[i]);
        if (!fits) {
            return false;
        }
    }
    return true;
}

} // namespace

std::string ShortDate(const std::string &dateTime) {
    // The first 16 characters end with the minutes; a shorter text is kept whole.
    std::string shown = dateTime.substr(0, 16);
    std::replace(shown.begin(), shown.end(), 'T', ' ');
    return shown;
}

std::string FrenchDate(const std::string &dateTime) {
    if (!HasDateAndMinute(dateTime)) {
        return ShortDate(dateTime);
    }
    // From "2024-06-01T14:05:09+02:00" the pieces are "01", "06", "2024" and "14:05".
    return dateTime.substr(8, 2) + '/' + dateTime.substr(5, 2) + '/' + dateTime.substr(0, 4) + ' ' +
           dateTime.substr(11, 5);
}

} // namespace zolte::teaching

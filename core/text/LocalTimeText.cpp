/*
 * Writes a moment as local time with its UTC offset, and checks that a text has this shape. The
 * check goes by length, digits and fixed signs alone, so "2024-99-99T99:99:99Z" passes although it
 * is no real date.
 */
#include "LocalTimeText.h"

#include <cstdio>
#include <ctime>

namespace zolte {
namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Whether text matches the pattern, where 'd' stands for a digit and any other character for
// itself.
bool Matches(std::string_view text, std::string_view pattern) {
    if (text.size() != pattern.size()) {
        return false;
    }
    for (size_t i = 0; i < text.size(); ++i) {
        if (pattern[i] == 'd' ? !IsDigit(text[i]) : text[i] != pattern[i]) {
            return false;
        }
    }
    return true;
}

} // namespace

std::string LocalTimeText(std::chrono::system_clock::time_point moment) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(moment);
    std::tm local{};
    localtime_r(&seconds, &local);
    // tm_gmtoff counts seconds east of UTC. The sign is printed apart from the absolute value:
    // -1800 s is -30 minutes, and -30 / 60 is 0, which would lose the minus of "-00:30".
    const long offsetMinutes = local.tm_gmtoff / 60;
    const long absolute = offsetMinutes < 0 ? -offsetMinutes : offsetMinutes;
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d%c%02ld:%02ld",
                  local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                  local.tm_min, local.tm_sec, offsetMinutes < 0 ? '-' : '+', absolute / 60,
                  absolute % 60);
    return text;
}

bool IsLocalTimeText(std::string_view text) {
    // 19 characters of date and time and at least the "Z"; this also keeps substr(19) within the
    // text.
    if (text.size() < 20) {
        return false;
    }
    const std::string_view moment = text.substr(0, 19);
    const std::string_view offset = text.substr(19);
    return Matches(moment, "dddd-dd-ddTdd:dd:dd") &&
           (offset == "Z" || Matches(offset, "+dd:dd") || Matches(offset, "-dd:dd"));
}

} // namespace zolte

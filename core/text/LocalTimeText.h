// A moment written as ISO 8601 local time with its offset from UTC, such as
// "2024-06-01T14:05:09+02:00", in the time zone of the process.
#ifndef ZOLTE_LOCALTIMETEXT_H
#define ZOLTE_LOCALTIMETEXT_H

#include <chrono>
#include <string>
#include <string_view>

namespace zolte {

std::string LocalTimeText(std::chrono::system_clock::time_point moment);

// Whether a text has that form: date, "T", time to the second, and "Z" or an offset "+hh:mm".
bool IsLocalTimeText(std::string_view text);

} // namespace zolte

#endif

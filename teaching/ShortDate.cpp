#include "ShortDate.h"

#include <algorithm>

namespace zolte::teaching {

std::string ShortDate(const std::string &dateTime) {
    std::string shown = dateTime.substr(0, 16);
    std::replace(shown.begin(), shown.end(), 'T', ' ');
    return shown;
}

} // namespace zolte::teaching

/*
 * Writes the number, a blank, and the plural noun only above one.
 */
#include "CountText.h"

namespace zolte::teaching {

std::string CountText(size_t count, std::string_view singular, std::string_view plural) {
    return std::to_string(count) + ' ' + std::string(count > 1 ? plural : singular);
}

} // namespace zolte::teaching

// A count and its noun, in the singular for 0 and 1 as French has it: "1 ligne refusée",
// "2 lignes refusées".
#ifndef ZOLTE_TEACHING_COUNTTEXT_H
#define ZOLTE_TEACHING_COUNTTEXT_H

#include <cstddef>
#include <string>
#include <string_view>

namespace zolte::teaching {

std::string CountText(size_t count, std::string_view singular, std::string_view plural);

} // namespace zolte::teaching

#endif

// A journal's date ("2024-06-01T14:05:09+02:00") as the tables show it: "2024-06-01 14:05",
// which sorts in time order too.
#ifndef ZOLTE_TEACHING_SHORTDATE_H
#define ZOLTE_TEACHING_SHORTDATE_H

#include <string>

namespace zolte::teaching {

std::string ShortDate(const std::string &dateTime);

} // namespace zolte::teaching

#endif

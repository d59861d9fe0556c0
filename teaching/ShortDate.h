// A journal's date ("2024-06-01T14:05:09+02:00"), the local time of the series, to the minute:
// "2024-06-01 14:05" for the terminal and the CSV, a form that spreadsheets read as a date and
// that sorts in time order; "01/06/2024 14:05" in the window, as a French teacher writes it.
#ifndef ZOLTE_TEACHING_SHORTDATE_H
#define ZOLTE_TEACHING_SHORTDATE_H

#include <string>

namespace zolte::teaching {

std::string ShortDate(const std::string &dateTime);
// A text that is not a journal's date is shown as ShortDate shows it.
std::string FrenchDate(const std::string &dateTime);

} // namespace zolte::teaching

#endif

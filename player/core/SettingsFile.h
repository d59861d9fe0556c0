// The installation's shared settings file: a text of [sections] and key=value lines, read the
// way the installation's other programs read it.
#ifndef ZOLTE_SETTINGSFILE_H
#define ZOLTE_SETTINGSFILE_H

#include <string>

namespace zolte {

// The value of key in section of an INI text, or fallback when either is missing. Section and
// key names compare without regard to ASCII case; the value is the rest of the line after the
// first '=', without surrounding blanks and without one pair of enclosing double quotes.
std::string ProfileString(const std::string &iniText, const std::string &section,
                          const std::string &key, const std::string &fallback);

// The same, read from the file at path; a missing or unreadable file gives fallback.
std::string ReadProfileString(const std::string &path, const std::string &section,
                              const std::string &key, const std::string &fallback);

} // namespace zolte

#endif

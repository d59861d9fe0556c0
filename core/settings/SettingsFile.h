// The installation's shared settings file: a text of [sections] and key=value lines, read the
// way the installation's other programs read it.
#ifndef ZOLTE_SETTINGSFILE_H
#define ZOLTE_SETTINGSFILE_H

#include <cstddef>
#include <string>
#include <string_view>

namespace zolte {

// The value of key in section of an INI text, or fallback when either is missing. Section and
// key names compare without regard to ASCII case; the value is the rest of the line after the
// first '=', without surrounding blanks and without one pair of enclosing double quotes.
std::string ProfileString(const std::string &iniText, const std::string &section,
                          const std::string &key, const std::string &fallback);

// The text of a settings file's bytes as the editor that saved it meant it: without the UTF-8
// byte order mark that many editors write first, and UTF-16 with its byte order mark decoded
// into UTF-8. Other bytes are kept as they stand.
std::string SettingsText(std::string_view bytes);

// The most bytes read of a settings file; a larger one is no settings file and gives fallback.
inline constexpr size_t kMaxSettingsFileSize = size_t{1} << 20;

// The same, read from the file at path (its text taken with SettingsText); a missing,
// unreadable or larger file gives fallback.
std::string ReadProfileString(const std::string &path, const std::string &section,
                              const std::string &key, const std::string &fallback);

} // namespace zolte

#endif

// Why the installation's settings file cannot be read, in French, for the teacher's tools: they
// must not fall back to another data folder in silence, as the player may.
#ifndef ZOLTE_TEACHING_SETTINGSFILEPROBLEM_H
#define ZOLTE_TEACHING_SETTINGSFILEPROBLEM_H

#include <string>

// Empty when the entry at path is a regular file (or a link to one) that can be read whole,
// within the settings file's size limit, and holds text: no byte below 0x20 but tab, line
// ends and the Ctrl-Z of old editors, outside the values of its settings. Otherwise what it is
// or what went wrong: a folder, a FIFO, a device, a link to nothing, a file too large, a
// refused read, a line of bytes that are no text (the zeros that a crash leaves at the end of
// a file, for one).
std::string SettingsFileProblem(const std::string &path);

#endif

// What the player answers on the terminal without opening a window: its usage and its version,
// asked for by a lone "--help" (or "-h") or "--version".
#ifndef ZOLTE_TERMINALREQUEST_H
#define ZOLTE_TERMINALREQUEST_H

#include <string>
#include <vector>

namespace zolte {

enum class TerminalRequest { None, Usage, Version };

// The request of the parameters after the program's name: only a lone option counts, so that
// with a pupil or a problem file beside it, it stays a parameter like any other.
TerminalRequest TerminalRequestOf(const std::vector<std::string> &parameters);

// The texts printed on standard output, in UTF-8, each ending with a line break.
std::string UsageText();
std::string VersionText(const std::string &version);
// The version line of any of the installation's programs: its name, a space, the version.
std::string ProgramVersionText(const std::string &program, const std::string &version);

} // namespace zolte

#endif

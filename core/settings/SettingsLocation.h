// Where the installation's shared settings file is found: the user's configuration folder,
// then each of the system's, as the desktop's configuration lookup orders them.
#ifndef ZOLTE_SETTINGSLOCATION_H
#define ZOLTE_SETTINGSLOCATION_H

#include <functional>
#include <string>
#include <vector>

namespace zolte {

// The value of an environment variable; empty when it is unset.
using EnvironmentLookup = std::function<std::string(const std::string &name)>;

// The environment of the running process.
std::string ProcessEnvironment(const std::string &name);

// The configuration folders in lookup order: $XDG_CONFIG_HOME (by default $HOME/.config),
// then each folder of the ':'-separated $XDG_CONFIG_DIRS (by default /etc/xdg).
std::vector<std::string> ConfigurationFolders(const EnvironmentLookup &environment);

// The first entry named fileName in the configuration folders, of any kind (a folder, a FIFO,
// a link to nothing among them); empty when none holds one.
std::string FirstConfigurationEntry(const std::string &fileName,
                                    const EnvironmentLookup &environment);

// The first regular file named fileName in the configuration folders; empty when none holds one.
std::string LocateConfigurationFile(const std::string &fileName,
                                    const EnvironmentLookup &environment);

} // namespace zolte

#endif

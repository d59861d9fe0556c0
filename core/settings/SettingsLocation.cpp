/*
 * Builds the ordered list of configuration folders from environment variables and probes them for
 * a file name. Both searches walk the list from ConfigurationFolders and return the first path
 * that passes their test, or an empty string. The environment comes in as a function, so a caller
 * can pass ProcessEnvironment or a lookup of its own.
 */
#include "SettingsLocation.h"

#include <algorithm>
#include <cstdlib>
#include <sys/stat.h>

namespace zolte {
namespace {

bool IsRegularFile(const std::string &path) {
    struct stat status;
    // stat follows links, so a link to a regular file is accepted and a dangling one is not.
    return stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

std::string UserConfigurationFolder(const EnvironmentLookup &environment) {
    const std::string configHome = environment("XDG_CONFIG_HOME");
    if (!configHome.empty()) {
        return configHome;
    }
    const std::string home = environment("HOME");
    // Without HOME the result is "//.config".
    return (home.empty() ? std::string("/") : home) + "/.config";
}

} // namespace

std::string ProcessEnvironment(const std::string &name) {
    const char *value = std::getenv(name.c_str());
    // A std::string must not be built from a null pointer; an unset variable thus looks the same
    // as an empty one.
    return value == nullptr ? std::string() : std::string(value);
}

std::vector<std::string> ConfigurationFolders(const EnvironmentLookup &environment) {
    std::vector<std::string> folders{UserConfigurationFolder(environment)};
    const std::string configDirs = environment("XDG_CONFIG_DIRS");
    if (configDirs.empty()) {
        folders.emplace_back("/etc/xdg");
        return folders;
    }
    // Empty parts ("a::b", a leading or trailing ':') name no folder.
    size_t start = 0;
    while (start <= configDirs.size()) {
        // min turns npos into the text's length, so the last part ends there and the next start
        // ends the loop. "a:b" gives [0,1), then [2,3), then start 4.
        const size_t colon = std::min(configDirs.find(':', start), configDirs.size());
        if (colon > start) {
            folders.push_back(configDirs.substr(start, colon - start));
        }
        start = colon + 1;
    }
    return folders;
}

std::string FirstConfigurationEntry(const std::string &fileName,
                                    const EnvironmentLookup &environment) {
    for (const std::string &folder : ConfigurationFolders(environment)) {
        const std::string path = folder + '/' + fileName;
        struct stat status;
        // lstat does not follow links, so a dangling link counts as an entry too.
        if (lstat(path.c_str(), &status) == 0) {
            return path;
        }
    }
    return {};
}

std::string LocateConfigurationFile(const std::string &fileName,
                                    const EnvironmentLookup &environment) {
    for (const std::string &folder : ConfigurationFolders(environment)) {
        const std::string path = folder + '/' + fileName;
        if (IsRegularFile(path)) {
            return path;
        }
    }
    return {};
}

} // namespace zolte

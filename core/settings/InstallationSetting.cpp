#include "InstallationSetting.h"

#include "ControlCharacter.h"
#include "SettingsFile.h"
#include "Startup.h"
#include "Utf8Text.h"

namespace zolte {
namespace {

// The bytes of the value's first control character: a C0 byte, DEL, or C1 written in UTF-8;
// empty when it holds none.
std::string FirstControlCharacter(std::string_view value) {
    size_t length = 1;
    for (size_t pos = 0; pos < value.size(); pos += length) {
        char32_t codePoint = 0;
        if (!DecodeUtf8At(value, pos, codePoint, length)) {
            // A byte of another encoding: the system takes it as it stands.
            length = 1;
            continue;
        }
        if (IsControlCodePoint(codePoint)) {
            return std::string(value.substr(pos, length));
        }
    }
    return {};
}

} // namespace

InstallationSetting ReadInstallationSetting(const EnvironmentLookup &environment) {
    InstallationSetting setting;
    setting.settingsFile = LocateConfigurationFile(kSettingsFileName, environment);
    if (setting.settingsFile.empty()) {
        return setting;
    }
    const std::string value =
        ReadProfileString(setting.settingsFile, kSettingsSection, kSettingsKey, {});
    setting.refusedCharacter = FirstControlCharacter(value);
    if (!setting.Refused()) {
        setting.folder = value;
    }
    return setting;
}

} // namespace zolte

// The installation folder read from selmanto.ini as editors save it (with a UTF-8 byte order
// mark, in UTF-16) and with values that hold control characters, which count as missing.
#include "InstallationSetting.h"
#include "TempFolder.h"
#include "Utf16Bytes.h"

#include <gtest/gtest.h>

namespace zolte::test {
namespace {

struct SettingCase {
    std::string name;
    std::string bytes;
    std::string folder;
    std::string refusedCharacter;
};

void PrintTo(const SettingCase &row, std::ostream *out) {
    *out << row.name;
}

const SettingCase kSettingCases[] = {
    {"Plain", "[Installation]\nDossier=/srv/ecole\n", "/srv/ecole", ""},
    {"Utf8ByteOrderMark",
     "\xEF\xBB\xBF[Installation]\r\nDossier=/srv/\xC3\xA9"
     "cole\r\n",
     "/srv/\xC3\xA9"
     "cole",
     ""},
    {"Utf16LittleEndian", Utf16(u"[Installation]\r\nDossier=/srv/\u00E9cole\r\n", true),
     "/srv/\xC3\xA9"
     "cole",
     ""},
    {"Utf16BigEndian", Utf16(u"[Installation]\r\nDossier=/srv/ecole\r\n", false), "/srv/ecole", ""},
    {"NulInValue", std::string("[Installation]\nDossier=/srv/ec\0ole\n", 35), "",
     std::string(1, '\0')},
    {"TabInValue", "[Installation]\nDossier=/srv/ec\tole\n", "", "\t"},
    {"EscapeInValue", "[Installation]\nDossier=/srv/\x1B[2Jecole\n", "", "\x1B"},
    {"C1ControlInValue",
     "[Installation]\nDossier=/srv/\xC2\x85"
     "ecole\n",
     "", "\xC2\x85"},
    // Blanks around the value are no part of it, a tab among them.
    {"TabAroundValue", "[Installation]\nDossier=\t/srv/ecole\t\n", "/srv/ecole", ""},
};

class InstallationSettingTest : public testing::TestWithParam<SettingCase> {};

TEST_P(InstallationSettingTest, ReadsValueAsWritten) {
    const SettingCase &row = GetParam();
    const TempFolder folder;
    const std::string file = folder.Write("config/selmanto.ini", row.bytes);
    const std::string configHome = folder.Path() + "config";

    const InstallationSetting setting = ReadInstallationSetting([&](const std::string &name) {
        return name == "XDG_CONFIG_HOME" ? configHome : std::string();
    });

    EXPECT_EQ(setting.settingsFile, file);
    EXPECT_EQ(setting.folder, row.folder);
    EXPECT_EQ(setting.refusedCharacter, row.refusedCharacter);
}

INSTANTIATE_TEST_SUITE_P(Files, InstallationSettingTest, testing::ValuesIn(kSettingCases),
                         [](const auto &paramInfo) { return paramInfo.param.name; });

} // namespace
} // namespace zolte::test

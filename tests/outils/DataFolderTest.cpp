// The data folder: selmanto.ini looked up as the player's window looks it up, then its
// installation folder, the program's folder or the folder given on the command line.
#include "OutilsTestSupport.h"
#include "ScopedEnvironment.h"
#include "SettingsLocation.h"

#include <QStandardPaths>
#include <QString>

#include <optional>

namespace outils::test {
namespace {

// Environment values and file places are relative to the temporary folder, written {T}.
struct LookupCase {
    std::string name;
    Environment environment;             // unset when missing
    std::vector<std::string> filesAt;    // folders that hold a selmanto.ini file
    std::vector<std::string> foldersAt;  // folders where selmanto.ini is a folder
    std::optional<std::string> expected; // none: only the same answer as the window's
};

// Googletest finds this through argument-dependent lookup, so it must stay in the namespace of
// LookupCase. A failing row is then shown by its name instead of as raw bytes.
void PrintTo(const LookupCase &row, std::ostream *out) {
    *out << row.name;
}

// The rows set the order of the search: the user's folder, then the parts of XDG_CONFIG_DIRS from
// left to right. In EmptyPartsNameNoFolder, ":{T}/sys1::" splits into three empty parts and
// {T}/sys1, and only the last may give a file. NoneFound expects an empty answer.
// SystemDefaultWhenUnset expects nothing fixed, because the search then goes on to the machine's
// own system folders, whose content the test does not control.
const LookupCase kLookupCases[] = {
    {"UserFolderFirst",
     {{"XDG_CONFIG_HOME", "{T}/user"}, {"XDG_CONFIG_DIRS", "{T}/sys1:{T}/sys2"}},
     {"user", "sys1"},
     {},
     "{T}/user/selmanto.ini"},
    {"SystemFoldersInOrder",
     {{"XDG_CONFIG_HOME", "{T}/user"}, {"XDG_CONFIG_DIRS", "{T}/sys1:{T}/sys2"}},
     {"sys2"},
     {},
     "{T}/sys2/selmanto.ini"},
    {"HomeConfigWhenUserFolderUnset",
     {{"HOME", "{T}/home"}, {"XDG_CONFIG_DIRS", "{T}/sys1"}},
     {"home/.config", "sys1"},
     {},
     "{T}/home/.config/selmanto.ini"},
    {"EmptyPartsNameNoFolder",
     {{"XDG_CONFIG_HOME", "{T}/user"}, {"XDG_CONFIG_DIRS", ":{T}/sys1::"}},
     {"sys1"},
     {},
     "{T}/sys1/selmanto.ini"},
    {"FolderOfThatNameSkipped",
     {{"XDG_CONFIG_HOME", "{T}/user"}, {"XDG_CONFIG_DIRS", "{T}/sys1"}},
     {"sys1"},
     {"user"},
     "{T}/sys1/selmanto.ini"},
    {"NoneFound", {{"XDG_CONFIG_HOME", "{T}/user"}, {"XDG_CONFIG_DIRS", "{T}/sys1"}}, {}, {}, ""},
    {"SystemDefaultWhenUnset", {{"XDG_CONFIG_HOME", "{T}/user"}}, {}, {}, std::nullopt},
};

class SettingsLookupTest : public testing::TestWithParam<LookupCase> {};

// Runs two lookups on the same files and variables, the tool's with a map and Qt's with the
// process environment, and requires the same answer from both.
TEST_P(SettingsLookupTest, FindsWhatTheWindowFinds) {
    const LookupCase &row = GetParam();
    const TempFolder temp;
    // Path() ends with a slash, which is dropped here because the rows write their own after {T}:
    // "{T}/user" becomes "/tmp/x/user" and not "/tmp/x//user". The comparison of paths is made on
    // text, so a doubled slash would fail it.
    const std::string t = temp.Path().substr(0, temp.Path().size() - 1);
    for (const std::string &folder : row.filesAt) {
        temp.Write(folder + "/selmanto.ini", "[Installation]\n");
    }
    // create_directories makes selmanto.ini itself a folder, so a lookup that tests only whether
    // the name exists would stop here instead of going on to the next place.
    for (const std::string &folder : row.foldersAt) {
        std::filesystem::create_directories(temp.Path() + folder + "/selmanto.ini");
    }
    Environment environment;
    for (const auto &[name, value] : row.environment) {
        environment[name] = Replaced(value, "{T}", t);
    }
    // The callback answers from the row's map alone and gives an empty string for a variable that
    // is missing, so this lookup sees no difference between unset and empty.
    const std::string found =
        zolte::LocateConfigurationFile("selmanto.ini", [&](const std::string &name) {
            const auto value = environment.find(name);
            return value == environment.end() ? std::string() : value->second;
        });

    // Qt takes no callback: it reads the variables of this process, so the row's environment has
    // to be copied there before locate is called.
    zolte::test::ScopedEnvironment processEnvironment;
    // A variable that the row leaves out is unset, not skipped. Otherwise the HOME or XDG folders
    // of whoever runs the tests would reach Qt's lookup but not the tool's, and the two answers
    // could differ.
    for (const char *name : {"HOME", "XDG_CONFIG_HOME", "XDG_CONFIG_DIRS"}) {
        const auto value = environment.find(name);
        if (value == environment.end()) {
            processEnvironment.Unset(name);
        } else {
            processEnvironment.Set(name, value->second);
        }
    }
    // locate gives an empty QString when it finds no file, which matches the empty string expected
    // of the tool in NoneFound.
    const QString window =
        QStandardPaths::locate(QStandardPaths::GenericConfigLocation, "selmanto.ini");
    EXPECT_EQ(found, window.toStdString());
    // This asks whether the row has an expectation, not whether it is empty: an expected "" is
    // still compared.
    if (row.expected) {
        EXPECT_EQ(found, Replaced(*row.expected, "{T}", t));
    }
}

// The row's name becomes the end of the test's name, so names must be unique within the table and
// hold only ASCII letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Environments, SettingsLookupTest, testing::ValuesIn(kLookupCases),
                         [](const auto &paramInfo) { return paramInfo.param.name; });

struct FolderCase {
    std::string name;
    std::string settings;           // the text of {T}/user/selmanto.ini; none when empty
    std::vector<std::string> extra; // more arguments
    // {T} is replaced here too. An empty path leaves the tool without a program folder to fall
    // back on, as in NothingToGoBy.
    std::string programPath;
    int status;
    std::string firstLine; // of standard output, or of standard error when it failed
};

void PrintTo(const FolderCase &row, std::ostream *out) {
    *out << row.name;
}

// The rows show which source wins: --dossier over the settings, and the settings over the
// program's folder. A Dossier of {T}/ecole leads to {T}/ecole/Exer6/, while the option's folder is
// used without adding Exer6. The option gives {T}/classe/ whether or not it was typed with the
// final slash. A Dossier key under another section counts as missing.
const FolderCase kFolderCases[] = {
    {"InstallationFolderOfTheSettings",
     "[Installation]\r\nDossier={T}/ecole\r\n",
     {},
     "{T}/bin/zolte-outils",
     0,
     "Dossier des élèves : {T}/ecole/Exer6/ (Dossier de [Installation] dans "
     "{T}/user/selmanto.ini)"},
    {"ProgramFolderWithoutSettings",
     "",
     {},
     "{T}/bin/zolte-outils",
     0,
     "Dossier des élèves : {T}/bin/ (dossier du programme : aucun fichier selmanto.ini trouvé "
     "dans {T}/user, {T}/none)"},
    {"ProgramFolderWhenTheKeyIsMissing",
     "[Autre]\nDossier=/ailleurs\n",
     {},
     "{T}/bin/zolte-outils",
     0,
     "Dossier des élèves : {T}/bin/ (dossier du programme : {T}/user/selmanto.ini ne donne pas "
     "de valeur Dossier utilisable dans [Installation])"},
    {"OptionBeforeTheSettings",
     "[Installation]\nDossier={T}/ecole\n",
     {"--dossier", "{T}/classe"},
     "{T}/bin/zolte-outils",
     0,
     "Dossier des élèves : {T}/classe/ (option --dossier)"},
    {"OptionWithEqualsSign",
     "",
     {"--dossier={T}/classe/"},
     "",
     0,
     "Dossier des élèves : {T}/classe/ (option --dossier)"},
    {"NothingToGoBy",
     "",
     {},
     "",
     1,
     "zolte-outils : le dossier des élèves est introuvable ; donnez-le avec --dossier DOSSIER"},
};

class DataFolderTest : public testing::TestWithParam<FolderCase> {};

// Runs the command "eleves" and checks only the first line of its output, where the tool names the
// folder and the reason for choosing it.
TEST_P(DataFolderTest, SaysWhichFolderItUses) {
    const FolderCase &row = GetParam();
    const TempFolder temp;
    const std::string t = temp.Path().substr(0, temp.Path().size() - 1);
    // With empty settings no file is written at all. That is a different case from a file without
    // the key, and the tool explains the two with different words.
    if (!row.settings.empty()) {
        temp.Write("user/selmanto.ini", Replaced(row.settings, "{T}", t));
    }
    // The folders are made for each row, whichever one it leads to, so that a wrong choice shows
    // up as a wrong first line and not as a missing folder.
    for (const char *folder : {"ecole/Exer6", "bin", "classe"}) {
        std::filesystem::create_directories(temp.Path() + folder);
    }
    std::vector<std::string> arguments{"eleves"};
    for (const std::string &word : row.extra) {
        arguments.push_back(Replaced(word, "{T}", t));
    }
    // {T}/none is never created. Naming it keeps the search away from the machine's own system
    // folders and gives a known text for the list of places searched in
    // ProgramFolderWithoutSettings.
    const ToolRun run =
        RunTool(arguments, {{"XDG_CONFIG_HOME", t + "/user"}, {"XDG_CONFIG_DIRS", t + "/none"}},
                Replaced(row.programPath, "{T}", t));
    EXPECT_EQ(run.status, row.status) << run.err;
    const std::vector<std::string> lines = Lines(row.status == 0 ? run.out : run.err);
    // Must be an ASSERT: front() on an empty vector is undefined, so the test has to stop here
    // when there is no output.
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), Replaced(row.firstLine, "{T}", t));
}

INSTANTIATE_TEST_SUITE_P(Choices, DataFolderTest, testing::ValuesIn(kFolderCases),
                         [](const auto &paramInfo) { return paramInfo.param.name; });

// A value with a control character counts as missing, as the player takes it, and the tool says
// so with the file and the key, the character escaped.
TEST(RefusedDossierTest, IsReportedAndTheProgramFolderUsed) {
    // The length 16 is given because a literal without it would end at the NUL: 9 characters of
    // "{T}/ecole", the NUL itself, and 6 of "/autre". Change it together with the text.
    const struct {
        const char *name;
        std::string value;
        std::string shown;
    } rows[] = {{"Nul", std::string("{T}/ecole\0/autre", 16), "\\x00"},
                {"Tab", "{T}/ec\tole", "\\x09"}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        const TempFolder temp;
        const std::string t = temp.Path().substr(0, temp.Path().size() - 1);
        temp.Write("user/selmanto.ini",
                   "[Installation]\nDossier=" + Replaced(row.value, "{T}", t) + "\n");
        std::filesystem::create_directories(temp.Path() + "bin");
        const ToolRun run =
            RunTool({"eleves"}, {{"XDG_CONFIG_HOME", t + "/user"}}, t + "/bin/zolte-outils");
        EXPECT_EQ(run.status, 0) << run.err;
        // The whole of standard error is compared, so the refusal must be reported exactly once
        // and with nothing else. The status stays 0, since the tool goes on with the program's
        // folder.
        EXPECT_EQ(run.err, "zolte-outils : " + t +
                               "/user/selmanto.ini : la valeur de Dossier dans [Installation] "
                               "contient un caractère de contrôle (" +
                               row.shown + ") ; elle est ignorée, comme ZOLTE l'ignore\n");
        EXPECT_EQ(Lines(run.out).front(),
                  "Dossier des élèves : " + t + "/bin/ (dossier du programme : " + t +
                      "/user/selmanto.ini ne donne pas de valeur Dossier utilisable dans "
                      "[Installation])");
    }
}

} // namespace
} // namespace outils::test

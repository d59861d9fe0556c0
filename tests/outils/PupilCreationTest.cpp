// eleve creer and eleve importer: score files that the player reads back and identifies, the
// refusals that leave the folder as it was, and a class imported from a spreadsheet's CSV.
#include "OutilsTestSupport.h"
#include "ScoreFile.h"
#include "Startup.h"
#include "Utf16Bytes.h"

namespace outils::test {
namespace {

using zolte::test::Utf16;

// Reads the header back with the player's own reader, so the tests check what the player would see
// and not just the bytes written. A failed read is recorded as a failure but does not stop the
// test, and the caller then gets whatever the header holds.
zolte::PupilHeader HeaderOf(const std::string &folder, const std::string &id) {
    zolte::PupilHeader header;
    const zolte::IoResult read = zolte::ScoreFiles(folder, "zolte").ReadPupilHeader(id, header);
    EXPECT_TRUE(read.ok) << read.message;
    return header;
}

// Argument-dependent lookup searches zolte, the namespace of PupilHeader, and not this one, so
// EXPECT_EQ on two headers would not find this operator. That is why the tests write EXPECT_TRUE(a
// == b).
bool operator==(const zolte::PupilHeader &a, const zolte::PupilHeader &b) {
    return a.name1 == b.name1 && a.name2 == b.name2 && a.extra == b.extra;
}

// One successful "eleve creer": the names as typed in UTF-8, and the header that must come back
// with one byte for each character.
struct CreateCase {
    std::string name;
    std::vector<std::string> names; // one or two
    zolte::PupilHeader stored;      // Windows-1252
    std::string note;               // a line of standard output about a cut name, or empty
};

void PrintTo(const CreateCase &row, std::ostream *out) {
    *out << row.name;
}

// The header keeps 20 characters of a name. "Marie-Élisabeth-Éléonore" is cut after "Marie-" (6),
// "Élisabeth" (9), "-" (1) and "Éléo" (4). The count is in characters and not in UTF-8 bytes,
// where the three accented letters kept would take two each. In Windows-1252 É is \xC9 and é is
// \xE9.
const CreateCase kCreateCases[] = {
    {"TwoNames", {"Marie", "Dupont"}, {"Marie", "Dupont", ""}, ""},
    {"OneName", {"Marie"}, {"Marie", "", ""}, ""},
    {"AccentsInWindows1252",
     {"Hélène", "Lefèvre-Œuvray"},
     {"H\xE9l\xE8ne",
      "Lef\xE8vre-\x8C"
      "uvray",
      ""},
     ""},
    {"NameCutAt20Characters",
     {"Marie-Élisabeth-Éléonore", "Dupont"},
     {"Marie-\xC9lisabeth-\xC9l\xE9o", "Dupont", ""},
     "Remarque : le nom « Marie-Élisabeth-Éléonore » est coupé à 20 caractères : "
     "« Marie-Élisabeth-Éléo »"},
};

class CreatePupilTest : public testing::TestWithParam<CreateCase> {};

// Creates the pupil with the tool, then checks three things in turn: the text printed, the stored
// header, and that the player's startup takes the identifier for a pupil.
TEST_P(CreatePupilTest, MakesAHeaderThatThePlayerReadsAndIdentifies) {
    const CreateCase &row = GetParam();
    const TempFolder folder;
    std::vector<std::string> arguments{"eleve", "creer", "marie"};
    arguments.insert(arguments.end(), row.names.begin(), row.names.end());
    arguments.insert(arguments.end(), {"--dossier", folder.Path()});
    const ToolRun run = RunTool(arguments);
    ASSERT_EQ(run.status, 0) << run.err;

    // The full output in its order: the folder, a remark if a name was cut, then the file created.
    // Any additional line makes the comparison fail.
    std::vector<std::string> expected{"Dossier des élèves : " + folder.Path() +
                                      " (option --dossier)"};
    if (!row.note.empty()) {
        expected.push_back(row.note);
    }
    expected.push_back("Élève créé : " + folder.Path() + "marie.sco");
    EXPECT_EQ(Lines(run.out), expected);
    // A new file is a header without records: two names of 21 bytes, each a length byte and 20
    // characters, then 11 more bytes, which makes 53.
    EXPECT_EQ(ReadBytes(folder.Path() + "marie.sco").size(), 53u);
    EXPECT_TRUE(HeaderOf(folder.Path(), "marie") == row.stored);

    const zolte::ScoreFiles scoreFiles(folder.Path(), "zolte");
    // The player is given the single word "marie" and asks the callback whether such a pupil
    // exists. The file just created makes it choose that pupil, with exocalc.dat as the problem
    // file.
    const zolte::StartupChoice choice = zolte::ChooseStartup(
        {"marie"}, [&](const std::string &id) { return scoreFiles.PupilFileExists(id); });
    EXPECT_EQ(choice.pupilId, "marie");
    EXPECT_EQ(choice.problemFileName, "exocalc.dat");
}

INSTANTIATE_TEST_SUITE_P(Names, CreatePupilTest, testing::ValuesIn(kCreateCases),
                         [](const auto &paramInfo) { return paramInfo.param.name; });

// One refused "eleve creer". The error is the whole of standard error without its final line feed,
// which the test adds.
struct RefusalCase {
    std::string name;
    std::vector<std::string> arguments; // after "eleve creer"
    std::string error;                  // the line of standard error
};

void PrintTo(const RefusalCase &row, std::ostream *out) {
    *out << row.name;
}

// The limit of 8 is counted in UTF-8 bytes: "hélène12" has 8 characters but takes 10 bytes, since
// é and è need two each. Bytes \xC2\x9B are valid UTF-8 for a control character, while \xE9 alone
// is not valid UTF-8, so the two get different messages. When a name holds several control
// characters, as "\x1B]0;titre\x07" does, the reason names the first one.
const RefusalCase kRefusalCases[] = {
    {"EmptyIdentifier", {"", "Marie"}, "zolte-outils : élève refusé : l'identifiant est vide"},
    {"IdentifierOfNineCharacters",
     {"marie-cla", "Marie"},
     "zolte-outils : élève refusé : l'identifiant « marie-cla » dépasse 8 caractères (une "
     "lettre accentuée en compte deux)"},
    {"AccentedIdentifierOverEightBytes",
     {"hélène12", "Hélène"},
     "zolte-outils : élève refusé : l'identifiant « hélène12 » dépasse 8 caractères (une "
     "lettre accentuée en compte deux)"},
    {"Slash",
     {"a/b", "Marie"},
     "zolte-outils : élève refusé : l'identifiant « a/b » contient « / » ou « \\ »"},
    {"Backslash",
     {"a\\b", "Marie"},
     "zolte-outils : élève refusé : l'identifiant « a\\b » contient « / » ou « \\ »"},
    // ZOLTE greets the pupil by the first name: without it, nobody.
    {"EmptyFirstName",
     {"lea", ""},
     "zolte-outils : élève refusé : le nom 1 est vide : ZOLTE n'afficherait aucun nom pour cet "
     "élève"},
    {"BlankFirstName",
     {"lea", "  ", "Moreau"},
     "zolte-outils : élève refusé : le nom 1 est vide : ZOLTE n'afficherait aucun nom pour cet "
     "élève"},
    {"Blank",
     {"jean pa", "Jean"},
     "zolte-outils : élève refusé : l'identifiant « jean pa » contient une espace"},
    // Control characters and bytes that are not UTF-8 are shown escaped, never raw.
    {"Tab",
     {"jean\tp", "Jean"},
     "zolte-outils : élève refusé : l'identifiant « jean\\x09p » contient un caractère de "
     "contrôle : \\x09"},
    {"LineFeed",
     {"jean\np", "Jean"},
     "zolte-outils : élève refusé : l'identifiant « jean\\x0Ap » contient un caractère de "
     "contrôle : \\x0A"},
    {"EscapeSequence",
     {"a\x1B[2J", "Jean"},
     "zolte-outils : élève refusé : l'identifiant « a\\x1B[2J » contient un caractère de "
     "contrôle : \\x1B"},
    {"Delete",
     {"jean\x7F", "Jean"},
     "zolte-outils : élève refusé : l'identifiant « jean\\x7F » contient un caractère de "
     "contrôle : \\x7F"},
    {"C1ControlInUtf8",
     {"jean\xC2\x9B", "Jean"},
     "zolte-outils : élève refusé : l'identifiant « jean\\xC2\\x9B » contient un caractère de "
     "contrôle : \\xC2\\x9B"},
    {"IdentifierNotUtf8",
     {"jean\xE9", "Jean"},
     "zolte-outils : élève refusé : l'identifiant « jean\\xE9 » n'est pas un texte UTF-8 "
     "valide : \\xE9"},
    {"ParentFolder",
     {"..", "Marie"},
     "zolte-outils : élève refusé : l'identifiant « .. » commence par « . », qui désigne un "
     "dossier ou cache un fichier"},
    {"HiddenName",
     {".marie", "Marie"},
     "zolte-outils : élève refusé : l'identifiant « .marie » commence par « . », qui désigne un "
     "dossier ou cache un fichier"},
    {"NameThatWindows1252Lacks",
     {"marie", "Marie ☺"},
     "zolte-outils : élève refusé : le nom « Marie ☺ » contient « ☺ », que Windows-1252 ne peut "
     "pas garder"},
    {"SecondNameNotUtf8",
     {"marie", "Marie", "Dupont\xFF"},
     "zolte-outils : élève refusé : le nom « Dupont\\xFF » n'est pas un texte UTF-8 valide : "
     "\\xFF"},
    {"NameWithLineFeed",
     {"marie", "Marie\nDupont"},
     "zolte-outils : élève refusé : le nom « Marie\\x0ADupont » contient un caractère de "
     "contrôle : \\x0A"},
    {"NameWithEscapeSequence",
     {"marie", "\x1B]0;titre\x07"},
     "zolte-outils : élève refusé : le nom « \\x1B]0;titre\\x07 » contient un caractère de "
     "contrôle : \\x1B"},
    {"NameWithDelete",
     {"marie", "Marie", "Du\x7Fpont"},
     "zolte-outils : élève refusé : le nom « Du\\x7Fpont » contient un caractère de contrôle : "
     "\\x7F"},
    {"NameWithC1Control",
     {"marie", "Marie\xC2\x85"},
     "zolte-outils : élève refusé : le nom « Marie\\xC2\\x85 » contient un caractère de "
     "contrôle : \\xC2\\x85"},
};

class RefusePupilTest : public testing::TestWithParam<RefusalCase> {};

// A refusal must come before anything is written, so the folder has to be as empty afterwards as
// it was before.
TEST_P(RefusePupilTest, CreatesNothing) {
    const RefusalCase &row = GetParam();
    const TempFolder folder;
    // Words after "--" are taken as they are and not as options, so --dossier and its folder have
    // to come before it.
    std::vector<std::string> arguments{"eleve", "creer", "--dossier", folder.Path(), "--"};
    arguments.insert(arguments.end(), row.arguments.begin(), row.arguments.end());
    const ToolRun run = RunTool(arguments);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, row.error + "\n");
    EXPECT_TRUE(SortedNames(folder.Path()).empty());
}

INSTANTIATE_TEST_SUITE_P(Identifiers, RefusePupilTest, testing::ValuesIn(kRefusalCases),
                         [](const auto &paramInfo) { return paramInfo.param.name; });

// An existing file is kept byte for byte, even though the names given differ from those it holds.
TEST(CreatePupil, ExistingFileIsLeftUntouched) {
    const TempFolder folder;
    // 6 bytes of name and 47 of filling make the 53 bytes of a header, followed by some text in
    // the place of a record. The filling is \xEE, not the zeros that usually pad a name, so a
    // header written again would show.
    const std::string bytes = std::string("\x05Marie", 6) + std::string(47, '\xEE') + "record";
    folder.Write("marie.sco", bytes);
    const ToolRun run =
        RunTool({"eleve", "creer", "marie", "Autre", "Nom", "--dossier", folder.Path()});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "zolte-outils : élève refusé : le fichier " + folder.Path() +
                           "marie.sco existe déjà ; il reste tel quel\n");
    EXPECT_EQ(ReadBytes(folder.Path() + "marie.sco"), bytes);
}

// The data folder is not created on demand. The message speaks of the folder and not of a refused
// pupil, and shows the path with the final slash that the tool adds.
TEST(CreatePupil, MissingDataFolderIsNamed) {
    const TempFolder folder;
    const ToolRun run =
        RunTool({"eleve", "creer", "marie", "Marie", "--dossier", folder.Path() + "absent"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err,
              "zolte-outils : le dossier des élèves " + folder.Path() + "absent/ n'existe pas\n");
}

// One CSV file and all that its import must leave: the error lines in order, the pupils created by
// identifier, the last line printed and the status.
struct ImportCase {
    std::string name;
    std::string csv;
    std::vector<std::string> errors;                   // standard error, F for the file
    std::map<std::string, zolte::PupilHeader> created; // Windows-1252 names
    std::string summary;
    int status;
};

void PrintTo(const ImportCase &row, std::ostream *out) {
    *out << row.name;
}

const ImportCase kImportCases[] = {
    {"Utf8WithSemicolonsAndATitleLine",
     "\xEF\xBB\xBFidentifiant;nom1;nom2\r\n"
     "marie;Marie;Dupont\r\n"
     "\r\n"
     "helene ; Hélène ; Lefèvre\r\n"
     "jean paul;Jean;Martin\r\n"
     "lucas;Lucas\r\n"
     "zoe;Zoé ☺;Bernard\r\n"
     "seul\r\n"
     "marie;Marie;Doublon\r\n",
     {"F:5 : ligne refusée : l'identifiant « jean paul » dépasse 8 caractères (une lettre "
      "accentuée en compte deux)",
      "F:7 : ligne refusée : le nom « Zoé ☺ » contient « ☺ », que Windows-1252 ne peut pas "
      "garder",
      "F:8 : ligne refusée : la ligne doit avoir 2 ou 3 champs : identifiant;nom1;nom2",
      "F:9 : ligne refusée : l'identifiant « marie » est répété : la ligne 2 le donne déjà"},
     {{"marie", {"Marie", "Dupont", ""}},
      {"helene", {"H\xE9l\xE8ne", "Lef\xE8vre", ""}},
      {"lucas", {"Lucas", "", ""}}},
     "3 élèves créés, 4 lignes refusées.",
     1},
    {"LineWithoutFirstName",
     "marie;Marie;Dupont\n"
     "lea;;Moreau\n",
     {"F:2 : ligne refusée : le nom 1 est vide : ZOLTE n'afficherait aucun nom pour cet élève"},
     {{"marie", {"Marie", "Dupont", ""}}},
     "1 élève créé, 1 ligne refusée.",
     1},
    {"Windows1252WithCommasAndQuotes",
     "paul,Paul,\"Martin, fils\"\n"
     "chlo\xE9,Chlo\xE9,\"Du \"\"Bois\"\"\"\n"
     "bad,\"ouvert,x\n",
     {"F:3 : ligne refusée : un champ entre guillemets est mal fermé"},
     {{"paul", {"Paul", "Martin, fils", ""}}, {"chloé", {"Chlo\xE9", "Du \"Bois\"", ""}}},
     "2 élèves créés, 1 ligne refusée.",
     1},
    {"Utf16LittleEndianFromASpreadsheet",
     Utf16(u"identifiant\tnom1\tnom2\r\nl\u00E9a\tL\u00E9a\tMoreau\r\nzo\u00E9\tZo\u00E9 "
           u"\u263A\tRoy\r\n",
           true),
     {"F:3 : ligne refusée : le nom « Zoé ☺ » contient « ☺ », que Windows-1252 ne peut pas "
      "garder"},
     {{"léa",
       {"L\xE9"
        "a",
        "Moreau", ""}}},
     "1 élève créé, 1 ligne refusée.",
     1},
    {"Utf16BigEndian",
     Utf16(u"paul;Paul;Martin\n", false),
     {},
     {{"paul", {"Paul", "Martin", ""}}},
     "1 élève créé, 0 ligne refusée.",
     0},
    // A UTF-16 unit that stands alone cannot be read: the line that holds it is refused, shown
    // with the replacement character, and the others are created.
    {"Utf16WithAnUnpairedSurrogate",
     Utf16(u"paul;Paul;Martin\nluc;Luc;\xD800x\n", true),
     {"F:2 : ligne refusée : le nom « \xEF\xBF\xBDx » contient « \xEF\xBF\xBD », que "
      "Windows-1252 ne peut pas garder"},
     {{"paul", {"Paul", "Martin", ""}}},
     "1 élève créé, 1 ligne refusée.",
     1},
    // Control characters in a field are refused and shown escaped, the CSV's line breaks aside.
    {"ControlCharactersInFields",
     "a\x1B[2J;Anne;Roy\nbob;Bob\x07;Roy\nzoe;Zo\x7F;Roy\n",
     {"F:1 : ligne refusée : l'identifiant « a\\x1B[2J » contient un caractère de contrôle : "
      "\\x1B",
      "F:2 : ligne refusée : le nom « Bob\\x07 » contient un caractère de contrôle : \\x07",
      "F:3 : ligne refusée : le nom « Zo\\x7F » contient un caractère de contrôle : \\x7F"},
     {},
     "0 élève créé, 3 lignes refusées.",
     1},
    {"AllCreated",
     "a;A;Un\nb;B;Deux\n",
     {},
     {{"a", {"A", "Un", ""}}, {"b", {"B", "Deux", ""}}},
     "2 élèves créés, 0 ligne refusée.",
     0},
};

class ImportPupilsTest : public testing::TestWithParam<ImportCase> {};

// Imports the row's file and checks both sides: each bad line is reported with its number, and the
// folder holds a file for each good line and no other.
TEST_P(ImportPupilsTest, CreatesTheGoodLinesAndReportsTheOthers) {
    const ImportCase &row = GetParam();
    const TempFolder temp;
    const std::string csv = temp.Write("classe.csv", row.csv);
    // The data folder is kept apart from classe.csv, so that the list of names at the end holds
    // nothing but what the import made.
    const std::string data = temp.Path() + "Exer6/";
    std::filesystem::create_directory(data);
    const ToolRun run = RunTool({"eleve", "importer", csv, "--dossier", data});
    EXPECT_EQ(run.status, row.status);
    std::vector<std::string> errors;
    for (const std::string &line : row.errors) {
        // F is replaced together with its colon, so that "F:5 : ..." becomes "<path of
        // classe.csv>:5 : ..." and a capital F elsewhere in a message is left alone.
        errors.push_back(Replaced(Replaced(line, "{D}", data), "F:", csv + ":"));
    }
    EXPECT_EQ(Lines(run.err), errors);
    // Only the last line is compared, since the summary comes after whatever else the import
    // prints.
    EXPECT_EQ(Lines(run.out).back(), row.summary);
    std::vector<std::string> files;
    for (const auto &[id, header] : row.created) {
        files.push_back(id + ".sco");
        EXPECT_TRUE(HeaderOf(data, id) == header) << id;
    }
    // The map is ordered by identifier, but adding ".sco" can change that order: "a" comes before
    // "a-b", yet "a-b.sco" comes before "a.sco". Sorting the file names again makes them
    // comparable with SortedNames.
    std::sort(files.begin(), files.end());
    // Equality of the two lists, and not a search for each file, is what proves that a refused
    // line left nothing behind.
    EXPECT_EQ(SortedNames(data), files);
}

INSTANTIATE_TEST_SUITE_P(Classes, ImportPupilsTest, testing::ValuesIn(kImportCases),
                         [](const auto &paramInfo) { return paramInfo.param.name; });

} // namespace
} // namespace outils::test

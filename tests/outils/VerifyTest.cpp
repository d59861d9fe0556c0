// verifier: each finding on a small problem file with its line number, the summary, the exit
// statuses and the preview.
#include "OutilsTestSupport.h"
#include "StatementArea.h"
#include "Utf16Bytes.h"

#include <regex>

namespace outils::test {
namespace {

constexpr const char *kTwoExercises = "; Partages et monnaie\r\n"
                                      "#Partages\r\n"
                                      "12\r\n"
                                      "Trois amis se partagent 36 billes.\r\n"
                                      "Combien de billes chaque ami re\x87oit-il ?\r\n"
                                      "\r\n"
                                      "#Monnaie\r\n"
                                      "7,50\r\n"
                                      "Un livre co\x96te 12,50 F. Je donne 20 F.\r\n"
                                      "Combien me rend-on ?\r\n";

// The file is written as F.dat; the output names it F.
struct VerifyCase {
    // Also becomes the last part of the test's name, so it must be unique within its table and
    // made of letters and digits.
    std::string name;
    // Written to the file unchanged. A literal is split after a \x escape when the next character
    // is itself a hexadecimal digit, as in "L\xE9" "a ach": joined, the a would be read as part of
    // the escape.
    std::string bytes;
    // 0 when the file can be played, even with warnings, and 1 when it is refused.
    int status;
    std::vector<std::string> output; // every line of standard output
};

// GoogleTest finds this overload through the namespace of the type. A failure then names the row
// instead of dumping its bytes.
void PrintTo(const VerifyCase &row, std::ostream *out) {
    *out << row.name;
}

// The closing line of each row with status 1. It must be defined before the tables that copy it,
// since objects in one source file are initialized in the order of their definitions.
const std::string kRefused =
    "F : lu en page de code 850, refusé par ZOLTE (« Fichier de données absent ou non valide. »)";

// Findings on the whole file, "F:" without a number, come first, then those with a line number in
// rising order, then the summary. The points are 100 divided by the exercises played, rounded
// down: 2 give 50, 3 give 33. Plain ASCII is reported as code page 850. A UTF-8 file with one
// stray byte falls back to an eight-bit set chosen from that byte: E9 leads to Windows-1252, 8A to
// code page 850.
const VerifyCase kVerifyCases[] = {
    {"SoundFile",
     kTwoExercises,
     0,
     {"F : lu en page de code 850, 2 exercices ; une série en joue 2, à 50 points chacun"}},
    {"TextBeforeTheFirstExercise",
     "; commentaire\r\nBonjour\r\n#Partages\r\n12\r\nEnonc\x82\r\n",
     1,
     {"F:2: erreur : ligne de texte avant la première ligne « # »", kRefused}},
    {"BlankStartsAContentLine",
     " #Partages\r\n12\r\n",
     1,
     {"F:1: erreur : ligne de texte avant la première ligne « # »", kRefused}},
    {"OnlyComments",
     "' rien\r\n\r\n; encore rien\r\n",
     1,
     {"F: erreur : aucun exercice avec une réponse attendue", kRefused}},
    {"OnlyThemes",
     "#Un\r\n\r\n#Deux\r\n",
     1,
     {"F: erreur : aucun exercice avec une réponse attendue",
      "F:1: avertissement : exercice sans réponse attendue : ZOLTE le laisse de côté",
      "F:3: avertissement : exercice sans réponse attendue : ZOLTE le laisse de côté", kRefused}},
    {"ExerciseWithoutAnswer",
     "#Vide\r\n; pas de reponse\r\n#Partages\r\n12\r\nCombien ?\r\n",
     0,
     {"F:1: avertissement : exercice sans réponse attendue : ZOLTE le laisse de côté",
      "F : lu en page de code 850, 1 exercice ; une série en joue 1, à 100 points chacun"}},
    // The answer rule reads a point between digits as a decimal point.
    {"DecimalPointInTheAnswer",
     "#Monnaie\r\n\r\n7.50 F\r\nCombien ?\r\n",
     0,
     {"F : lu en page de code 850, 1 exercice ; une série en joue 1, à 100 points chacun"}},
    {"AnswerWithAPoint",
     "#Politesse\r\nM. Dupont\r\nQui est-ce ?\r\n",
     0,
     {"F:2: avertissement : la réponse attendue « M. Dupont » contient un point ; ZOLTE change en "
      "virgules les points de l'élève, la réponse entière ne peut donc pas être trouvée : "
      "écrivez « M, Dupont »",
      "F : lu en page de code 850, 1 exercice ; une série en joue 1, à 100 points chacun"}},
    {"AnswerLongerThanTheBox",
     "#Partages\r\n12 billes rouges et bleues\r\nCombien ?\r\n",
     0,
     {"F:2: avertissement : la réponse attendue « 12 billes rouges et bleues » a 26 caractères ; "
      "la case de réponse de ZOLTE en prend 20 au plus : l'élève ne pourra pas la taper en "
      "entier",
      "F : lu en page de code 850, 1 exercice ; une série en joue 1, à 100 points chacun"}},
    {"AnswerWithASignOffTheKeyboard",
     "\xEF\xBB\xBF#Pentes\r\n12 \xE2\x80\xB0\r\nQuelle pente ?\r\n",
     0,
     {"F:2: avertissement : la réponse attendue « 12 ‰ » contient « ‰ », qu'un clavier français "
      "n'a pas : l'élève ne pourra pas le taper",
      "F : lu en UTF-8, 1 exercice ; une série en joue 1, à 100 points chacun"}},
    {"LigatureInAWordAnswer",
     "\xEF\xBB\xBF#Mots\r\n\xC5\x93uf\r\nQuel mot ?\r\n",
     0,
     {"F:2: avertissement : la réponse attendue « œuf » contient « œ », qu'un clavier français "
      "n'a pas : l'élève ne pourra pas le taper",
      "F : lu en UTF-8, 1 exercice ; une série en joue 1, à 100 points chacun"}},
    {"LigatureAfterANumber",
     "\xEF\xBB\xBF#Mots\r\n6 \xC5\x93ufs\r\nCombien ?\r\n",
     0,
     {"F : lu en UTF-8, 1 exercice ; une série en joue 1, à 100 points chacun"}},
    // The French text tells the two eight-bit sets apart.
    {"Windows1252File",
     "#G\xE9om\xE9trie\r\n12\r\nL\xE9"
     "a ach\xE8te un cahier \xE0 2,35 \x80.\r\n",
     0,
     {"F : lu en Windows-1252, 1 exercice ; une série en joue 1, à 100 points chacun"}},
    {"CodePage850File",
     "#G\x82om\x82trie\r\n12\r\nL\x82"
     "a ach\x8Ate un cahier \x85 2,35 F.\r\n",
     0,
     {"F : lu en page de code 850, 1 exercice ; une série en joue 1, à 100 points chacun"}},
    {"Utf16File",
     zolte::test::Utf16(
         u"#G\u00E9om\u00E9trie\r\n12\r\nL\u00E9a ach\u00E8te \u00E0 2,35 \u20AC.\r\n", true),
     0,
     {"F : lu en UTF-16, 1 exercice ; une série en joue 1, à 100 points chacun"}},
    {"AnswerWithLeadingBlanks",
     "#Partages\r\n  12\r\nCombien ?\r\n",
     0,
     {"F:2: avertissement : la réponse attendue «   12 » commence par des blancs, que ZOLTE ôte "
      "de la réponse de l'élève",
      "F : lu en page de code 850, 1 exercice ; une série en joue 1, à 100 points chacun"}},
    {"BlankAnswer",
     "#Partages\r\n   \r\nCombien ?\r\n",
     0,
     {"F:2: avertissement : la réponse attendue est vide : aucune réponse ne peut être juste",
      "F : lu en page de code 850, 1 exercice ; une série en joue 1, à 100 points chacun"}},
    {"LongLineButNotALongComment",
     "; " + std::string(300, 'c') + "\r\n#Partages\r\n12\r\n" + std::string(300, 'x') + "\r\n",
     0,
     {"F:4: avertissement : ligne de 300 caractères : ZOLTE n'en garde que les 255 premiers",
      "F : lu en page de code 850, 1 exercice ; une série en joue 1, à 100 points chacun"}},
    {"EmptyTheme",
     "#\r\n12\r\nCombien ?\r\n",
     0,
     {"F:1: avertissement : thème vide",
      "F : lu en page de code 850, 1 exercice ; une série en joue 1, à 100 points chacun"}},
    {"NoStatement",
     "#Partages\r\n12\r\n",
     0,
     {"F:1: avertissement : exercice sans énoncé",
      "F : lu en page de code 850, 1 exercice ; une série en joue 1, à 100 points chacun"}},
    {"CodePage850BoxDrawing",
     "#Cadre\r\n12\r\n\xC9\xCD\xCD\xBB\r\n",
     0,
     {"F:3: avertissement : caractère que Windows-1252 ne peut pas afficher : « ╔ » (U+2554, "
      "montré « + »), « ═ » (U+2550, montré « = »), « ╗ » (U+2557, montré « + »)",
      "F : lu en page de code 850, 1 exercice ; une série en joue 1, à 100 points chacun"}},
    {"Utf8WithACharacterThatWindows1252Lacks",
     "\xEF\xBB\xBF#Cercle\r\n3,14\r\nL'aire vaut \xCF\x80 r\xC2\xB2.\r\n",
     0,
     {"F:3: avertissement : caractère que Windows-1252 ne peut pas afficher : « π » (U+03C0, "
      "montré « ? »)",
      "F : lu en UTF-8, 1 exercice ; une série en joue 1, à 100 points chacun"}},
    {"SameStatementTwice",
     "#Un\r\n12\r\nCombien ?\r\n#Deux\r\n13\r\nCombien ?\r\n#Trois\r\n14\r\nEt alors ?\r\n",
     0,
     {"F:4: avertissement : même énoncé que l'exercice de la ligne 1",
      "F : lu en page de code 850, 3 exercices ; une série en joue 3, à 33 points chacun"}},
    {"ElevenExercisesPlayTen",
     [] {
         // Built by a lambda called on the spot, so the row keeps its place in the table.
         std::string bytes;
         // Eleven is the first count above the ten that a series plays, so the points are 100 / 10
         // = 10 and not 100 / 11.
         for (int i = 1; i <= 11; ++i) {
             // The number in the statement keeps the eleven apart; equal statements would each
             // earn a warning. The repeated theme earns none.
             bytes +=
                 "#T\r\n" + std::to_string(i) + "\r\nCombien font " + std::to_string(i) + " ?\r\n";
         }
         return bytes;
     }(),
     0,
     {"F : lu en page de code 850, 11 exercices ; une série en joue 10, à 10 points chacun"}},
    // One stray byte in a UTF-8 file: the player reads the whole file in code page 850.
    // Its Windows-1252 "é" makes the player read the whole file in Windows-1252.
    {"Utf8WithAStrayByte",
     "#Partages\r\n12\r\nL'\xC3\xA9l\xC3\xA8ve re\xC3\xA7oit \xC3\xA0 peu pr\xE9s 12 billes.\r\n",
     0,
     {"F: avertissement : le fichier est en UTF-8, sauf des octets qui n'en sont pas à la ligne "
      "3 ; ZOLTE le lit donc en Windows-1252, et ses lettres accentuées seront fausses : "
      "corrigez ces octets",
      "F : lu en Windows-1252, 1 exercice ; une série en joue 1, à 100 points chacun"}},
    {"Utf8WithAStrayCodePage850Byte",
     "#Partages\r\n12\r\nL'\xC3\xA9l\xC3\xA8ve re\xC3\xA7oit \xC3\xA0 peu pr\x8As 12 billes.\r\n",
     0,
     {"F: avertissement : le fichier est en UTF-8, sauf des octets qui n'en sont pas à la ligne "
      "3 ; ZOLTE le lit donc en page de code 850, et ses lettres accentuées seront fausses : "
      "corrigez ces octets",
      "F:3: avertissement : caractère que Windows-1252 ne peut pas afficher : « ├ » (U+251C, "
      "montré « + »)",
      "F : lu en page de code 850, 1 exercice ; une série en joue 1, à 100 points chacun"}},
    {"TextAfterCtrlZIgnored",
     "#Partages\r\n12\r\nCombien ?\r\n\x1A"
     "Bonjour\r\n",
     0,
     {"F : lu en page de code 850, 1 exercice ; une série en joue 1, à 100 points chacun"}},
};

// Exercises whose numbers are drawn, drawn 1000 times by the check: one row for each finding.
const std::string kOneToPlay =
    "F : lu en page de code 850, 1 exercice ; une série en joue 1, à 100 points chacun";

// ;= defines a variable, ;? sets a condition on the draw, and braces hold a formula. In
// SharingProblem HASARD(6) stays below 6, so n is 3 + 0 to 5, that is 3 to 8, and q is 4 to 12.
// Their product could reach 96, but the condition keeps t at 80 or less. The ends 12 = 3 * 4 and
// 80 = 8 * 10 each come from one pair out of 54, so 1000 draws practically always meet them. These
// rows end their lines with \n alone.
const VerifyCase kDrawCases[] = {
    {"SharingProblem",
     "#Partages\n"
     ";= n = 3 + ENT(HASARD(6))        les eleves : de 3 a 8\n"
     ";= q = 4 + ENT(HASARD(9))        la part de chacun\n"
     ";= t = n*q\n"
     ";? t <= 80\n"
     "{q}\n"
     "La maitresse partage {t} images entre les {n} eleves.\n",
     0,
     {"F:2: note : n prend les valeurs de 3 à 8", "F:3: note : q prend les valeurs de 4 à 12",
      "F:4: note : t prend les valeurs de 12 à 80", kOneToPlay}},
    {"FormulaThatCannotBeRead",
     "#Essai\n;= a = b + 1\n{a}\nCombien ?\n#Fixe\n12\nCombien font 3 fois 4 ?\n",
     0,
     {"F:1: avertissement : aucun des 1000 tirages ne donne cet exercice : ZOLTE le laisse de "
      "côté",
      "F:2: avertissement : la formule « b + 1 » ne se calcule pas : Mot inconnu.",
      "F : lu en page de code 850, 1 exercice ; une série en joue 1, à 100 points chacun"}},
    {"FieldThatCannotBeRead",
     "#Essai\n;= a = 2\n{a}\nIl y a {a +} billes.\n",
     1,
     {"F: erreur : aucun exercice avec une réponse attendue",
      "F:1: avertissement : aucun des 1000 tirages ne donne cet exercice : ZOLTE le laisse de "
      "côté",
      "F:2: note : a vaut toujours 2",
      "F:4: avertissement : le champ « {a +} » ne se calcule pas : Expression attendue.",
      kRefused}},
    {"StrayBrace",
     "#Essai\n;= a = 2\n{a}\nIl y a {a} billes {dans le sac.\n",
     0,
     {"F:2: note : a vaut toujours 2",
      "F:4: avertissement : l'accolade de la colonne 19 n'ouvre aucun champ « {...} » : ZOLTE "
      "la montre telle quelle",
      kOneToPlay}},
    {"AnswerNotAPlainNumber",
     "#Essai\n;= a = 10\n{a / 3}\nCombien ?\n",
     0,
     {"F:2: note : a vaut toujours 10",
      "F:3: avertissement : la réponse « {a / 3} » n'est pas un nombre que l'élève peut écrire "
      "exactement dans 100 % des tirages (par exemple « 3,33333333 ») : arrondissez-la, avec "
      "ARRONDI ou « {a / 3:2} »",
      kOneToPlay}},
    {"UnreadLines",
     "#Essai\n;= 2a = 3\n;? a\n12\nCombien ?\n",
     0,
     {"F:2: avertissement : ligne « ;= » qui ne définit pas de variable (« ;= NOM = FORMULE ») "
      ": ZOLTE la lit comme un commentaire",
      "F:3: avertissement : ligne « ;? » qui n'est pas une condition (« ;? GAUCHE <= DROITE », "
      "avec <, <=, >, >=, = ou <>) : ZOLTE la lit comme un commentaire",
      kOneToPlay}},
    {"ConditionWithoutVariable",
     "#Essai\n;? 1 < 2\n12\nCombien ?\n",
     0,
     {"F:2: avertissement : condition dans un exercice sans variable « ;= » : ZOLTE la lit "
      "comme un commentaire",
      kOneToPlay}},
    {"PointInTheDrawnAnswer",
     "#Essai\n;= a = 2.5\n{a * 1.5} kg\nCombien ?\n",
     0,
     {"F:2: note : a vaut toujours 2,5", kOneToPlay}},
    {"NameOfAVariableAboveInAnotherCase",
     "#Essai\n;= L = 2\n;= l = L + 1\n{l}\nCombien ?\n",
     0,
     {"F:2: note : L vaut toujours 2",
      "F:3: avertissement : « l » est le nom de la variable de la ligne 2 (« L ») : FORMIX ne "
      "distingue pas les majuscules des minuscules, et cette ligne la redéfinit",
      "F:3: note : l vaut toujours 3", kOneToPlay}},
    {"NameOfAVariableAboveRepeated",
     "#Essai\n;= a = 2\n;= b = 5\n;= a = a * b\n{a}\nCombien ?\n",
     0,
     {"F:2: note : a vaut toujours 2", "F:3: note : b vaut toujours 5",
      "F:4: avertissement : « a » est le nom de la variable de la ligne 2 (« a ») : FORMIX ne "
      "distingue pas les majuscules des minuscules, et cette ligne la redéfinit",
      "F:4: note : a vaut toujours 10", kOneToPlay}},
    {"NameOfABuiltInFunction",
     "#Essai\n;= th = 4\n;= Ent = th * 2\n{Ent}\nCombien ?\n",
     0,
     {"F:2: avertissement : « th » est le nom de la fonction TH de FORMIX : les formules qui "
      "suivent y voient la variable et non plus la fonction",
      "F:2: note : th vaut toujours 4",
      "F:3: avertissement : « Ent » est le nom de la fonction ENT de FORMIX : les formules qui "
      "suivent y voient la variable et non plus la fonction",
      "F:3: note : Ent vaut toujours 8", kOneToPlay}},
    {"NamesThatOnlyBeginAsFunctions",
     "#Essai\n;= SHA = 4\n;= lnx = SHA + 1\n;= pi2 = PI\n{lnx}\nCombien ?\n",
     0,
     {"F:2: note : SHA vaut toujours 4", "F:3: note : lnx vaut toujours 5",
      "F:4: note : pi2 vaut toujours 3,14159265", kOneToPlay}},
};

// A suite of its own with nothing to set up: the rows are named within it, apart from those of
// VerifyTest.
class VerifyDrawTest : public testing::TestWithParam<VerifyCase> {};

// An exercise that no draw can give is left out with a warning. The file is still played if
// another exercise remains, as in FormulaThatCannotBeRead, and refused if none does, as in
// FieldThatCannotBeRead. A redefined variable is computed from its earlier value: with a = 2 and b
// = 5, a = a * b gives 10.
TEST_P(VerifyDrawTest, ReportsTheDrawsByLine) {
    const VerifyCase &row = GetParam();
    const TempFolder temp;
    const std::string path = temp.Write("F.dat", row.bytes);
    const ToolRun run = RunTool({"verifier", path});
    EXPECT_EQ(run.status, row.status);
    // The folder changes from run to run, so the path is replaced by F before comparing. The whole
    // list is compared: a missing, extra or misplaced line fails the row. On one line of the file,
    // a warning comes before the note.
    EXPECT_EQ(Lines(Replaced(run.out, path, "F")), row.output);
    // Findings are the command's result and go to standard output, errors included.
    EXPECT_EQ(run.err, "");
}

INSTANTIATE_TEST_SUITE_P(Files, VerifyDrawTest, testing::ValuesIn(kDrawCases),
                         [](const auto &paramInfo) { return paramInfo.param.name; });

// Shares of random draws: the lines say the share found, near the chance of each try.
struct ShareCase {
    std::string name;
    std::string bytes;
    // Each must match its whole line, so parentheses and points of the text are escaped in the
    // patterns that spell it out. std::regex works here on single bytes: accented letters may
    // stand as plain text but not inside brackets, which hold digits only.
    std::vector<std::string> patterns; // each line of standard output, as a regular expression
};

void PrintTo(const ShareCase &row, std::ostream *out) {
    *out << row.name;
}

const ShareCase kShareCases[] = {
    {"FormulaThatFailsAtSomeDraws",
     "#Essai\n;= a = ENT(HASARD(2))\n;= b = 12 / a\n{b}\nCombien ?\n",
     {"F:2: note : a vaut toujours 1",
      "F:3: avertissement : la formule « 12 / a » ne se calcule pas dans (4[5-9]|5[0-5]) % des "
      "tirages \\(Division par zéro\\.\\) : ZOLTE tire alors de nouveau",
      "F:3: note : b vaut toujours 12", ".* une série en joue 1, à 100 points chacun"}},
    {"ConditionRarelyMet",
     "#Essai\n;= a = ENT(HASARD(1000))\n;? a < 20\n{a}\nCombien ?\n",
     {"F:2: note : a prend les valeurs de [0-9] à 1[0-9]",
      "F:3: avertissement : condition rarement remplie : dans [1-4] % des tirages \\([0-9]+ sur "
      "1000\\)",
      ".* une série en joue 1, à 100 points chacun"}},
};

class VerifyShareTest : public testing::TestWithParam<ShareCase> {};

TEST_P(VerifyShareTest, SaysTheShareOfTheDraws) {
    const ShareCase &row = GetParam();
    const TempFolder temp;
    const std::string path = temp.Write("F.dat", row.bytes);
    const ToolRun run = RunTool({"verifier", path});
    // Both rows are playable, since a failed draw is drawn again, so the status needs no column in
    // the table.
    EXPECT_EQ(run.status, 0);
    const std::vector<std::string> lines = Lines(Replaced(run.out, path, "F"));
    // Must stop the test here: the loop uses the index of a line to pick its pattern.
    ASSERT_EQ(lines.size(), row.patterns.size()) << run.out;
    for (size_t i = 0; i < lines.size(); ++i) {
        EXPECT_TRUE(std::regex_match(lines[i], std::regex(row.patterns[i])))
            << lines[i] << "\n  does not match\n"
            << row.patterns[i];
    }
}

INSTANTIATE_TEST_SUITE_P(Files, VerifyShareTest, testing::ValuesIn(kShareCases),
                         [](const auto &paramInfo) { return paramInfo.param.name; });

TEST(VerifyFiles, PreviewShowsTheDrawsAsked) {
    const TempFolder temp;
    // The first exercise has a price from 2 to 9 and an answer shown with two decimals. The second
    // sets a = 1 and asks for a > 1, so no draw can meet it. The bytes are UTF-8 without a leading
    // mark, and the summary must still say UTF-8.
    const std::string path = temp.Write("F.dat", "#Monnaie\n"
                                                 ";= prix = 2 + ENT(HASARD(8))\n"
                                                 "{20 - prix:2}\n"
                                                 "Un livre co\xC3\xBBte {prix} \xE2\x82\xAC.\n"
                                                 "#Jamais\n;= a = 1\n;? a > 1\n{a}\n");
    const ToolRun run = RunTool({"verifier", "--apercu", "--tirages", "4", path});
    EXPECT_EQ(run.status, 0);
    const std::vector<std::string> lines = Lines(Replaced(run.out, path, "F"));
    std::vector<std::string> statements;
    for (size_t i = 0; i < lines.size(); ++i) {
        // The price is random, so the test can't compare fixed text. It picks out each drawn
        // statement and checks the answer against the price found in it.
        if (!lines[i].starts_with("Un livre")) {
            continue;
        }
        // The answer is read from the next line, which must exist.
        ASSERT_LT(i + 1, lines.size());
        int price = 0;
        // sscanf returns the number of values it stored, so 1 means that a price was read.
        ASSERT_EQ(std::sscanf(lines[i].c_str(), "Un livre coûte %d €.", &price), 1) << lines[i];
        // A price of 7 must give "13,00": 20 - 7, with a decimal comma and the two decimals asked
        // for by :2 in the field.
        EXPECT_EQ(lines[i + 1], "Réponse attendue : " + std::to_string(20 - price) + ",00");
        statements.push_back(lines[i]);
    }
    // Four draws were asked for, and only the first exercise can supply them.
    EXPECT_EQ(statements.size(), 4u);
    // Once and not twice: the exercise that can't be drawn has no numbered draws, just the
    // sentence checked next.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "(tirage 4 sur 4)"), 1);
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        "Aucun tirage ne donne cet exercice : ZOLTE le laisse de côté."),
              lines.end());
    // The file holds two exercises, but the summary counts the one that can be played.
    EXPECT_EQ(lines.back(), "F : lu en UTF-8, 1 exercice ; une série en joue 1, à 100 points "
                            "chacun");
}

// Has nothing to set up; it gives the rows of kVerifyCases a suite name.
class VerifyTest : public testing::TestWithParam<VerifyCase> {};

// Several rows work in pairs that mark where a warning starts. "œuf" is warned about but "6 œufs"
// is not, and "M. Dupont" is but "7.50 F" is not. In LongLineButNotALongComment two lines exceed
// 255 characters and just the statement is reported, because the comment is never shown to the
// pupil.
TEST_P(VerifyTest, ReportsFindingsWithTheirLines) {
    const VerifyCase &row = GetParam();
    const TempFolder temp;
    const std::string path = temp.Write("F.dat", row.bytes);
    const ToolRun run = RunTool({"verifier", path});
    EXPECT_EQ(run.status, row.status);
    // The order of the lines is part of what is checked, so a finding that moves after the summary
    // fails the row.
    EXPECT_EQ(Lines(Replaced(run.out, path, "F")), row.output);
    EXPECT_EQ(run.err, "");
}

INSTANTIATE_TEST_SUITE_P(Files, VerifyTest, testing::ValuesIn(kVerifyCases),
                         [](const auto &paramInfo) { return paramInfo.param.name; });

// A file far larger than any problem file is refused before it is read, with its size.
TEST(VerifyFiles, FileAboveTheLimitIsAnError) {
    const TempFolder temp;
    // The start of the file is a valid exercise, so its size is the only ground for refusing it.
    const std::string path = temp.Write("grand.dat", "#Partages\r\n12\r\nCombien ?\r\n");
    // Stretches the file with zero bytes to 17 * 1048576 = 17825792, one mebibyte over the limit
    // of 16777216, without building such a string in memory.
    std::filesystem::resize_file(path, (17 << 20));
    const ToolRun run = RunTool({"verifier", path});
    EXPECT_EQ(run.status, 1);
    // The closing line names no character set here, unlike kRefused, because the content was not
    // read.
    EXPECT_EQ(Lines(Replaced(run.out, path, "G")),
              (std::vector<std::string>{
                  "G: erreur : fichier de 17825792 octets : ZOLTE refuse un fichier de problèmes "
                  "de plus de 16777216 octets (16 Mio)",
                  "G : refusé par ZOLTE (« Fichier de données absent ou non valide. »)"}));
}

TEST(VerifyFiles, MissingFileIsAnErrorAndTheOthersAreStillRead) {
    const TempFolder temp;
    const std::string good = temp.Write("bon.dat", kTwoExercises);
    const std::string missing = temp.Path() + "absent.dat";
    // The missing file goes first: the good one can be reported only if the command carries on
    // after the error.
    const ToolRun run = RunTool({"verifier", missing, good});
    // One refused file is enough for status 1, whatever the others give.
    EXPECT_EQ(run.status, 1);
    // Each path gets its own letter, so the test also sees that the results follow the order of
    // the arguments.
    EXPECT_EQ(Lines(Replaced(Replaced(run.out, missing, "A"), good, "B")),
              (std::vector<std::string>{
                  "A: erreur : impossible d'ouvrir le fichier : le fichier n'existe pas",
                  "A : refusé par ZOLTE (« Fichier de données absent ou non valide. »)",
                  "B : lu en page de code 850, 2 exercices ; une série en joue 2, à 50 points "
                  "chacun"}));
}

TEST(VerifyFiles, PreviewShowsEachExerciseAsTheSeriesDoes) {
    const TempFolder temp;
    const std::string path = temp.Write("F.dat", kTwoExercises);
    const ToolRun run = RunTool({"verifier", "--apercu", path});
    EXPECT_EQ(run.status, 0);
    // Compared as one text and not line by line, so the blank lines between exercises and the
    // final newline count too. The number after F: is the line of the #. The blank line that ends
    // the first statement in the file is not shown, and the bytes of code page 850 come out as
    // UTF-8.
    EXPECT_EQ(Replaced(run.out, path, "F"),
              "\n"
              "--- F:2 : exercice 1 ---\n"
              "Thème : Partages\n"
              "Enoncé : 1 sur 2\n"
              "Trois amis se partagent 36 billes.\n"
              "Combien de billes chaque ami reçoit-il ?\n"
              "Réponse attendue : 12\n"
              "\n"
              "--- F:7 : exercice 2 ---\n"
              "Thème : Monnaie\n"
              "Enoncé : 2 sur 2\n"
              "Un livre coûte 12,50 F. Je donne 20 F.\n"
              "Combien me rend-on ?\n"
              "Réponse attendue : 7,50\n"
              "\n"
              "F : lu en page de code 850, 2 exercices ; une série en joue 2, à 50 points "
              "chacun\n");
}

TEST(VerifyFiles, PreviewOfALongFileGivesNoPositionOfItsOwn) {
    const TempFolder temp;
    std::string bytes;
    // Twelve exercises are more than a series plays, so which ones are shown, and where, depends
    // on the draw.
    for (int i = 1; i <= 12; ++i) {
        bytes += "#T" + std::to_string(i) + "\r\n" + std::to_string(i) + "\r\nCombien font " +
                 std::to_string(i) + " ?\r\n";
    }
    const ToolRun run = RunTool({"verifier", "--apercu", temp.Write("F.dat", bytes)});
    const std::vector<std::string> lines = Lines(run.out);
    // Guards the fixed indexes below, the highest of which is 6.
    ASSERT_GE(lines.size(), 7u);
    // The range of positions is given once for the whole file, before the first exercise.
    EXPECT_EQ(lines[1], "Une série tire 10 de ces 12 exercices au hasard, montrés de "
                        "« Enoncé : 1 sur 10 » à « Enoncé : 10 sur 10 ».");
    EXPECT_EQ(lines[4], "Thème : T1");
    // The statement follows the theme at once. In a file of ten exercises or fewer, a line such as
    // "Enoncé : 1 sur 2" would stand between them.
    EXPECT_EQ(lines[5], "Combien font 1 ?");
    EXPECT_EQ(lines[6], "Réponse attendue : 1");
    // The last exercise is previewed as well, although a series shows only ten of the twelve.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Combien font 12 ?"), 1);
}

TEST(VerifyFiles, WarnsOfAStatementThatNeedsScrolling) {
    const TempFolder temp;
    std::string bytes = "#Court\r\n1\r\nUne ligne.\r\n#Long\r\n2\r\n";
    for (int i = 1; i <= zolte::kStatementAreaLines; ++i) {
        bytes += "Ligne " + std::to_string(i) + ".\r\n";
    }
    // One line more, by wrapping: two lines of the area.
    bytes += std::string(zolte::kStatementAreaColumns, 'a') + " fin\r\n";
    const ToolRun run = RunTool({"verifier", "--apercu", temp.Write("F.dat", bytes)});
    EXPECT_EQ(run.status, 0);
    const std::string warning = Replaced(run.out, temp.File("F.dat"), "F");
    // The full area plus the two lines of the wrapped one. The expected text is built from the
    // constants, so it follows a change in the size of the area.
    const std::string expected = "F:4: avertissement : l'énoncé prend environ " +
                                 std::to_string(zolte::kStatementAreaLines + 2) +
                                 " lignes à l'écran et la zone de l'énoncé en montre " +
                                 std::to_string(zolte::kStatementAreaLines) +
                                 " à 100 % : l'élève devra le faire défiler\n";
    // Searched for and not compared, because the preview prints its own text in the same output.
    EXPECT_NE(warning.find(expected), std::string::npos) << warning;
    EXPECT_EQ(warning.find("F:1: avertissement"), std::string::npos) << warning;
    // Without --apercu too: the warning is a finding of the checks, with the others.
    const ToolRun plain = RunTool({"verifier", temp.File("F.dat")});
    const std::string plainOut = Replaced(plain.out, temp.File("F.dat"), "F");
    // Position 0: without the preview, the warning is the first thing printed.
    EXPECT_EQ(plainOut.find(expected), 0u) << plainOut;
    EXPECT_EQ(plainOut.find("--- F:"), std::string::npos) << plainOut;
}

TEST(VerifyFiles, PreviewWarnsOfAThemeThatDoesNotShowWhole) {
    const TempFolder temp;
    const std::string bytes = "#Partages\r\n1\r\nUne ligne.\r\n"
                              "#Les fractions de la pizza du dimanche\r\n2\r\nUne ligne.\r\n";
    const ToolRun run = RunTool({"verifier", "--apercu", temp.Write("F.dat", bytes)});
    EXPECT_EQ(run.status, 0);
    const std::string out = Replaced(run.out, temp.File("F.dat"), "F");
    EXPECT_NE(out.find("F:4: avertissement : thème trop long pour être lu en entier à 100 % ; "
                       "ZOLTE le coupe et le montre entier dans son info-bulle\n"),
              std::string::npos)
        << out;
    EXPECT_EQ(out.find("F:1: avertissement"), std::string::npos) << out;
}

// The sample file installed with the player: no error and no warning, and exercises whose
// numbers are drawn, each drawn with every variable noted.
TEST(VerifyFiles, SampleFileIsSound) {
    // SAMPLE_PROBLEM_FILE is a macro, so the path is fixed when the tests are compiled.
    const ToolRun run = RunTool({"verifier", SAMPLE_PROBLEM_FILE});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    const std::vector<std::string> lines = Lines(Replaced(run.out, SAMPLE_PROBLEM_FILE, "F"));
    ASSERT_FALSE(lines.empty());
    size_t notes = 0;
    for (const std::string &line : lines) {
        EXPECT_EQ(line.find("avertissement"), std::string::npos) << line;
        EXPECT_EQ(line.find("erreur"), std::string::npos) << line;
        // Counts the lines that tell the values a variable takes.
        notes += line.find(": note : ") != std::string::npos ? 1 : 0;
    }
    // A floor and not an exact number, so variables can be added to the sample without touching
    // this test.
    EXPECT_GE(notes, 10u) << run.out;
    // Every line but one is a note, and that one is the summary. Any other kind of line breaks the
    // equality.
    EXPECT_EQ(notes + 1, lines.size()) << run.out;
}

// Every file of the problem bank installed with the program, checked as the sample is: no error
// and no warning.
TEST(VerifyFiles, ProblemBankIsSound) {
    std::vector<std::string> files;
    // The bank is read two levels deep, a folder for each level with the problem files inside. The
    // inner iterator throws on an entry that isn't a folder, so no loose file may lie at the top.
    for (const auto &level : std::filesystem::directory_iterator(PROBLEM_BANK)) {
        for (const auto &entry : std::filesystem::directory_iterator(level.path())) {
            if (entry.path().extension() == ".dat") {
                files.push_back(entry.path().string());
            }
        }
    }
    // A directory is listed in no fixed order; sorting makes the order of the checks the same on
    // each run.
    std::sort(files.begin(), files.end());
    // Without this, an empty bank would pass, since the loop below would have nothing to check.
    EXPECT_FALSE(files.empty());
    for (const std::string &file : files) {
        // Adds the path to each failure, which would otherwise not tell which file of the bank is
        // at fault.
        SCOPED_TRACE(file);
        const ToolRun run = RunTool({"verifier", file});
        EXPECT_EQ(run.status, 0);
        // Notes are allowed, so the output is searched for the two words and not compared.
        EXPECT_EQ(run.out.find("avertissement"), std::string::npos) << run.out;
        EXPECT_EQ(run.out.find("erreur"), std::string::npos) << run.out;
    }
}

struct UsageCase {
    std::string name;
    // The whole command line, command included, because one row tests a command other than
    // verifier.
    std::vector<std::string> arguments;
    // Only the first line of standard error is compared, so what follows it is free to change.
    std::string firstErrorLine;
};

void PrintTo(const UsageCase &row, std::ostream *out) {
    *out << row.name;
}

// F.dat is never created: each row must be refused on its arguments, before the file is opened.
// The value of --tirages may follow as the next argument or after an equals sign, and rows use
// both forms. 0 and 101 lie just outside the accepted 1 to 100.
const UsageCase kUsageCases[] = {
    {"NoFile", {"verifier"}, "zolte-outils : il manque le fichier de problèmes à vérifier"},
    {"OptionOfAnotherCommand",
     {"verifier", "--csv", "F.dat"},
     "zolte-outils : l'option --csv ne s'applique pas à « verifier »"},
    {"UnknownOption", {"verifier", "-x", "F.dat"}, "zolte-outils : option inconnue : « -x »"},
    {"DrawsWithoutPreview",
     {"verifier", "--tirages", "3", "F.dat"},
     "zolte-outils : l'option --tirages ne s'emploie qu'avec --apercu"},
    {"DrawsNotANumber",
     {"verifier", "--apercu", "--tirages=trois", "F.dat"},
     "zolte-outils : le nombre de tirages doit être un entier de 1 à 100 : « trois »"},
    {"NoDraws",
     {"verifier", "--apercu", "--tirages", "0", "F.dat"},
     "zolte-outils : le nombre de tirages doit être un entier de 1 à 100 : « 0 »"},
    {"TooManyDraws",
     {"verifier", "--apercu", "--tirages=101", "F.dat"},
     "zolte-outils : le nombre de tirages doit être un entier de 1 à 100 : « 101 »"},
    {"DrawsMissing",
     {"verifier", "F.dat", "--tirages"},
     "zolte-outils : il manque le nombre de tirages après --tirages"},
    {"DrawsForAnotherCommand",
     {"eleves", "--tirages", "2"},
     "zolte-outils : l'option --tirages ne s'applique qu'à « verifier »"},
};

class VerifyUsageTest : public testing::TestWithParam<UsageCase> {};

TEST_P(VerifyUsageTest, RefusesTheCommandLine) {
    const ToolRun run = RunTool(GetParam().arguments);
    // 2 marks a command line that can't be used, apart from the 1 of a file that was examined and
    // refused.
    EXPECT_EQ(run.status, 2);
    // Nothing may reach standard output, where a caller expects results.
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(Lines(run.err).front(), GetParam().firstErrorLine);
}

INSTANTIATE_TEST_SUITE_P(CommandLines, VerifyUsageTest, testing::ValuesIn(kUsageCases),
                         [](const auto &paramInfo) { return paramInfo.param.name; });

} // namespace
} // namespace outils::test

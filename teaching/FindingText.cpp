/*
 * Turns each finding of the checks into the French sentence shown to the teacher. FindingText
 * chooses the sentence by the finding's kind, and the kind also decides what the shared fields
 * number, text and message mean: number may be a size, a line, a column or a count of tries. Text
 * taken from the problem file is in Windows-1252 and passes through EscapedWindows1252 before it
 * joins the UTF-8 sentence. The helpers above it build the recurring parts: quotations, lists,
 * shares of the tries and failures to compute.
 */
#include "FindingText.h"

#include "AnswerMatch.h"
#include "ProblemFile.h"
#include "StatementArea.h"
#include "TerminalText.h"
#include "TextReading.h"

#include <algorithm>
#include <cstdio>

namespace {

std::string Quoted(const std::string &text) {
    return "« " + text + " »";
}

// At least four hexadecimal digits, as in U+20AC; the buffer has room for the eight digits a
// 32-bit value can take.
std::string CodePointName(char32_t codePoint) {
    char name[16];
    std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(codePoint));
    return name;
}

// Pairs each character with what the pupil would see in its place: shownAs is a single
// Windows-1252 byte, turned into a one-character string for the conversion.
std::string CharactersText(const std::vector<zolte::UnshowableCharacter> &characters) {
    std::string text;
    for (const zolte::UnshowableCharacter &c : characters) {
        text += (text.empty() ? "" : ", ") + Quoted(CodePointUtf8(c.codePoint)) + " (" +
                CodePointName(c.codePoint) + ", montré " +
                Quoted(EscapedWindows1252(std::string(1, static_cast<char>(c.shownAs)))) + ")";
    }
    return text;
}

// Gives "3, 7, 12" for three lines and an empty text for none.
std::string LineList(const std::vector<size_t> &lines) {
    std::string text;
    for (const size_t line : lines) {
        text += (text.empty() ? "" : ", ") + std::to_string(line);
    }
    return text;
}

// Each char is one sign, which holds for Windows-1252 but would cut UTF-8 letters apart.
std::string SignList(const std::string &signs) {
    std::string text;
    for (const char sign : signs) {
        text += (text.empty() ? "" : ", ") + Quoted(EscapedWindows1252(std::string(1, sign)));
    }
    return text;
}

// A field of a drawn exercise as the teacher wrote it, between its braces. Appended piece by
// piece: GCC 12 wrongly warns of an overlapping copy (-Wrestrict) on "{" + text + "}" in an
// optimised build.
std::string FieldText(const std::string &formula) {
    std::string field(1, '{');
    field += EscapedWindows1252(formula);
    field += '}';
    return field;
}

// The share of the tries, in whole percent, never 0 % or 100 % for a share that is not.
std::string Share(uintmax_t number, uintmax_t outOf) {
    // Adding half of outOf rounds to the nearest: 5 of 1000 gives (500 + 500) / 1000 = 1. With no
    // tries at all the share is 0.
    const uintmax_t percent = outOf == 0 ? 0 : (number * 100 + outOf / 2) / outOf;
    // 3 of 1000 rounds to 0, which would read as "never" although it did happen.
    if (percent == 0 && number > 0) {
        return "moins de 1 %";
    }
    // Likewise 996 of 1000 rounds to 100, which would read as "at every try".
    if (percent == 100 && number < outOf) {
        return "plus de 99 %";
    }
    return std::to_string(percent) + " %";
}

// A formula or a field that does not compute: at every try, or at some of them.
std::string FailureText(const std::string &what, const Finding &finding) {
    const std::string message = EscapedWindows1252(finding.message);
    // Here number counts the tries that failed, out of outOf. When all failed, no share is given
    // and the remark that ZOLTE draws again is left out, as drawing again would not help.
    if (finding.number >= finding.outOf) {
        return what + " ne se calcule pas : " + message;
    }
    return what + " ne se calcule pas dans " + Share(finding.number, finding.outOf) +
           " des tirages (" + message + ") : ZOLTE tire alors de nouveau";
}

// Works on its own copy, so the finding keeps the answer as written: "3.5" gives "3,5".
std::string WithCommas(std::string answer) {
    std::replace(answer.begin(), answer.end(), '.', ',');
    return answer;
}

} // namespace

// There is no default case, so a compiler that checks enumerations can point out a kind without a
// sentence; a value outside the enumeration gives an empty text. A new kind must fill the fields
// its sentence reads.
std::string FindingText(const Finding &finding) {
    switch (finding.kind) {
    case FindingKind::CannotOpen:
        // The reason is optional: without one the sentence ends after the file, with no dangling
        // colon.
        return "impossible d'ouvrir le fichier" +
               (finding.text.empty() ? "" : " : " + finding.text);
    case FindingKind::TooLarge:
        // The limit is given in bytes and, shifted right by 20 bits, in whole Mio: 1048576 bytes
        // make 1 Mio.
        return "fichier de " + std::to_string(finding.number) +
               " octets : ZOLTE refuse un fichier de problèmes de plus de " +
               std::to_string(zolte::kMaxProblemFileSize) + " octets (" +
               std::to_string(zolte::kMaxProblemFileSize >> 20) + " Mio)";
    case FindingKind::AlmostUtf8:
        // Only the word before the list changes with the number of lines; the list itself comes
        // from LineList.
        return "le fichier est en UTF-8, sauf des octets qui n'en sont pas " +
               std::string(finding.lines.size() > 1 ? "aux lignes " : "à la ligne ") +
               LineList(finding.lines) + " ; ZOLTE le lit donc en " +
               zolte::TextEncodingName(finding.encoding) +
               ", et ses lettres accentuées seront fausses : corrigez ces octets";
    case FindingKind::TextBeforeFirstExercise:
        return "ligne de texte avant la première ligne « # »";
    case FindingKind::NoExercise:
        return "aucun exercice avec une réponse attendue";
    case FindingKind::TooManyExercises:
        return "plus de " + std::to_string(zolte::kMaxExercises) + " exercices";
    case FindingKind::NoAnswer:
        return "exercice sans réponse attendue : ZOLTE le laisse de côté";
    case FindingKind::ForgottenAnswer:
        return "la réponse attendue semble manquer : cette ligne se lit comme une phrase de "
               "l'énoncé, et ZOLTE la prend pour la réponse ; écrivez la réponse sur la ligne "
               "qui suit le « # »";
    case FindingKind::AnswerWithPoint:
        // The answer is quoted twice, as written and with each point made a comma, so that the
        // teacher can copy the corrected form. The replacement is done before the escaping, on the
        // raw text.
        return "la réponse attendue " + Quoted(EscapedWindows1252(finding.text)) +
               " contient un point ; ZOLTE change en virgules les points de l'élève, la réponse "
               "entière ne peut donc pas être trouvée : écrivez " +
               Quoted(EscapedWindows1252(WithCommas(finding.text)));
    case FindingKind::AnswerTooLong:
        // Number is the answer's length here, set against the length of the answer box.
        return "la réponse attendue " + Quoted(EscapedWindows1252(finding.text)) + " a " +
               std::to_string(finding.number) +
               " caractères ; la case de réponse de ZOLTE en "
               "prend " +
               std::to_string(zolte::kAnswerBoxLength) +
               " au plus : l'élève ne pourra pas la taper en entier";
    case FindingKind::AnswerHardToType:
        // The signs come as one string, a byte for each; its size also chooses between "le" and
        // "les" at the end.
        return "la réponse attendue " + Quoted(EscapedWindows1252(finding.text)) + " contient " +
               SignList(finding.signs) +
               ", qu'un clavier français n'a pas : l'élève ne pourra "
               "pas " +
               (finding.signs.size() > 1 ? "les" : "le") + " taper";
    case FindingKind::AnswerWithLeadingBlanks:
        return "la réponse attendue " + Quoted(EscapedWindows1252(finding.text)) +
               " commence par des blancs, que ZOLTE ôte de la réponse de l'élève";
    case FindingKind::BlankAnswer:
        return "la réponse attendue est vide : aucune réponse ne peut être juste";
    case FindingKind::LongLine:
        return "ligne de " + std::to_string(finding.number) +
               " caractères : ZOLTE n'en garde que les " + std::to_string(zolte::kMaxLineLength) +
               " premiers";
    case FindingKind::EmptyTheme:
        return "thème vide";
    case FindingKind::NoStatement:
        return "exercice sans énoncé";
    case FindingKind::UnshowableCharacters:
        // One finding carries all its characters, listed by CharactersText with their code and
        // their replacement.
        return "caractère que Windows-1252 ne peut pas afficher : " +
               CharactersText(finding.characters);
    case FindingKind::SameStatement:
        // Number is a line of the file here, that of the other exercise with this statement.
        return "même énoncé que l'exercice de la ligne " + std::to_string(finding.number);
    case FindingKind::NeedsScrolling:
        // Number is the count of screen lines; the sentence is a function of its own so that it
        // can also be made from a count alone, without a finding.
        return ScrollingWarningText(static_cast<int>(finding.number));
    case FindingKind::DrawLineUnread:
        // The first two characters choose the sentence, and a text that does not start with ";="
        // is taken as a condition. Each sentence recalls the right form of its line.
        return finding.text.starts_with(";=")
                   ? "ligne « ;= » qui ne définit pas de variable (« ;= NOM = FORMULE ») : ZOLTE "
                     "la lit comme un commentaire"
                   : "ligne « ;? » qui n'est pas une condition (« ;? GAUCHE <= DROITE », avec <, "
                     "<=, >, >=, = ou <>) : ZOLTE la lit comme un commentaire";
    case FindingKind::ConditionWithoutVariable:
        return "condition dans un exercice sans variable « ;= » : ZOLTE la lit comme un "
               "commentaire";
    case FindingKind::FormulaFails:
        // FormulaFails and FieldFails share FailureText and differ only in the subject: a formula
        // is quoted bare, a field with its braces.
        return FailureText("la formule " + Quoted(EscapedWindows1252(finding.text)), finding);
    case FindingKind::ConditionNeverMet:
        return "condition jamais remplie en " + std::to_string(finding.outOf) + " tirages";
    case FindingKind::ConditionRarelyMet:
        // Number counts the tries that met the condition, the opposite sense to the failures
        // above. The exact count follows the rounded share: 42 of 1000 reads as 4 % and then "42
        // sur 1000".
        return "condition rarement remplie : dans " + Share(finding.number, finding.outOf) +
               " des tirages (" + std::to_string(finding.number) + " sur " +
               std::to_string(finding.outOf) + ")";
    case FindingKind::FieldFails:
        return FailureText("le champ " + Quoted(FieldText(finding.text)), finding);
    case FindingKind::StrayBrace:
        // Number is the column of the brace in its line.
        return "l'accolade de la colonne " + std::to_string(finding.number) +
               " n'ouvre aucun champ « {...} » : ZOLTE la montre telle quelle";
    case FindingKind::AnswerNotPlainNumber:
        // Number counts the tries whose answer cannot be written exactly, and message holds an
        // example of such an answer. The last part shows the teacher's own field with ":2" added,
        // ready to copy: {A/B} becomes {A/B:2}.
        return "la réponse " + Quoted(FieldText(finding.text)) +
               " n'est pas un nombre que l'élève peut écrire exactement dans " +
               Share(finding.number, finding.outOf) + " des tirages (par exemple " +
               Quoted(EscapedWindows1252(finding.message)) +
               ") : arrondissez-la, avec ARRONDI ou " +
               Quoted("{" + EscapedWindows1252(finding.text) + ":2}");
    case FindingKind::NeverDrawn:
        return "aucun des " + std::to_string(finding.outOf) +
               " tirages ne donne cet exercice : ZOLTE le laisse de côté";
    case FindingKind::VariableNameRepeated:
        // Text is the name on this line, message the name as written on the earlier line given by
        // number. Both are shown because they may differ in case, as with Prix and PRIX.
        return Quoted(EscapedWindows1252(finding.text)) +
               " est le nom de la variable de la ligne " + std::to_string(finding.number) + " (" +
               Quoted(EscapedWindows1252(finding.message)) +
               ") : FORMIX ne distingue pas les majuscules des minuscules, et cette ligne la "
               "redéfinit";
    case FindingKind::VariableNameIsFunction:
        // Message is the function's name, shown beside the variable's own spelling in text.
        return Quoted(EscapedWindows1252(finding.text)) + " est le nom de la fonction " +
               EscapedWindows1252(finding.message) +
               " de FORMIX : les formules qui suivent y voient la variable et non plus la "
               "fonction";
    case FindingKind::VariableRange:
        // Message is the lower bound and upper the higher one. They are compared as texts, and
        // equal ones give "vaut toujours" instead of a range from a value to itself.
        return finding.message == finding.upper
                   ? EscapedWindows1252(finding.text) + " vaut toujours " +
                         EscapedWindows1252(finding.message)
                   : EscapedWindows1252(finding.text) + " prend les valeurs de " +
                         EscapedWindows1252(finding.message) + " à " +
                         EscapedWindows1252(finding.upper);
    }
    return {};
}

std::string ScrollingWarningText(int lines) {
    return "l'énoncé prend environ " + std::to_string(lines) +
           " lignes à l'écran et la zone de l'énoncé en montre " +
           std::to_string(zolte::kStatementAreaLines) + " à 100 % : l'élève devra le faire défiler";
}

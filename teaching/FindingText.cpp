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

std::string CodePointName(char32_t codePoint) {
    char name[16];
    std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(codePoint));
    return name;
}

std::string CharactersText(const std::vector<zolte::UnshowableCharacter> &characters) {
    std::string text;
    for (const zolte::UnshowableCharacter &c : characters) {
        text += (text.empty() ? "" : ", ") + Quoted(CodePointUtf8(c.codePoint)) + " (" +
                CodePointName(c.codePoint) + ", montré " +
                Quoted(EscapedWindows1252(std::string(1, static_cast<char>(c.shownAs)))) + ")";
    }
    return text;
}

std::string LineList(const std::vector<size_t> &lines) {
    std::string text;
    for (const size_t line : lines) {
        text += (text.empty() ? "" : ", ") + std::to_string(line);
    }
    return text;
}

std::string SignList(const std::string &signs) {
    std::string text;
    for (const char sign : signs) {
        text += (text.empty() ? "" : ", ") + Quoted(EscapedWindows1252(std::string(1, sign)));
    }
    return text;
}

std::string WithCommas(std::string answer) {
    std::replace(answer.begin(), answer.end(), '.', ',');
    return answer;
}

} // namespace

std::string FindingText(const Finding &finding) {
    switch (finding.kind) {
    case FindingKind::CannotOpen:
        return "impossible d'ouvrir le fichier" +
               (finding.text.empty() ? "" : " : " + finding.text);
    case FindingKind::TooLarge:
        return "fichier de " + std::to_string(finding.number) +
               " octets : ZOLTE refuse un fichier de problèmes de plus de " +
               std::to_string(zolte::kMaxProblemFileSize) + " octets (" +
               std::to_string(zolte::kMaxProblemFileSize >> 20) + " Mio)";
    case FindingKind::AlmostUtf8:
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
        return "la réponse attendue " + Quoted(EscapedWindows1252(finding.text)) +
               " contient un point ; ZOLTE change en virgules les points de l'élève, la réponse "
               "entière ne peut donc pas être trouvée : écrivez " +
               Quoted(EscapedWindows1252(WithCommas(finding.text)));
    case FindingKind::AnswerTooLong:
        return "la réponse attendue " + Quoted(EscapedWindows1252(finding.text)) + " a " +
               std::to_string(finding.number) +
               " caractères ; la case de réponse de ZOLTE en "
               "prend " +
               std::to_string(zolte::kAnswerBoxLength) +
               " au plus : l'élève ne pourra pas la taper en entier";
    case FindingKind::AnswerHardToType:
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
        return "caractère que Windows-1252 ne peut pas afficher : " +
               CharactersText(finding.characters);
    case FindingKind::SameStatement:
        return "même énoncé que l'exercice de la ligne " + std::to_string(finding.number);
    case FindingKind::NeedsScrolling:
        return ScrollingWarningText(static_cast<int>(finding.number));
    }
    return {};
}

std::string ScrollingWarningText(int lines) {
    return "l'énoncé prend environ " + std::to_string(lines) +
           " lignes à l'écran et la zone de l'énoncé en montre " +
           std::to_string(zolte::kStatementAreaLines) + " à 100 % : l'élève devra le faire défiler";
}

/*
 * Finds the columns of a class list from its title line, makes identifiers for lists without them,
 * and words both for the preview. Titles and names pass through the same folding, so accents and
 * case do not matter to either. The columns found decide whether identifiers have to be made.
 */
#include "ClassListHeader.h"

#include "FoldedText.h"
#include "PupilId.h"
#include "Utf8Text.h"

#include <algorithm>

namespace zolte::teaching {
namespace {

// A title or a name, in small letters without accents: Windows-1252 letters folded, any other
// character dropped from names but kept in titles.
std::string Folded(const std::string &utf8) {
    return FoldedText(IsMultiByteUtf8(utf8) ? Utf8ToWindows1252(utf8) : utf8);
}

std::string Trimmed(const std::string &text) {
    // Text of blanks only ends here, as there would be no first character to count from.
    const size_t begin = text.find_first_not_of(" \t");
    if (begin == std::string::npos) {
        return {};
    }
    return text.substr(begin, text.find_last_not_of(" \t") - begin + 1);
}

// The small letters and digits of a folded name.
std::string LettersAndDigits(const std::string &folded) {
    std::string kept;
    std::copy_if(folded.begin(), folded.end(), std::back_inserter(kept),
                 [](char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); });
    return kept;
}

} // namespace

std::optional<ClassListColumns> RecognisedHeader(const std::vector<std::string> &fields) {
    ClassListColumns columns;
    for (size_t i = 0; i < fields.size(); ++i) {
        const std::string title = Trimmed(fields[i]);
        const std::string word = Folded(title);
        std::optional<size_t> *column = word == "identifiant" || word == "id" ? &columns.id
                                        : word == "prenom" || word == "nom1"  ? &columns.firstName
                                        : word == "nom" || word == "nom2"     ? &columns.surname
                                                                              : nullptr;
        // Known words are tried before the digit test, because "nom1" and "nom2" hold a digit
        // themselves. The first column of a kind wins; a second "Nom" falls through and is listed
        // as ignored.
        if (column != nullptr && !column->has_value()) {
            *column = i;
        } else if (title.find_first_of("0123456789") != std::string::npos) {
            // A digit is a pupil's data ("lea1;Prénom;Nom"), not a column's title.
            return std::nullopt;
        } else if (!title.empty()) {
            columns.ignored.push_back(title);
        }
    }
    if (!columns.firstName && !columns.surname) {
        return std::nullopt;
    }
    return columns;
}

std::string MadeIdentifier(const std::string &firstName, const std::string &surname,
                           const std::function<bool(const std::string &)> &taken) {
    const std::string first = LettersAndDigits(Folded(firstName));
    const std::string last = LettersAndDigits(Folded(surname));
    // "Léa" and "Moreau" give "lmoreau". Without a surname the whole first name serves instead of
    // its initial.
    std::string base = (first.empty() ? std::string() : first.substr(0, 1)) + last;
    if (last.empty()) {
        base = first;
    }
    base = base.substr(0, kPupilIdLength);
    // An empty base is returned without asking taken, so the caller has to expect it.
    if (base.empty() || !taken(base)) {
        return base;
    }
    // The number takes the place of the last characters only when there is no room: with 8
    // allowed, "jdupontm" becomes "jdupont2", then "jdupon10" at the tenth, while "lmoreau" simply
    // grows to "lmoreau2". The loop ends only when taken answers false.
    for (int number = 2;; ++number) {
        const std::string digits = std::to_string(number);
        const std::string made =
            base.substr(0, std::min(base.size(), kPupilIdLength - digits.size())) + digits;
        if (!taken(made)) {
            return made;
        }
    }
}

// Empty when no column was ignored and the list has its own identifiers.
std::vector<std::string> ClassListColumnsText(const ClassListColumns &columns) {
    std::vector<std::string> text;
    if (!columns.ignored.empty()) {
        std::string ignored =
            columns.ignored.size() > 1 ? "Colonnes ignorées : " : "Colonne ignorée : ";
        for (size_t i = 0; i < columns.ignored.size(); ++i) {
            ignored += (i > 0 ? ", « " : "« ") + columns.ignored[i] + " »";
        }
        text.push_back(ignored + '.');
    }
    if (columns.MakesIdentifiers()) {
        text.push_back("Sans colonne « Identifiant », les identifiants sont faits à partir des "
                       "noms : l'initiale du prénom suivie du nom, en minuscules, sans accents ni "
                       "blancs, 8 caractères au plus, et un chiffre à la fin quand l'identifiant "
                       "est déjà pris.");
    }
    return text;
}

} // namespace zolte::teaching

// The title line of a class list as teachers' software exports it ("Nom;Prénom",
// "nom,prenom,classe", "Identifiant;Nom;Prénom"), recognised by its words in any order, case
// and accents aside, and the identifiers made from the names when the list has none.
#ifndef ZOLTE_TEACHING_CLASSLISTHEADER_H
#define ZOLTE_TEACHING_CLASSLISTHEADER_H

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace zolte::teaching {

// Where each part of a pupil stands among a line's fields.
struct ClassListColumns {
    std::optional<size_t> id;
    std::optional<size_t> firstName;  // shown first: Name1
    std::optional<size_t> surname;    // shown second: Name2
    std::vector<std::string> ignored; // the other columns' titles, as written

    bool MakesIdentifiers() const { return !id.has_value(); }
};

// The columns of a title line's fields (UTF-8): "identifiant" or "id"; "prénom" or "nom1"; "nom"
// or "nom2". A line with neither a first name nor a surname column is no title line, nor is
// one with another field that holds a digit, which is a pupil's data.
std::optional<ClassListColumns> RecognisedHeader(const std::vector<std::string> &fields);

// The identifier made from a pupil's names (UTF-8): small letters and digits only, without
// accents, the first name's initial and then the surname, at most 8 characters; when `taken`
// says it is in use, a digit from 2 on replaces its end. Empty when the names hold no letter
// or digit.
std::string MadeIdentifier(const std::string &firstName, const std::string &surname,
                           const std::function<bool(const std::string &)> &taken);

// What the preview says of the columns: those ignored, and the rule of the identifiers made.
std::vector<std::string> ClassListColumnsText(const ClassListColumns &columns);

} // namespace zolte::teaching

#endif

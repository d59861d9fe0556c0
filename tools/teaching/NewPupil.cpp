/*
 * Checks a new pupil's entry and creates the score file, reporting through a NewPupilOutcome that
 * carries the path, a refusal in French and notes on shortened names. CheckNewPupil tells
 * beforehand whether creation would be refused and writes nothing; CreateNewPupil does the work.
 * Both pass through CheckedHeader, so they apply the same rules to the identifier and the names. A
 * refusal always leaves the notes empty.
 */
#include "NewPupil.h"

#include "PupilFileCreation.h"
#include "TerminalText.h"

#include <filesystem>
#include <optional>
#include <system_error>

namespace {

constexpr size_t kNameWidth = 20;

std::string Quoted(const std::string &text) {
    return "« " + text + " »";
}

std::string IdProblemText(zolte::PupilIdProblem problem, const std::string &id) {
    switch (problem) {
    case zolte::PupilIdProblem::None:
        break;
    case zolte::PupilIdProblem::Empty:
        return "l'identifiant est vide";
    case zolte::PupilIdProblem::TooLong:
        return "l'identifiant " + Quoted(id) +
               " dépasse 8 caractères (une lettre accentuée en compte deux)";
    case zolte::PupilIdProblem::FolderSign:
        return "l'identifiant " + Quoted(id) + " contient « / » ou « \\ »";
    case zolte::PupilIdProblem::Blank:
        return "l'identifiant " + Quoted(id) + " contient un blanc ou un caractère de contrôle";
    case zolte::PupilIdProblem::DotName:
        return "l'identifiant " + Quoted(id) + " désigne un dossier";
    }
    return {};
}

} // namespace

std::string PupilFileExistsText(const std::string &path) {
    return "le fichier " + path + " existe déjà ; il reste tel quel";
}

namespace {

std::string CreationFailureText(zolte::PupilFileCreation failure, const std::string &folder,
                                const std::string &path) {
    // Created and BadIdentifier have no text here: the first is no failure, and identifiers are
    // explained by IdProblemText.
    switch (failure) {
    case zolte::PupilFileCreation::Created:
    case zolte::PupilFileCreation::BadIdentifier:
        break;
    case zolte::PupilFileCreation::AlreadyExists:
        return PupilFileExistsText(path);
    case zolte::PupilFileCreation::NoFolder:
        return "le dossier des élèves " + folder + " n'existe pas";
    case zolte::PupilFileCreation::NotAllowed:
        return "le système refuse de créer " + path;
    case zolte::PupilFileCreation::WriteFailed:
        return "l'écriture de " + path + " a échoué ; rien n'a été créé";
    }
    return {};
}

// The Windows-1252 form of a name, cut to its field; none, with the refusal, when it cannot be
// kept.
std::optional<std::string> FileName(const std::string &name, NewPupilOutcome &outcome) {
    const FileText text = ToFileText(name);
    // An empty lacking separates the two failures: the text is not valid UTF-8, or it holds a
    // character that Windows-1252 does not have.
    if (!text.ok && text.lacking.empty()) {
        outcome.refusal = "le nom " + Quoted(name) + " n'est pas un texte UTF-8 valide";
        return std::nullopt;
    }
    if (!text.ok) {
        outcome.refusal = "le nom " + Quoted(name) + " contient " + Quoted(text.lacking) +
                          ", que Windows-1252 ne peut pas garder";
        return std::nullopt;
    }
    if (text.windows1252.size() <= kNameWidth) {
        return text.windows1252;
    }
    // The cut is made on the Windows-1252 form, where a character is one byte, so it cannot split
    // an accented letter as a cut in UTF-8 could. A name of 23 characters loses its last 3.
    const std::string cut = text.windows1252.substr(0, kNameWidth);
    outcome.notes.push_back("le nom " + Quoted(name) +
                            " est coupé à 20 caractères : " + Quoted(ToTerminal(cut)));
    return cut;
}

} // namespace

namespace {

// The header of the entry's file, or none with the refusal in the outcome.
std::optional<zolte::PupilHeader> CheckedHeader(const PupilEntry &entry, NewPupilOutcome &outcome) {
    const zolte::PupilIdProblem problem = zolte::CheckPupilId(entry.id);
    if (problem != zolte::PupilIdProblem::None) {
        outcome.refusal = IdProblemText(problem, entry.id);
        return std::nullopt;
    }
    const std::optional<std::string> name1 = FileName(entry.name1, outcome);
    // The second name is looked at only when the first was accepted, so the refusal of the first
    // is not overwritten.
    const std::optional<std::string> name2 = name1 ? FileName(entry.name2, outcome) : std::nullopt;
    if (!name2) {
        // The first name may have been shortened, and noted, before the second was refused; that
        // note would describe a file that is not created.
        outcome.notes.clear();
        return std::nullopt;
    }
    zolte::PupilHeader header;
    header.name1 = *name1;
    header.name2 = *name2;
    return header;
}

} // namespace

NewPupilOutcome CheckNewPupil(const std::string &dataFolder, const PupilEntry &entry) {
    NewPupilOutcome outcome;
    // The parts are simply joined, so dataFolder must end with its separator: "/ecole/" and "lea"
    // give "/ecole/lea.sco".
    outcome.path = dataFolder + entry.id + ".sco";
    if (!CheckedHeader(entry, outcome)) {
        return outcome;
    }
    std::error_code error;
    // symlink_status does not follow links, so a link whose target is gone still counts as an
    // existing file. The error_code overloads keep a missing folder from throwing; it is reported
    // by the test below, which comes first.
    const auto status = std::filesystem::symlink_status(outcome.path, error);
    if (!std::filesystem::is_directory(dataFolder, error)) {
        outcome.refusal =
            CreationFailureText(zolte::PupilFileCreation::NoFolder, dataFolder, outcome.path);
    } else if (std::filesystem::exists(status)) {
        outcome.refusal =
            CreationFailureText(zolte::PupilFileCreation::AlreadyExists, dataFolder, outcome.path);
    }
    if (!outcome.refusal.empty()) {
        outcome.notes.clear();
    }
    return outcome;
}

NewPupilOutcome CreateNewPupil(const std::string &dataFolder, const PupilEntry &entry) {
    NewPupilOutcome outcome;
    outcome.path = dataFolder + entry.id + ".sco";
    const std::optional<zolte::PupilHeader> header = CheckedHeader(entry, outcome);
    if (!header) {
        return outcome;
    }
    // The result of the creation decides, not an earlier CheckNewPupil: the folder or the file may
    // have changed in between.
    const zolte::PupilFileCreation result = zolte::CreatePupilFile(dataFolder, entry.id, *header);
    if (result != zolte::PupilFileCreation::Created) {
        outcome.refusal = CreationFailureText(result, dataFolder, outcome.path);
        outcome.notes.clear();
        return outcome;
    }
    outcome.created = true;
    return outcome;
}

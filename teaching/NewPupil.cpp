/*
 * Turns what the teacher entered for a pupil into a score file header and then into a file, or
 * into a French refusal. CheckNewPupil and CreateNewPupil both start with CheckedHeader: the
 * identifier first, then the names, then the folder's identifiers that differ only by case. After
 * that the check only looks at the folder, while the creation hands the header to the function
 * that writes. Both pass one outcome through the steps, and a refusal empties its notes, so the
 * teacher reads either why nothing was done or what was cut.
 */
#include "NewPupil.h"

#include "ControlCharacter.h"
#include "LockedFile.h"
#include "PupilFileCreation.h"
#include "PupilFilesMove.h"
#include "ScoreFileReadingText.h"
#include "TerminalText.h"
#include "Utf8Text.h"

#include <filesystem>
#include <optional>
#include <system_error>

namespace {

std::string Quoted(const std::string &text) {
    return "« " + text + " »";
}

// The identifier is escaped before it is quoted, since it may be the very text that holds a
// control character or invalid UTF-8. A check without a problem gives an empty text.
std::string IdProblemText(const zolte::PupilIdCheck &check, const std::string &id) {
    const std::string named = "l'identifiant " + Quoted(EscapedUtf8(id));
    const std::string character = EscapedUtf8(check.character);
    switch (check.problem) {
    case zolte::PupilIdProblem::None:
        break;
    case zolte::PupilIdProblem::Empty:
        return "l'identifiant est vide";
    case zolte::PupilIdProblem::TooLong:
        return named + " dépasse 8 caractères (une lettre accentuée en compte deux)";
    case zolte::PupilIdProblem::ControlCharacter:
        return named + " contient un caractère de contrôle : " + character;
    case zolte::PupilIdProblem::FolderSign:
        return named + " contient « / » ou « \\ »";
    case zolte::PupilIdProblem::LeadingDot:
        return named + " commence par « . », qui désigne un dossier ou cache un fichier";
    case zolte::PupilIdProblem::Blank:
        return named + " contient une espace";
    case zolte::PupilIdProblem::NotUtf8:
        return named + " n'est pas un texte UTF-8 valide : " + character;
    }
    return {};
}

} // namespace

std::string PupilFileExistsText(const std::string &path) {
    return "le fichier " + path + " existe déjà ; il reste tel quel";
}

std::string NotRegularFileText(const std::string &path) {
    return path + " n'est pas un fichier ordinaire ; il reste tel quel";
}

namespace {

// An empty text means that there is nothing to say here. BadIdentifier is among those cases
// because the callers have already checked the identifier, with its own wording, before they reach
// the file.
std::string CreationFailureText(zolte::PupilFileCreation failure, const std::string &folder,
                                const std::string &path) {
    switch (failure) {
    case zolte::PupilFileCreation::Created:
    case zolte::PupilFileCreation::BadIdentifier:
        break;
    case zolte::PupilFileCreation::AlreadyExists:
        return PupilFileExistsText(path);
    case zolte::PupilFileCreation::NotRegular:
        return NotRegularFileText(path);
    case zolte::PupilFileCreation::NoFolder:
        return "le dossier des élèves " + folder + " n'existe pas";
    case zolte::PupilFileCreation::NotAllowed:
        return "le système refuse de créer " + path;
    case zolte::PupilFileCreation::WriteFailed:
        return "l'écriture de " + path + " a échoué ; rien n'a été créé";
    case zolte::PupilFileCreation::Missing:
        break;
    case zolte::PupilFileCreation::HoldsRecords:
        return "le fichier " + path + " contient des résultats ; il reste tel quel";
    // The wait is read from the lock's own constant, so the sentence follows it when it changes;
    // the cast drops any fraction of a second.
    case zolte::PupilFileCreation::LockTimeout:
        return path + " est resté verrouillé par un autre programme pendant " +
               std::to_string(
                   std::chrono::duration_cast<std::chrono::seconds>(zolte::kFileLockTimeout)
                       .count()) +
               " secondes ; il reste tel quel";
    case zolte::PupilFileCreation::LockFailed:
        return NoLockText(path);
    }
    return {};
}

// Why a name in UTF-8 cannot be kept, naming the wrong character; empty when it can.
std::string NameProblem(std::string_view name) {
    size_t length = 1;
    // Steps by whole characters: "é" takes two bytes, so pos moves by two and its second byte is
    // not decoded as a character of its own.
    for (size_t pos = 0; pos < name.size(); pos += length) {
        char32_t codePoint = 0;
        if (!zolte::DecodeUtf8At(name, pos, codePoint, length)) {
            // Only the one byte at pos is shown, because no character could be decoded there.
            return "n'est pas un texte UTF-8 valide : " +
                   EscapedByte(static_cast<uint8_t>(name[pos]));
        }
        if (zolte::IsControlCodePoint(codePoint)) {
            return "contient un caractère de contrôle : " + EscapedUtf8(name.substr(pos, length));
        }
    }
    // Comes after the loop, so that a broken or control character gets its own message before the
    // question of what Windows-1252 can hold.
    const FileText text = ToFileText(name);
    if (!text.ok) {
        return "contient " + Quoted(text.lacking) + ", que Windows-1252 ne peut pas garder";
    }
    return {};
}

// The Windows-1252 form of a name, cut to its field; none, with the refusal, when it cannot be
// kept.
std::optional<std::string> FileName(const std::string &name, NewPupilOutcome &outcome) {
    if (const std::string problem = NameProblem(name); !problem.empty()) {
        outcome.refusal = "le nom " + Quoted(EscapedUtf8(name)) + ' ' + problem;
        return std::nullopt;
    }
    // The conversion needs no second test of ok: NameProblem has just refused the names for which
    // it fails.
    const std::string windows1252 = ToFileText(name).windows1252;
    if (windows1252.size() <= static_cast<size_t>(zolte::kNameWidth)) {
        return windows1252;
    }
    // Cuts the converted text, where one byte is one character. The same cut in UTF-8 could split
    // an accented letter and would count it twice: a name of 23 characters keeps its first 20,
    // whatever its accents.
    const std::string cut = windows1252.substr(0, zolte::kNameWidth);
    // The full name can be quoted as it stands, since control characters and invalid bytes were
    // refused above; the cut one must first come back from Windows-1252.
    outcome.notes.push_back("le nom " + Quoted(name) + " est coupé à " +
                            std::to_string(zolte::kNameWidth) +
                            " caractères : " + Quoted(EscapedWindows1252(cut)));
    return cut;
}

} // namespace

std::optional<zolte::PupilHeader> PupilHeaderOf(const PupilEntry &entry, NewPupilOutcome &outcome) {
    const zolte::PupilIdCheck check = zolte::CheckNewPupilId(entry.id);
    if (!check.Ok()) {
        outcome.refusal = IdProblemText(check, entry.id);
        return std::nullopt;
    }
    // Catches an empty name as well as one of blanks only, as both give npos. The second name has
    // no such test.
    if (entry.name1.find_first_not_of(" \t") == std::string::npos) {
        // ZOLTE shows the pupil by this name: without it, the window would greet nobody.
        outcome.refusal = "le nom 1 est vide : ZOLTE n'afficherait aucun nom pour cet élève";
        return std::nullopt;
    }
    const std::optional<std::string> name1 = FileName(entry.name1, outcome);
    // The second name is converted only if the first was kept; otherwise its own refusal could
    // replace the first one in the outcome.
    const std::optional<std::string> name2 = name1 ? FileName(entry.name2, outcome) : std::nullopt;
    // Also covers a refused first name, which leaves name2 without a value. The notes are cleared
    // because the first name may have been cut, and noted, before the second was refused.
    if (!name2) {
        outcome.notes.clear();
        return std::nullopt;
    }
    zolte::PupilHeader header;
    header.name1 = *name1;
    header.name2 = *name2;
    return header;
}

namespace {

// The header of the entry's file, or none with the refusal in the outcome: PupilHeaderOf, and
// no pupil of the folder whose identifier differs only by case.
std::optional<zolte::PupilHeader> CheckedHeader(const std::string &dataFolder,
                                                const PupilEntry &entry, NewPupilOutcome &outcome) {
    std::optional<zolte::PupilHeader> header = PupilHeaderOf(entry, outcome);
    if (header) {
        // Runs only once the identifier and names are accepted, so the folder is compared with a
        // well-formed identifier.
        if (const std::string twin = zolte::teaching::CaseTwinIn(dataFolder, entry.id);
            !twin.empty()) {
            outcome.refusal = zolte::teaching::CaseTwinText(entry.id, twin);
            outcome.notes.clear();
            return std::nullopt;
        }
    }
    return header;
}

} // namespace

NewPupilOutcome CheckNewPupil(const std::string &dataFolder, const PupilEntry &entry) {
    NewPupilOutcome outcome;
    // This path is for display, with the identifier escaped; the file itself is looked up below
    // under ScoreFileName.
    outcome.path = dataFolder + EscapedUtf8(entry.id) + ".sco";
    if (!CheckedHeader(dataFolder, entry, outcome)) {
        return outcome;
    }
    std::error_code error;
    // symlink_status does not follow links, so a link to an ordinary score file is still reported
    // as not regular instead of as an existing file.
    const auto status =
        std::filesystem::symlink_status(dataFolder + zolte::ScoreFileName(entry.id), error);
    // The folder is tested first: without it the file's status would be "not found", which the
    // branches below take for a free name.
    if (!std::filesystem::is_directory(dataFolder, error)) {
        outcome.refusal =
            CreationFailureText(zolte::PupilFileCreation::NoFolder, dataFolder, outcome.path);
    } else if (std::filesystem::is_regular_file(status)) {
        outcome.refusal =
            CreationFailureText(zolte::PupilFileCreation::AlreadyExists, dataFolder, outcome.path);
    } else if (std::filesystem::exists(status)) {
        // Whatever exists and is neither missing nor an ordinary file ends here, such as a folder,
        // a link or a FIFO.
        outcome.refusal =
            CreationFailureText(zolte::PupilFileCreation::NotRegular, dataFolder, outcome.path);
    }
    if (!outcome.refusal.empty()) {
        outcome.notes.clear();
    }
    // An empty refusal holds for this moment only, as nothing reserves the name. It also speaks
    // for PupilCreation::New alone: an existing file is refused here even if ReplaceDamaged could
    // mend it.
    return outcome;
}

NewPupilOutcome CreateNewPupil(const std::string &dataFolder, const PupilEntry &entry,
                               PupilCreation creation) {
    NewPupilOutcome outcome;
    outcome.path = dataFolder + EscapedUtf8(entry.id) + ".sco";
    const std::optional<zolte::PupilHeader> header = CheckedHeader(dataFolder, entry, outcome);
    if (!header) {
        return outcome;
    }
    // The only step that writes. It relies on its own result rather than on an earlier
    // CheckNewPupil, since the folder may have changed in between.
    const zolte::PupilFileCreation result =
        creation == PupilCreation::ReplaceDamaged
            ? zolte::RecreatePupilFile(dataFolder, entry.id, *header)
            : zolte::CreatePupilFile(dataFolder, entry.id, *header);
    if (result != zolte::PupilFileCreation::Created) {
        outcome.refusal = CreationFailureText(result, dataFolder, outcome.path);
        outcome.notes.clear();
        return outcome;
    }
    // Set last, so that created is true only after the file call has reported success; notes of
    // cut names then stay in the outcome.
    outcome.created = true;
    return outcome;
}

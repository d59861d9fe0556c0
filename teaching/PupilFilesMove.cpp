/*
 * Moves a pupil's files by renaming them, and rewrites the two names in a score file's header in
 * place. RenamePupil, ArchivePupil and RestorePupil differ in their checks and folders, then hand
 * over to MovePupilFiles, which locks what exists, checks that the new names are free, and only
 * then renames. ChangePupilNames moves nothing: it reads, changes and writes one header under a
 * lock. Each outcome starts with done false and turns true at the very end, so an early return
 * carries its French refusal.
 */
#include "PupilFilesMove.h"

#include "ExerciseJournal.h"
#include "LockedFile.h"
#include "NewPupil.h"
#include "PupilId.h"
#include "ScoreFileLayout.h"
#include "SeriesJournal.h"
#include "TerminalText.h"
#include "Utf8Text.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zolte::teaching {
namespace {

std::string Quoted(const std::string &text) {
    return "« " + EscapedUtf8(text) + " »";
}

// The identifier with its letters in small letters, as a Windows share compares names: ASCII
// and the Latin-1 capitals.
std::u32string CaseFolded(const std::string &id) {
    // Decoding comes first so that an accented letter is one character to fold, not two bytes.
    std::u32string folded =
        IsMultiByteUtf8(id) ? DecodeUtf8(id) : std::u32string(id.begin(), id.end());
    for (char32_t &c : folded) {
        // In both ranges the small letter lies 0x20 above its capital: É (0xC9) becomes é (0xE9).
        // 0xD7 is the multiplication sign among the capitals; shifted, it would become the
        // division sign 0xF7.
        if ((c >= U'A' && c <= U'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) {
            c += 0x20;
        }
    }
    return folded;
}

// A folder opened to move entries in and out of it; a link in its place is refused.
class FolderHandle {
  public:
    // An empty path means the current folder, in keeping with the callers, who put folder and file
    // name together without adding a '/'.
    explicit FolderHandle(const std::string &path)
        : fd_(open(path.empty() ? "." : path.c_str(),
                   O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC)) {}
    ~FolderHandle() {
        if (fd_ >= 0) {
            close(fd_);
        }
    }
    // A copy would close the same descriptor a second time, perhaps after the system gave its
    // number to another file.
    FolderHandle(const FolderHandle &) = delete;
    FolderHandle &operator=(const FolderHandle &) = delete;

    bool IsOpen() const { return fd_ >= 0; }
    int Fd() const { return fd_; }
    // Whether the folder has an entry of that name, whatever its kind.
    bool Holds(const std::string &name) const {
        struct stat status {};
        // The entry itself is looked at, not what a link points to, so a dangling link also counts
        // as taking the name.
        return fstatat(fd_, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0;
    }
    // A rename changes the folders, not the file, so it is the folders that must reach the disk;
    // MovePupilFiles syncs both after its last move.
    bool Sync() const { return fsync(fd_) == 0; }

  private:
    int fd_;
};

// Renames without replacing: an entry that appeared at `to` since it was checked stays.
bool MoveEntry(const FolderHandle &from, const std::string &fromName, const FolderHandle &to,
               const std::string &toName) {
    if (renameat2(from.Fd(), fromName.c_str(), to.Fd(), toName.c_str(), RENAME_NOREPLACE) == 0) {
        return true;
    }
    // A file system without the no-replace flag: the checks made under the locks stand.
    if ((errno == EINVAL || errno == ENOSYS) && !to.Holds(toName)) {
        // Plain renameat would replace an existing target, hence the question to Holds just
        // before. errno is read ahead of that call, which may overwrite it.
        return renameat(from.Fd(), fromName.c_str(), to.Fd(), toName.c_str()) == 0;
    }
    return false;
}

// Moves the pupil's files from one folder to another under another identifier, the journals
// first and the score file last, each locked; on a failure the files moved go back.
PupilMoveOutcome MovePupilFiles(const std::string &fromFolder, const std::string &id,
                                const std::string &toFolder, const std::string &newId) {
    PupilMoveOutcome outcome;
    const FolderHandle from(fromFolder);
    const FolderHandle to(toFolder);
    if (!from.IsOpen() || !to.IsOpen()) {
        outcome.refusal = "le dossier " + EscapedUtf8(from.IsOpen() ? toFolder : fromFolder) +
                          " ne peut pas être ouvert";
        return outcome;
    }
    // The two lists run in parallel: names[i] becomes newNames[i], and index 0 is the score file.
    const std::vector<std::string> names = PupilFileNames(id);
    const std::vector<std::string> newNames = PupilFileNames(newId);
    // Keeps every LockedFile alive until the function returns, so the locks last through the moves
    // and any moves back.
    std::vector<LockedFile> locks;
    // Indexes of the files that exist. Index 0 is always among them, since a missing score file
    // returns early, so the rotation below has a first element to move: {0, 2} becomes {2, 0}.
    std::vector<size_t> present;
    for (size_t i = 0; i < names.size(); ++i) {
        LockedFile file(fromFolder, names[i], FileAccess::ReadWrite, FileLock::Exclusive);
        if (!file.IsOpen()) {
            // A pupil may lack either journal, which is then skipped; without the score file (i ==
            // 0) there is no pupil to move.
            const bool missingJournal = i > 0 && file.Failure() == FileOpenFailure::Missing;
            if (missingJournal) {
                continue;
            }
            outcome.refusal =
                file.Failure() == FileOpenFailure::Missing
                    ? "l'élève " + Quoted(id) + " n'existe pas dans " + EscapedUtf8(fromFolder)
                : file.Failure() == FileOpenFailure::LockTimeout
                    ? EscapedUtf8(names[i]) + " est occupé par un autre programme ; réessayez"
                    : NotRegularFileText(EscapedUtf8(fromFolder + names[i]));
            return outcome;
        }
        // Checked for each file found before the first rename, so this refusal leaves the folders
        // as they were. It also stops a rename to the identifier the pupil already has, whose
        // score file holds the name.
        if (to.Holds(newNames[i])) {
            outcome.refusal = PupilFileExistsText(EscapedUtf8(toFolder + newNames[i]));
            return outcome;
        }
        locks.push_back(std::move(file));
        present.push_back(i);
    }
    // The score file, always present, moves last: until then the pupil stays where they were.
    std::rotate(present.begin(), present.begin() + 1, present.end());
    std::vector<size_t> done;
    for (const size_t i : present) {
        if (!MoveEntry(from, names[i], to, newNames[i])) {
            // Undoes only the completed moves, newest first: with the order 1, 2, 0 and a failure
            // at 0, file 2 goes back, then file 1.
            for (auto back = done.rbegin(); back != done.rend(); ++back) {
                (void)MoveEntry(to, newNames[*back], from, names[*back]);
            }
            outcome.refusal = "le système refuse de déplacer " +
                              EscapedUtf8(fromFolder + names[i]) + " ; rien n'a changé";
            return outcome;
        }
        done.push_back(i);
        outcome.moved.push_back(EscapedUtf8(fromFolder + names[i]) + " → " +
                                EscapedUtf8(toFolder + newNames[i]));
    }
    (void)from.Sync();
    (void)to.Sync();
    outcome.done = true;
    return outcome;
}

std::string ArchiveFolder(const std::string &dataFolder) {
    // dataFolder must end in '/' or be empty: "data/" gives "data/archives/".
    return dataFolder + kArchiveFolderName + '/';
}

bool ArchiveFolderReady(const std::string &dataFolder, std::string &refusal) {
    const std::string path = ArchiveFolder(dataFolder);
    // EEXIST is the usual answer once a first pupil has been archived.
    if (mkdir(path.c_str(), 0777) != 0 && errno != EEXIST) {
        refusal = "le dossier " + EscapedUtf8(path) + " ne peut pas être créé";
        return false;
    }
    struct stat status {};
    // mkdir also answers EEXIST when the name belongs to an ordinary file, so the kind of entry is
    // checked separately.
    if (lstat(path.c_str(), &status) != 0 || !S_ISDIR(status.st_mode)) {
        refusal = EscapedUtf8(path) + " n'est pas un dossier ; il reste tel quel";
        return false;
    }
    return true;
}

} // namespace

std::vector<std::string> PupilFileNames(const std::string &id) {
    // The order matters to MovePupilFiles, which treats the first name as the one file that must
    // exist and moves it last.
    return {ScoreFileName(id), JournalFileName(id), ExerciseJournalFileName(id)};
}

std::string CaseTwinText(const std::string &id, const std::string &twin) {
    return "l'identifiant " + Quoted(id) + " ne diffère de " + Quoted(twin) +
           " que par les majuscules : sur un partage Windows, ce serait le même fichier";
}

std::string CaseTwinIn(const std::string &folder, const std::string &id) {
    // Only the first kPupilIdLength bytes of the identifier count in the comparison, here and in
    // the loop.
    const std::u32string folded = CaseFolded(id.substr(0, kPupilIdLength));
    for (const std::string &other :
         zolte::ScoreFileIdsIn(folder).value_or(std::vector<std::string>{})) {
        // The same identifier is passed over, so callers must find an exact duplicate by other
        // means; MovePupilFiles does so through Holds.
        if (other != id.substr(0, kPupilIdLength) && CaseFolded(other) == folded) {
            return other;
        }
    }
    return {};
}

PupilMoveOutcome RenamePupil(const std::string &dataFolder, const std::string &id,
                             const std::string &newId) {
    PupilMoveOutcome outcome;
    NewPupilOutcome check;
    // PupilHeaderOf judges a whole entry, so "x" fills the first name and the identifier is what
    // gets tested. The header it returns is dropped.
    if (!PupilHeaderOf({newId, "x", ""}, check)) {
        outcome.refusal = check.refusal;
        return outcome;
    }
    // A twin by case is refused, unless it is the pupil renamed (lea becoming Lea).
    if (const std::string twin = CaseTwinIn(dataFolder, newId); !twin.empty() && twin != id) {
        outcome.refusal = CaseTwinText(newId, twin);
        return outcome;
    }
    // An existing pupil with exactly newId is no twin by case; that one is refused in here.
    return MovePupilFiles(dataFolder, id, dataFolder, newId);
}

PupilMoveOutcome ChangePupilNames(const std::string &dataFolder, const std::string &id,
                                  const std::string &name1, const std::string &name2) {
    PupilMoveOutcome outcome;
    NewPupilOutcome checked;
    // Here "x" fills the identifier: the pupil exists already, and only the names are to be judged
    // and converted.
    const std::optional<PupilHeader> names = PupilHeaderOf({"x", name1, name2}, checked);
    if (!names) {
        outcome.refusal = checked.refusal;
        return outcome;
    }
    const std::string fileName = ScoreFileName(id);
    // One exclusive lock covers reading, changing and writing, so another program that takes the
    // lock cannot change the header in between.
    LockedFile file(dataFolder, fileName, FileAccess::ReadWrite, FileLock::Exclusive);
    // Kept unchanged after the read: it is both the source of the new header and what is written
    // back if the write falls short.
    PupilHeaderBytes bytes{};
    if (!file.IsOpen() ||
        file.ReadAt(0, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) {
        outcome.refusal =
            file.IsOpen() || file.Failure() != FileOpenFailure::Missing
                ? "le fichier " + EscapedUtf8(dataFolder + fileName) +
                      " ne peut pas être lu et écrit"
                : "l'élève " + Quoted(id) + " n'existe pas dans " + EscapedUtf8(dataFolder);
        return outcome;
    }
    // Starting from the decoded header keeps its other fields; only the two names are replaced.
    PupilHeader header = DecodePupilHeader(bytes);
    header.name1 = names->name1;
    header.name2 = names->name2;
    const PupilHeaderBytes written = EncodePupilHeader(header);
    if (file.WriteAt(0, written.data(), written.size()) != static_cast<ssize_t>(written.size())) {
        // A write cut short gives the header its old bytes back.
        (void)file.WriteAt(0, bytes.data(), bytes.size());
        outcome.refusal = "l'écriture de " + EscapedUtf8(dataFolder + fileName) + " a échoué";
        return outcome;
    }
    // Some file systems, network shares among them, report a failed write only at closing, so
    // success waits for it.
    if (!file.Close()) {
        outcome.refusal = "l'écriture de " + EscapedUtf8(dataFolder + fileName) + " a échoué";
        return outcome;
    }
    outcome.done = true;
    outcome.notes = checked.notes;
    outcome.moved.push_back(EscapedUtf8(dataFolder + fileName));
    return outcome;
}

PupilMoveOutcome ArchivePupil(const std::string &dataFolder, const std::string &id) {
    PupilMoveOutcome outcome;
    if (!ArchiveFolderReady(dataFolder, outcome.refusal)) {
        return outcome;
    }
    // Same identifier on both sides, only the folder changes; a pupil already archived under it
    // makes the move refuse.
    return MovePupilFiles(dataFolder, id, ArchiveFolder(dataFolder), id);
}

PupilMoveOutcome RestorePupil(const std::string &dataFolder, const std::string &id) {
    PupilMoveOutcome outcome;
    if (const std::string twin = CaseTwinIn(dataFolder, id); !twin.empty()) {
        outcome.refusal = CaseTwinText(id, twin);
        return outcome;
    }
    // The archive folder is not created here: when it is missing, the move refuses because it
    // cannot be opened.
    return MovePupilFiles(ArchiveFolder(dataFolder), id, dataFolder, id);
}

std::vector<std::string> ArchivedPupilIds(const std::string &dataFolder) {
    // When the folder's identifiers cannot be had, the list is empty rather than an error.
    return zolte::ScoreFileIdsIn(ArchiveFolder(dataFolder)).value_or(std::vector<std::string>{});
}

} // namespace zolte::teaching

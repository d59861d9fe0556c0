// Saving a file so that it is never found half written: the new bytes go into a file of their
// own beside it, are synced to the disk and only then renamed over it; the previous version is
// kept beside it with ".bak" after its name.
#ifndef ZOLTE_TEACHING_ATOMICFILESAVE_H
#define ZOLTE_TEACHING_ATOMICFILESAVE_H

#include <string>
#include <string_view>

struct SaveResult {
    bool ok = false;
    std::string error; // in French, when not ok
};

// Writes bytes as the file at path (a link is followed to its file). On a failure the file,
// and its ".bak", keep what they held, and no file of the save is left behind.
SaveResult SaveFileAtomically(const std::string &path, std::string_view bytes);

#endif

// Entries that stand in the data folder where a pupil's file would be but are no regular file of
// it: links to a file or a folder outside, a hard link to a file outside (another name of that
// file), a link to nothing, a folder, a FIFO.
#ifndef ZOLTE_TESTS_HOSTILEENTRY_H
#define ZOLTE_TESTS_HOSTILEENTRY_H

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <sys/stat.h>

namespace zolte::test {

enum class EntryKind { LinkToFile, HardLinkToFile, LinkToFolder, DanglingLink, Folder, Fifo };

struct HostileCase {
    std::string name;
    EntryKind kind;
};

inline void PrintTo(const HostileCase &row, std::ostream *out) {
    *out << row.name;
}

// Makes entry of the given kind; the links lead to outsideFile, to outsideFolder, or to a name
// that does not exist in outsideFolder.
inline void MakeHostileEntry(EntryKind kind, const std::string &entry,
                             const std::string &outsideFile, const std::string &outsideFolder) {
    switch (kind) {
    case EntryKind::LinkToFile:
        std::filesystem::create_symlink(outsideFile, entry);
        break;
    case EntryKind::HardLinkToFile:
        std::filesystem::create_hard_link(outsideFile, entry);
        break;
    case EntryKind::LinkToFolder:
        std::filesystem::create_directory_symlink(outsideFolder, entry);
        break;
    case EntryKind::DanglingLink:
        std::filesystem::create_symlink(outsideFolder + "/nowhere.sco", entry);
        break;
    case EntryKind::Folder:
        std::filesystem::create_directory(entry);
        break;
    case EntryKind::Fifo:
        ASSERT_EQ(mkfifo(entry.c_str(), 0600), 0);
        break;
    }
}

} // namespace zolte::test

#endif

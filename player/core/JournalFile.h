// The journal's file in the data folder, opened without following a link and locked for the
// whole of one append or one read.
#ifndef ZOLTE_JOURNALFILE_H
#define ZOLTE_JOURNALFILE_H

#include <cstddef>
#include <string>
#include <sys/types.h>

namespace zolte {

class JournalFile {
  public:
    // Opens folder + name: for appending (created when missing, exclusive lock) or for reading
    // (an existing file, shared lock). Only a regular file is opened.
    JournalFile(const std::string &folder, const std::string &name, bool forAppending);
    ~JournalFile();
    JournalFile(const JournalFile &) = delete;
    JournalFile &operator=(const JournalFile &) = delete;

    bool IsOpen() const { return fd_ >= 0; }
    // Whether the open failed only because there is no such file.
    bool Missing() const { return missing_; }
    off_t Size() const;
    ssize_t ReadAt(off_t offset, void *bytes, size_t size) const;
    ssize_t WriteAt(off_t offset, const void *bytes, size_t size) const;
    bool Truncate(off_t size) const;
    bool Close();

  private:
    int fd_ = -1;
    bool missing_ = false;
};

} // namespace zolte

#endif

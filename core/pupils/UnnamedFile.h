// A new file of a folder that gets its name only once it is whole, so that nobody ever finds it
// half written and a program that dies while writing it leaves nothing behind: an unnamed file
// (O_TMPFILE) where the file system has them, else a temporary file with a name of its own,
// which is removed when it gets no other.
#ifndef ZOLTE_UNNAMEDFILE_H
#define ZOLTE_UNNAMEDFILE_H

#include <string>
#include <string_view>
#include <sys/types.h>

namespace zolte {

class UnnamedFile {
  public:
    // Opens the new file in `folder` (ending with '/', or empty for the current folder), with
    // `mode` less the umask. The temporary name, where one is needed, is `temporaryPrefix`
    // followed by six random characters. A failure leaves it closed, with errno in Error().
    UnnamedFile(const std::string &folder, std::string temporaryPrefix, mode_t mode);
    ~UnnamedFile();
    UnnamedFile(const UnnamedFile &) = delete;
    UnnamedFile &operator=(const UnnamedFile &) = delete;

    bool IsOpen() const { return fd_ >= 0; }
    int Error() const { return error_; }
    // Whether the file has a temporary name until it gets its own (no O_TMPFILE here).
    bool HasTemporaryName() const { return !temporaryName_.empty(); }
    int Descriptor() const { return fd_; }

    // Writes all the bytes from where the last write ended, then waits until they are on the
    // disk. False, with errno in Error(), when either fails (ENOSPC for a write that stops).
    bool WriteAndSync(std::string_view bytes);

    // Gives the file the name `name` in the folder, never over an existing entry of that name
    // (a link among them). 0, or the system's error (EEXIST when the name is taken).
    int LinkAs(const std::string &name);
    // Gives the file the name `name`, in place of whatever file has it now (rename). 0, or the
    // system's error.
    int ReplaceAs(const std::string &name);

    // Waits until the folder's entries are on the disk. 0, or the system's error.
    int SyncFolder() const;

  private:
    int LinkUnder(const std::string &name) const;
    // Gives the unnamed file a temporary name of its own, to be renamed.
    int LinkUnderTemporaryName();

    int folderFd_ = -1;
    int fd_ = -1;
    int error_ = 0;
    std::string temporaryPrefix_;
    std::string temporaryName_; // empty while the file has no name
};

} // namespace zolte

#endif

// A small tmpfs of a test's own, mounted on a fresh folder and unmounted when it goes out of
// scope, also when the test fails. Mounting needs root; without it, or where the system refuses,
// nothing is mounted and the reason is kept for the test's skip message.
#ifndef ZOLTE_TESTS_TMPFSMOUNT_H
#define ZOLTE_TESTS_TMPFSMOUNT_H

#include <cstddef>
#include <string>

namespace zolte::test {

class TmpfsMount {
  public:
    explicit TmpfsMount(size_t sizeBytes);
    ~TmpfsMount();
    TmpfsMount(const TmpfsMount &) = delete;
    TmpfsMount &operator=(const TmpfsMount &) = delete;

    bool Mounted() const { return mounted_; }
    // Why nothing is mounted.
    const std::string &Refusal() const { return refusal_; }
    // The mount point with its final '/'.
    std::string Path() const { return folder_ + "/"; }

    // Writes a file until the file system has no room left; false if it never fills.
    bool Fill() const;
    // Makes the whole file system read-only, as a disk that the system turned read-only.
    bool RemountReadOnly() const;

  private:
    size_t sizeBytes_;
    std::string folder_;
    bool mounted_ = false;
    std::string refusal_;
};

} // namespace zolte::test

#endif

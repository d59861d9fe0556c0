/*
 * The constructor works through its steps in order (root check, new folder, mount) and stops at
 * the first that fails, leaving the cause in refusal_. The destructor undoes as much as was
 * reached: folder_ stays empty until mkdtemp succeeds, and mounted_ is set only after the mount.
 * Fill and RemountReadOnly act on the mounted file system and don't check for it, so a test calls
 * them only once Mounted() is true.
 */
#include "TmpfsMount.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/mount.h>
#include <unistd.h>
#include <vector>

namespace zolte::test {

TmpfsMount::TmpfsMount(size_t sizeBytes) : sizeBytes_(sizeBytes) {
    if (geteuid() != 0) {
        refusal_ = "mounting a tmpfs needs root";
        return;
    }
    std::string pattern = (std::filesystem::temp_directory_path() / "zolte-tmpfs-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        refusal_ = std::string("no folder to mount on: ") + std::strerror(errno);
        return;
    }
    folder_ = pattern;
    const std::string options = "size=" + std::to_string(sizeBytes_) + ",mode=0700";
    if (mount("tmpfs", folder_.c_str(), "tmpfs", MS_NOSUID | MS_NODEV | MS_NOEXEC,
              options.c_str()) != 0) {
        refusal_ = std::string("the system refuses to mount a tmpfs: ") + std::strerror(errno);
        return;
    }
    mounted_ = true;
}

TmpfsMount::~TmpfsMount() {
    // Lazily if a file is still open on it, so that the mount never outlives the test.
    if (mounted_ && umount2(folder_.c_str(), 0) != 0) {
        umount2(folder_.c_str(), MNT_DETACH);
    }
    if (!folder_.empty()) {
        rmdir(folder_.c_str());
    }
}

bool TmpfsMount::Fill() const {
    const int fd = open((Path() + "filler").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (fd < 0) {
        return false;
    }
    const std::vector<char> block(4096, 'x');
    const auto whole = static_cast<ssize_t>(block.size());
    ssize_t n = whole;
    // The bound ends the loop even if the size limit doesn't hold: with 65536 bytes it stops after
    // at most 33 blocks.
    for (size_t written = 0; n == whole && written <= 2 * sizeBytes_; written += block.size()) {
        n = write(fd, block.data(), block.size());
    }
    // A short write took the last free bytes; the next one finds no room.
    if (n >= 0) {
        n = write(fd, block.data(), block.size());
    }
    // errno is read before close, which could overwrite it.
    const bool full = n < 0 && errno == ENOSPC;
    close(fd);
    return full;
}

bool TmpfsMount::RemountReadOnly() const {
    return mount(nullptr, folder_.c_str(), nullptr,
                 MS_REMOUNT | MS_RDONLY | MS_NOSUID | MS_NODEV | MS_NOEXEC, nullptr) == 0;
}

} // namespace zolte::test

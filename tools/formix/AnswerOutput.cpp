/*
 * Gathers answer lines in one buffer that only Flush writes out, called by WriteLine, by the wait
 * check and by the destructor. After a failed write, later lines are dropped.
 */
#include "AnswerOutput.h"

#include <cerrno>
#include <poll.h>
#include <unistd.h>

namespace {

// Whether a read of fd would return at once (data, its end, or an error).
bool CanReadWithoutWaiting(int fd) {
    pollfd request{fd, POLLIN, 0};
    int ready;
    do {
        ready = poll(&request, 1, 0);
    } while (ready < 0 && errno == EINTR);
    return ready != 0;
}

} // namespace

AnswerOutput::AnswerOutput(int fd) : fd_(fd), lineByLine_(isatty(fd) == 1) {
    pending_.reserve(kPieceBytes);
}

AnswerOutput::~AnswerOutput() {
    Flush();
}

void AnswerOutput::WriteLine(std::string_view line) {
    pending_.append(line);
    pending_.push_back('\n');
    if (lineByLine_ || pending_.size() >= kPieceBytes) {
        Flush();
    }
}

bool AnswerOutput::Flush() {
    std::size_t written = 0;
    while (!failed_ && written < pending_.size()) {
        // After a partial write of 4096 bytes, the next one starts at offset 4096.
        const ssize_t count = write(fd_, pending_.data() + written, pending_.size() - written);
        if (count > 0) {
            written += static_cast<std::size_t>(count);
        } else if (count < 0 && errno != EINTR) {
            failed_ = true;
        }
    }
    // Emptied after a failure too, so unwritable lines do not pile up.
    pending_.clear();
    return !failed_;
}

void AnswerOutput::FlushBeforeWaitingFor(std::istream &in, int inFd) {
    // The stream's buffer is checked as well, since poll cannot see bytes already read from the
    // descriptor.
    if (pending_.empty() || in.rdbuf()->in_avail() > 0 || CanReadWithoutWaiting(inFd)) {
        return;
    }
    Flush();
}

// Where the answers go. On a terminal each line is written as it is answered; anywhere else
// (a pipe, a file) the lines are gathered and written in large pieces, at the end and whenever
// the next line of input is not there yet, so that a program waiting for an answer gets it.
#ifndef FORMIX_CLI_ANSWER_OUTPUT_H
#define FORMIX_CLI_ANSWER_OUTPUT_H

#include <istream>
#include <string>
#include <string_view>

class AnswerOutput {
  public:
    // Writes to the file descriptor fd, which it does not close.
    explicit AnswerOutput(int fd);
    ~AnswerOutput();
    AnswerOutput(const AnswerOutput &) = delete;
    AnswerOutput &operator=(const AnswerOutput &) = delete;

    // One line of answer, given without its line break.
    void WriteLine(std::string_view line);
    // Writes what was gathered; false once a write has failed.
    bool Flush();
    // Flushes when reading the next line of in would wait: nothing is left in its buffer and
    // the descriptor inFd has nothing to read yet.
    void FlushBeforeWaitingFor(std::istream &in, int inFd);

  private:
    static constexpr std::size_t kPieceBytes = 64 * 1024;

    const int fd_;
    const bool lineByLine_;
    bool failed_ = false;
    std::string pending_;
};

#endif

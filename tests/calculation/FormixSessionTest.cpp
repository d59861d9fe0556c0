// formix talking with another program: each answer arrives before formix waits for the next
// line, whether its output is a pipe (where it gathers its lines) or a terminal; and what it
// writes to a terminal carries no control character of the line.
#include "AnswerOutput.h"
#include "EscapedText.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <ostream>
#include <poll.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>
#include <vector>

namespace {

// How long a test waits for an answer before it calls formix stuck: not a measure of speed.
constexpr int kStuckAfterMs = 20'000;

// formix running with a pipe for its input and a pipe or a terminal for its output.
class RunningFormix {
  public:
    explicit RunningFormix(bool terminal) {
        int input[2];
        if (pipe(input) != 0) {
            return;
        }
        int outputRead = -1;
        int outputWrite = -1;
        if (terminal) {
            outputRead = posix_openpt(O_RDWR | O_NOCTTY);
            if (outputRead < 0 || grantpt(outputRead) != 0 || unlockpt(outputRead) != 0) {
                return;
            }
            outputWrite = open(ptsname(outputRead), O_RDWR | O_NOCTTY);
            termios raw{};
            tcgetattr(outputWrite, &raw);
            cfmakeraw(&raw); // line breaks as written, no echo
            tcsetattr(outputWrite, TCSANOW, &raw);
        } else {
            int output[2];
            if (pipe(output) != 0) {
                return;
            }
            outputRead = output[0];
            outputWrite = output[1];
        }
        pid_ = fork();
        if (pid_ == 0) {
            dup2(input[0], STDIN_FILENO);
            dup2(outputWrite, STDOUT_FILENO);
            close(input[0]);
            close(input[1]);
            close(outputRead);
            close(outputWrite);
            execl(FORMIX_PROGRAM, FORMIX_PROGRAM, static_cast<char *>(nullptr));
            _exit(127);
        }
        close(input[0]);
        close(outputWrite);
        in_ = input[1];
        out_ = outputRead;
    }
    ~RunningFormix() {
        CloseInput();
        if (out_ >= 0) {
            close(out_);
        }
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
    }
    RunningFormix(const RunningFormix &) = delete;
    RunningFormix &operator=(const RunningFormix &) = delete;

    bool Started() const { return pid_ > 0 && in_ >= 0 && out_ >= 0; }

    void Write(const std::string &text) const {
        ASSERT_EQ(write(in_, text.data(), text.size()), static_cast<ssize_t>(text.size()));
    }

    // Reads until the text holds lineCount line breaks, or formix stops writing.
    std::string ReadLines(int lineCount) {
        while (Count(received_, '\n') < lineCount) {
            pollfd ready{out_, POLLIN, 0};
            if (poll(&ready, 1, kStuckAfterMs) != 1) {
                break;
            }
            char piece[4096];
            const ssize_t count = read(out_, piece, sizeof piece);
            if (count <= 0) {
                break;
            }
            received_.append(piece, static_cast<size_t>(count));
        }
        std::string lines;
        for (int line = 0; line < lineCount && !received_.empty(); ++line) {
            const size_t end = received_.find('\n');
            const size_t taken = end == std::string::npos ? received_.size() : end + 1;
            lines += received_.substr(0, taken);
            received_.erase(0, taken);
        }
        return lines;
    }

    void CloseInput() {
        if (in_ >= 0) {
            close(in_);
            in_ = -1;
        }
    }

    // The exit status once formix has ended; -1 when it did not end normally.
    int Status() {
        int status = 0;
        if (waitpid(pid_, &status, 0) != pid_) {
            return -1;
        }
        pid_ = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

  private:
    static int Count(const std::string &text, char c) {
        int count = 0;
        for (const char each : text) {
            count += each == c ? 1 : 0;
        }
        return count;
    }

    pid_t pid_ = -1;
    int in_ = -1;
    int out_ = -1;
    std::string received_;
};

struct Exchange {
    std::string written; // what the other program writes, without closing formix's input
    std::string answers; // what it must receive before it writes more
};

struct SessionRow {
    const char *name;
    bool terminal;
    std::vector<Exchange> exchanges;
    int status; // once the input is closed
};

void PrintTo(const SessionRow &row, std::ostream *out) {
    *out << row.name << (row.terminal ? " (terminal)" : " (pipe)");
}

class FormixSessionTest : public testing::TestWithParam<SessionRow> {};

TEST_P(FormixSessionTest, EachAnswerArrivesBeforeTheNextLineIsRead) {
    const SessionRow &row = GetParam();
    RunningFormix formix(row.terminal);
    ASSERT_TRUE(formix.Started());
    for (const Exchange &exchange : row.exchanges) {
        SCOPED_TRACE(exchange.written);
        formix.Write(exchange.written);
        int lines = 0;
        for (const char c : exchange.answers) {
            lines += c == '\n' ? 1 : 0;
        }
        EXPECT_EQ(formix.ReadLines(lines), exchange.answers);
    }
    formix.CloseInput();
    EXPECT_EQ(formix.ReadLines(1), "") << "nothing after the last answer";
    EXPECT_EQ(formix.Status(), row.status);
}

const std::vector<Exchange> kQuestionsAndAnswers = {
    {"2+3=\n", "5\n"},
    {"REP*2=\n", "10\n"},
    {"1=\n2=\n3=\n", "1\n2\n3\n"},
    // A line written in two pieces is answered once whole.
    {"4*", ""},
    {"5=\n", "20\n"},
};

const std::vector<Exchange> kControlCharacters = {
    {"\x1b[2J1+1=\n", "\\x1b[2J1+1 !! Mot inconnu.\n"},
    {"1\t+1=\n", "1\\x09+1 !! Mot inconnu.\n"},
    {"2\x7f=\n", "2\\x7f !! Mot inconnu.\n"},
    {"3\xc2\x9b"
     "0m=\n",
     "3\\x9b0m !! Mot inconnu.\n"},
};

INSTANTIATE_TEST_SUITE_P(
    Sessions, FormixSessionTest,
    testing::Values(SessionRow{"QuestionsThroughPipe", false, kQuestionsAndAnswers, 0},
                    SessionRow{"QuestionsOnTerminal", true, kQuestionsAndAnswers, 0},
                    SessionRow{"ControlCharactersThroughPipe", false, kControlCharacters, 1},
                    SessionRow{"ControlCharactersOnTerminal", true, kControlCharacters, 1}),
    [](const testing::TestParamInfo<SessionRow> &row) { return std::string(row.param.name); });

struct EscapeRow {
    const char *name;
    std::u32string text;
    std::u32string escaped;
};

void PrintTo(const EscapeRow &row, std::ostream *out) {
    *out << row.name;
}

class EscapeControlCharactersTest : public testing::TestWithParam<EscapeRow> {};

TEST_P(EscapeControlCharactersTest, WritesThemAsHexadecimal) {
    EXPECT_EQ(EscapeControlCharacters(GetParam().text), GetParam().escaped);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, EscapeControlCharactersTest,
    testing::Values(EscapeRow{"PlainTextUnchanged", U"2+3 !! Mot inconnu.", U"2+3 !! Mot inconnu."},
                    EscapeRow{"AccentsAndSignsUnchanged", U"é×÷€ ", U"é×÷€ "},
                    EscapeRow{"Escape", U"\x1b[31m", U"\\x1b[31m"},
                    EscapeRow{"LineBreaks", U"1\n2\r3", U"1\\x0a2\\x0d3"},
                    EscapeRow{"NulAndUnitSeparator", std::u32string(U"\0\x1f", 2), U"\\x00\\x1f"},
                    EscapeRow{"DeleteAndC1", U"\x7f\x80\x9f\xa0", U"\\x7f\\x80\\x9f\xa0"},
                    EscapeRow{"BackslashUnchanged", U"\\x1b", U"\\x1b"}),
    [](const testing::TestParamInfo<EscapeRow> &row) { return std::string(row.param.name); });

// Lines gathered for a pipe reach it all, in order, in large writes and at the last flush.
TEST(AnswerOutputTest, GathersLinesForAPipeAndWritesThemAll) {
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    fcntl(ends[0], F_SETFL, O_NONBLOCK);
    std::string expected;
    {
        AnswerOutput output(ends[1]);
        for (int line = 0; line < 100; ++line) {
            output.WriteLine(std::to_string(line));
            expected += std::to_string(line) + "\n";
        }
        char nothing;
        EXPECT_EQ(read(ends[0], &nothing, 1), -1) << "a few lines wait for the flush";
        EXPECT_TRUE(output.Flush());
    }
    std::string received(expected.size() + 1, '\0');
    EXPECT_EQ(read(ends[0], received.data(), received.size()),
              static_cast<ssize_t>(expected.size()));
    received.resize(expected.size());
    EXPECT_EQ(received, expected);
    close(ends[0]);
    close(ends[1]);
}

// A flush that cannot write says so, once and for every later flush.
TEST(AnswerOutputTest, FailedWriteReported) {
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    close(ends[0]);
    std::signal(SIGPIPE, SIG_IGN);
    AnswerOutput output(ends[1]);
    output.WriteLine("1");
    EXPECT_FALSE(output.Flush());
    output.WriteLine("2");
    EXPECT_FALSE(output.Flush());
    std::signal(SIGPIPE, SIG_DFL);
    close(ends[1]);
}

// What waits in the input's buffer needs no flush; an empty buffer on an empty pipe does.
TEST(AnswerOutputTest, FlushesOnlyBeforeAWait) {
    int answers[2];
    int questions[2];
    ASSERT_EQ(pipe(answers), 0);
    ASSERT_EQ(pipe(questions), 0);
    fcntl(answers[0], F_SETFL, O_NONBLOCK);
    AnswerOutput output(answers[1]);
    char received[16];
    std::istringstream buffered("2=\n");
    output.WriteLine("1");
    output.FlushBeforeWaitingFor(buffered, questions[0]);
    EXPECT_EQ(read(answers[0], received, sizeof received), -1) << "a line is there to read";
    ASSERT_EQ(write(questions[1], "x", 1), 1);
    std::istringstream drained;
    output.FlushBeforeWaitingFor(drained, questions[0]);
    EXPECT_EQ(read(answers[0], received, sizeof received), -1) << "the pipe holds a byte";
    ASSERT_EQ(read(questions[0], received, 1), 1);
    output.FlushBeforeWaitingFor(drained, questions[0]);
    EXPECT_EQ(read(answers[0], received, sizeof received), 2) << "the next read would wait";
    for (int fd : {answers[0], answers[1], questions[0], questions[1]}) {
        close(fd);
    }
}

} // namespace

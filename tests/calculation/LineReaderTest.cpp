// formix's reading of standard input: lines in bounded pieces, whatever their length.
#include "LineReader.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <istream>
#include <ostream>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

namespace {

// Feeds streams to LineReader and compares the lines that Next gives, in order, with those
// expected. ReadAll serves the table of small inputs: it calls Next until it returns false and
// copies each line, since the same string is passed again. The huge line comes from
// HugeLineStream, and its test calls Next directly so that it can check the string's capacity too.
std::vector<std::string> ReadAll(std::istream &in) {
    LineReader reader(in);
    std::vector<std::string> lines;
    for (std::string line; reader.Next(line);) {
        lines.push_back(line);
    }
    return lines;
}

struct ReadRow {
    const char *name;
    std::string input;
    std::vector<std::string> lines;
};

void PrintTo(const ReadRow &row, std::ostream *out) {
    *out << row.name;
}

const std::string kLongest(LineReader::kKeptBytes, '7');

// A line longer than kKeptBytes is expected as its first kKeptBytes bytes plus the last non-blank
// byte after them: kLongest followed by "8 9 " gives kLongest + "9", and the 8 is lost. A carriage
// return past the limit counts as such a byte and stays.
const ReadRow kReadRows[] = {
    {"Nothing", "", {}},
    {"OneLine", "1+1=\n", {"1+1="}},
    {"LastLineUnterminated", "1=\n2=", {"1=", "2="}},
    {"EmptyLinesKept", "\n\n3=\n", {"", "", "3="}},
    {"CarriageReturnDropped", "1=\r\n2=\r\n", {"1=", "2="}},
    {"TrailingBlanksDropped", "1+1=   \n   \n", {"1+1=", ""}},
    {"BlanksInsideKept", "1 +  1 =\n", {"1 +  1 ="}},
    {"NulBytesKept",
     std::string("1\0"
                 "2\n",
                 4),
     {std::string("1\0"
                  "2",
                  3)}},
    {"LongestKeptWhole", kLongest + "\n", {kLongest}},
    {"LongerCutWithANonBlank", kLongest + "8 9 \n1=\n", {kLongest + "9", "1="}},
    {"LongRunOfBlanksThenText",
     "1" + std::string(5000, ' ') + "2\n",
     {"1" + std::string(LineReader::kKeptBytes - 1, ' ') + "2"}},
    {"CutCarriageReturnStays", kLongest + "\r\n", {kLongest + "\r"}},
    {"LongRunOfBlanksAtEnd", "1=" + std::string(9000, ' ') + "\n2=\n", {"1=", "2="}},
};

class LineReaderTest : public testing::TestWithParam<ReadRow> {};

TEST_P(LineReaderTest, GivesTheLines) {
    std::istringstream in(GetParam().input);
    EXPECT_EQ(ReadAll(in), GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(Inputs, LineReaderTest, testing::ValuesIn(kReadRows),
                         [](const auto &paramInfo) { return std::string(paramInfo.param.name); });

// A stream of one line of `length` digits and a short line after it, made as it is read: the
// reader's memory, not the stream's, is what a huge line could fill.
class HugeLineStream : public std::streambuf {
  public:
    explicit HugeLineStream(std::size_t length) : left_(length) {}

  protected:
    // Called when the characters set by the last setg are used up. The digits come in pieces of at
    // most 65536 from one refilled buffer; once left_ is 0 the tail is given a single time, then
    // end of file.
    int_type underflow() override {
        if (left_ == 0) {
            if (tailGiven_) {
                return traits_type::eof();
            }
            tailGiven_ = true;
            // The - 1 leaves out the string's closing zero: 5 of the 6 bytes are given.
            setg(tail_, tail_, tail_ + sizeof tail_ - 1);
            return traits_type::to_int_type(*gptr());
        }
        const std::size_t size = left_ < sizeof buffer_ ? left_ : sizeof buffer_;
        std::fill(buffer_, buffer_ + size, '9');
        left_ -= size;
        setg(buffer_, buffer_, buffer_ + size);
        return traits_type::to_int_type(*gptr());
    }

  private:
    std::size_t left_;
    bool tailGiven_ = false;
    char buffer_[65536];
    char tail_[6] = "\n4+4=";
};

TEST(LineReaderHugeLine, KeepsOnlyItsBeginning) {
    HugeLineStream huge(200u * 1024 * 1024);
    std::istream in(&huge);
    LineReader reader(in);
    std::string line;
    ASSERT_TRUE(reader.Next(line));
    EXPECT_EQ(line, std::string(LineReader::kKeptBytes + 1, '9'));
    // A growing string may reserve more than it holds, hence the margin of 4; gathering the whole
    // 200 MiB line would go far beyond it.
    EXPECT_LE(line.capacity(), 4 * LineReader::kKeptBytes);
    ASSERT_TRUE(reader.Next(line));
    EXPECT_EQ(line, "4+4=");
    EXPECT_FALSE(reader.Next(line));
}

} // namespace

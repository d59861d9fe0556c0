// The lines of an input stream, read in bounded pieces so that a line of any length costs no
// more memory than the longest line that the calculation can take.
#ifndef FORMIX_CLI_LINE_READER_H
#define FORMIX_CLI_LINE_READER_H

#include <cstddef>
#include <istream>
#include <string>

class LineReader {
  public:
    // More bytes than a line of 255 characters can take in UTF-8 (4 bytes at most each).
    static constexpr std::size_t kKeptBytes = 1024;

    explicit LineReader(std::istream &in) : in_(in) {}

    // The next line without its line break, its trailing blanks and the carriage return that a
    // line break of another system leaves behind. A line longer than kKeptBytes (blanks at its
    // end not counted) gives only its first kKeptBytes bytes and one more that is no blank, so
    // that it stays too long once its trailing blanks go; the rest is read and dropped.
    // False when the stream holds no more line; the last one counts without a line break.
    bool Next(std::string &line);

  private:
    // Adds a piece of the line; blanks are only added once something follows them.
    void Add(std::string &line, const char *piece, std::size_t size);

    std::istream &in_;
    std::size_t pendingBlanks_ = 0;
};

#endif

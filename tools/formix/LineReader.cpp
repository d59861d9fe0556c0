/*
 * Gathers each line from pieces of at most 4095 bytes, which Next reads and passes to Add until a
 * line break or the end of the stream. pendingBlanks_ counts blanks read but not yet stored; Add
 * writes them out once another byte follows, so those that end a line stay out of it.
 */
#include "LineReader.h"

#include <algorithm>
#include <string_view>

namespace {

constexpr std::size_t kPieceBytes = 4096;

} // namespace

bool LineReader::Next(std::string &line) {
    line.clear();
    pendingBlanks_ = 0;
    bool readSomething = false;
    char piece[kPieceBytes];
    for (;;) {
        in_.getline(piece, sizeof piece);
        const auto extracted = static_cast<std::size_t>(in_.gcount());
        const bool atEnd = in_.eof();
        // A full piece sets the fail bit although the line goes on.
        const bool filled = in_.fail() && !atEnd;
        // The count holds the line break when one was taken.
        Add(line, piece, filled || atEnd ? extracted : extracted - 1);
        readSomething = readSomething || extracted > 0;
        if (!filled) {
            break;
        }
        // getline takes nothing while the fail bit is set, so the rest of the line needs it
        // cleared.
        in_.clear();
    }
    if (!readSomething) {
        return false;
    }
    // A cut line has kKeptBytes + 1 bytes; taking off its last one would make it look short
    // enough.
    if (pendingBlanks_ == 0 && !line.empty() && line.back() == '\r' && line.size() <= kKeptBytes) {
        line.pop_back();
    }
    return true;
}

void LineReader::Add(std::string &line, const char *piece, std::size_t size) {
    const std::string_view text(piece, size);
    const std::size_t lastKept = text.find_last_not_of(' ');
    if (lastKept == std::string_view::npos) {
        pendingBlanks_ += size;
        return;
    }
    if (line.size() > kKeptBytes) {
        return;
    }
    // Something follows the blanks: they are part of the line.
    const std::string_view kept = text.substr(0, lastKept + 1);
    if (line.size() + pendingBlanks_ + kept.size() <= kKeptBytes) {
        line.append(pendingBlanks_, ' ');
        line.append(kept);
    } else {
        // With 1000 bytes stored, 10 blanks pending and 50 bytes to add, 10 blanks and 14 bytes
        // fill the 1024, and the last byte makes 1025.
        line.append(std::min(pendingBlanks_, kKeptBytes - line.size()), ' ');
        line.append(kept.substr(0, kKeptBytes - line.size()));
        line.push_back(text[lastKept]);
    }
    pendingBlanks_ = size - lastKept - 1;
}

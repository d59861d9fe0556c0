#include "StatementArea.h"

namespace zolte {
namespace {

int WrappedLineCount(const std::string &line) {
    int count = 1;
    size_t start = 0;
    while (line.size() - start > kStatementAreaColumns) {
        const size_t blank = line.rfind(' ', start + kStatementAreaColumns);
        start =
            blank != std::string::npos && blank > start ? blank + 1 : start + kStatementAreaColumns;
        ++count;
    }
    return count;
}

} // namespace

int StatementAreaLineCount(const std::vector<std::string> &lines) {
    int count = 0;
    for (const std::string &line : lines) {
        count += WrappedLineCount(line);
    }
    return count;
}

} // namespace zolte

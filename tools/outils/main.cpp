// zolte-outils: the teacher's companion of ZOLTE. It checks problem files, creates the pupils'
// score files and reads their results, with the player's own loader and score-file code.
#include "Commands.h"

#include <array>
#include <climits>
#include <iostream>
#include <unistd.h>

namespace {

// The tool's own file, whose folder stands for the data folder when no setting names one.
std::string ProgramPath() {
    std::array<char, PATH_MAX> path;
    const ssize_t length = readlink("/proc/self/exe", path.data(), path.size());
    return length > 0 ? std::string(path.data(), length) : std::string();
}

} // namespace

int main(int argc, char **argv) {
    ToolContext context{std::cout, std::cerr, zolte::ProcessEnvironment, ProgramPath()};
    return RunOutils(std::vector<std::string>(argv + 1, argv + argc), context);
}

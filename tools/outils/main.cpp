// zolte-outils: the teacher's companion of ZOLTE. It checks problem files, creates the pupils'
// score files and reads their results, with the player's own loader and score-file code.
#include "Commands.h"

#include <array>
#include <climits>
#include <exception>
#include <iostream>
#include <new>
#include <unistd.h>

namespace {

// The tool's own file, whose folder stands for the data folder when no setting names one.
std::string ProgramPath() {
    std::array<char, PATH_MAX> path;
    const ssize_t length = readlink("/proc/self/exe", path.data(), path.size());
    return length > 0 ? std::string(path.data(), length) : std::string();
}

} // namespace

// Whatever a command throws (memory that cannot be had, first of all) ends the tool with a
// French message and the failure status, never with an abort.
int main(int argc, char **argv) {
    try {
        ToolContext context{std::cout, std::cerr, zolte::ProcessEnvironment, ProgramPath()};
        return RunOutils(std::vector<std::string>(argv + 1, argv + argc), context);
    } catch (const std::bad_alloc &) {
        std::cout.flush();
        std::cerr << "zolte-outils : mémoire insuffisante ; la commande est arrêtée\n";
    } catch (const std::exception &error) {
        std::cout.flush();
        std::cerr << "zolte-outils : erreur inattendue (" << error.what()
                  << ") ; la commande est arrêtée\n";
    }
    return kExitFailure;
}

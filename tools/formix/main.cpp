// formix: computes a line, or every line of standard input, as the calculation sheet does.
#include "Calculator.h"
#include "CommandLine.h"
#include "Help.h"

#include <iostream>
#include <string>
#include <vector>

namespace {

constexpr int kCalculationFailed = 1;
constexpr int kBadCommandLine = 2;

// Writes the answer where it belongs; true when it was no error.
bool Show(const Answer &answer) {
    switch (answer.kind) {
    case Answer::Kind::Nothing:
        return true;
    case Answer::Kind::Error:
        std::cerr << answer.text << '\n';
        return false;
    case Answer::Kind::Value:
    case Answer::Kind::Mark:
    case Answer::Kind::Copy:
        std::cout << answer.text << '\n';
        return true;
    }
    return true;
}

// Answers every line, the last one too when no line break ends it. The carriage return that a
// line break of another system leaves behind is no part of the line.
bool AnswerStandardInput(Calculator &calculator) {
    bool allComputed = true;
    std::string line;
    while (std::getline(std::cin, line)) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        allComputed = Show(calculator.AnswerLine(line)) && allComputed;
        std::cout.flush();
    }
    return allComputed;
}

} // namespace

int main(int argc, char **argv) {
    const Options options = ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (!options.error.empty()) {
        std::cerr << "formix : " << options.error << "\nVoir « formix --help ».\n";
        return kBadCommandLine;
    }
    if (options.help) {
        std::cout << kHelpText;
        return 0;
    }
    Calculator calculator(options.radians, options.decimals);
    const bool allComputed = options.expression ? Show(calculator.AnswerLine(*options.expression))
                                                : AnswerStandardInput(calculator);
    return allComputed ? 0 : kCalculationFailed;
}

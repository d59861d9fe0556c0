// formix: answers each line given, or every line of standard input, as the calculation sheet
// does; every line gets exactly one line of answer on standard output.
#include "AnswerOutput.h"
#include "CalculationLine.h"
#include "CommandLine.h"
#include "EscapedText.h"
#include "Help.h"
#include "LineReader.h"
#include "Utf8Text.h"

#include <exception>
#include <iostream>
#include <new>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kCalculationFailed = 1;
constexpr int kBadCommandLine = 2;

// Writes the answer to one UTF-8 line; true when the line did not fail.
bool AnswerLine(zolte::CalculationLine &calculation, const std::string &line,
                AnswerOutput &output) {
    const zolte::LineAnswer answer = calculation.Answer(zolte::DecodeUtf8(line));
    output.WriteLine(zolte::EncodeUtf8(EscapeControlCharacters(answer.answer)));
    return answer.outcome != zolte::LineOutcome::Failed;
}

bool AnswerStandardInput(zolte::CalculationLine &calculation, AnswerOutput &output) {
    bool allComputed = true;
    LineReader reader(std::cin);
    std::string line;
    output.FlushBeforeWaitingFor(std::cin, STDIN_FILENO);
    while (reader.Next(line)) {
        allComputed = AnswerLine(calculation, line, output) && allComputed;
        output.FlushBeforeWaitingFor(std::cin, STDIN_FILENO);
    }
    return allComputed;
}

int Run(const std::vector<std::string> &arguments) {
    const Options options = ParseCommandLine(arguments);
    if (!options.error.empty()) {
        std::cerr << "formix : " << options.error << "\nVoir « formix --help ».\n";
        return kBadCommandLine;
    }
    if (options.help) {
        std::cout << kHelpText;
        return 0;
    }
    zolte::CalculationLine calculation(
        zolte::kCommandLineOptions,
        options.radians ? zolte::AngleUnit::Radians : zolte::AngleUnit::Degrees, options.decimals);
    AnswerOutput output(STDOUT_FILENO);
    bool allComputed = true;
    if (options.lines.empty()) {
        allComputed = AnswerStandardInput(calculation, output);
    }
    for (const std::string &line : options.lines) {
        allComputed = AnswerLine(calculation, line, output) && allComputed;
    }
    if (!output.Flush()) {
        std::cerr << "formix : les réponses n'ont pas pu être écrites.\n";
        return kCalculationFailed;
    }
    return allComputed ? 0 : kCalculationFailed;
}

} // namespace

int main(int argc, char **argv) {
    // Standard input read in large pieces of its own, which also tells whether a line is there.
    std::ios::sync_with_stdio(false);
    try {
        return Run(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const std::bad_alloc &) {
        std::cerr << "formix : mémoire insuffisante.\n";
    } catch (...) {
        std::cerr << "formix : erreur inattendue.\n";
    }
    return kCalculationFailed;
}

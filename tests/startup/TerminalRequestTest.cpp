// The requests that the player answers on the terminal: a lone option only.
#include "TerminalRequest.h"
#include "Startup.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

// Checks which command lines are answered on the terminal, and the texts given as answers. The
// table maps whole parameter lists to a request, where None leaves the parameters to the ordinary
// start-up. The two tests after it check the wording, and the last one ties the usage line to
// ChooseStartup, so that changing the order in one without the other makes it fail.
struct RequestCase {
    const char *name;
    std::vector<std::string> parameters;
    zolte::TerminalRequest request;
};

void PrintTo(const RequestCase &row, std::ostream *out) {
    *out << row.name;
}

class TerminalRequestTest : public testing::TestWithParam<RequestCase> {};

TEST_P(TerminalRequestTest, OnlyALoneOption) {
    EXPECT_EQ(zolte::TerminalRequestOf(GetParam().parameters), GetParam().request);
}

using zolte::TerminalRequest;
// An option counts only as the sole parameter and spelled exactly: a second parameter on either
// side, capitals or a shortened form all give None.
INSTANTIATE_TEST_SUITE_P(
    CommandLines, TerminalRequestTest,
    testing::Values(RequestCase{"Nothing", {}, TerminalRequest::None},
                    RequestCase{"Help", {"--help"}, TerminalRequest::Usage},
                    RequestCase{"ShortHelp", {"-h"}, TerminalRequest::Usage},
                    RequestCase{"Version", {"--version"}, TerminalRequest::Version},
                    RequestCase{"ProblemFile", {"exocalc.dat"}, TerminalRequest::None},
                    RequestCase{"HelpBesideAPupil", {"--help", "lmoreau"}, TerminalRequest::None},
                    RequestCase{
                        "VersionBesideAFile", {"f.dat", "--version"}, TerminalRequest::None},
                    RequestCase{"OtherCase", {"--HELP"}, TerminalRequest::None},
                    RequestCase{"Abbreviated", {"--vers"}, TerminalRequest::None}),
    [](const testing::TestParamInfo<RequestCase> &paramInfo) { return paramInfo.param.name; });

TEST(TerminalTextTest, UsageNamesTheOptionsAndVersionItsNumber) {
    const std::string usage = zolte::UsageText();
    // Looks for fragments rather than the full text, so the wording around them can change freely.
    for (const char *part : {"Utilisation : zolte", "--help", "-h", "--version", "exocalc.dat"}) {
        EXPECT_NE(usage.find(part), std::string::npos) << part;
    }
    // The text ends its own last line, as both version texts below do.
    EXPECT_EQ(usage.back(), '\n');
    EXPECT_EQ(zolte::VersionText("1.2.3"), "zolte 1.2.3\n");
    EXPECT_EQ(zolte::ProgramVersionText("zolte-maitre", "1.2.3"), "zolte-maitre 1.2.3\n");
}

// The usage writes the parameters in the order in which the program takes them: the file
// first, then the pupil.
TEST(TerminalTextTest, UsageWritesTheOrderThatStartUpFollows) {
    const std::string usage = zolte::UsageText();
    // Keeps what comes before the first line break, so the comparison below covers the synopsis
    // alone.
    const std::string firstLine = usage.substr(0, usage.find('\n'));
    EXPECT_EQ(firstLine, "Utilisation : zolte [FICHIER] [IDENTIFIANT]");
    // Passes a file and then a pupil, in the order of FICHIER and IDENTIFIANT above. The function
    // accepts lmoreau alone, so partages.dat can only become the problem file.
    const zolte::StartupChoice choice = zolte::ChooseStartup(
        {"partages.dat", "lmoreau"}, [](const std::string &id) { return id == "lmoreau"; });
    EXPECT_EQ(choice.problemFileName, "partages.dat");
    EXPECT_EQ(choice.pupilId, "lmoreau");
}

} // namespace

// Numbers are read with a point whatever the C library's locale says: the player runs under
// the desktop's French locale, in which the C library writes and reads a decimal comma.
#include "CalcCase.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace formix_test {
namespace {

namespace fs = std::filesystem;

bool UsesDecimalComma() {
    return std::localeconv()->decimal_point == std::string(",");
}

// Switches LC_NUMERIC to a French locale: an installed one, else one that localedef builds in
// folder.
bool SelectFrenchNumbers(const fs::path &folder) {
    for (const char *name : {"fr_FR.UTF-8", "fr_FR.utf8", "fr_FR", "fr_FR@euro"}) {
        if (std::setlocale(LC_NUMERIC, name) != nullptr && UsesDecimalComma()) {
            return true;
        }
    }
    fs::create_directories(folder);
    const std::string command =
        "localedef -i fr_FR -f UTF-8 '" + (folder / "fr_FR.UTF-8").string() + "' >/dev/null 2>&1";
    if (std::system(command.c_str()) != 0 && !fs::exists(folder / "fr_FR.UTF-8")) {
        return false;
    }
    setenv("LOCPATH", folder.c_str(), 1);
    return std::setlocale(LC_NUMERIC, "fr_FR.UTF-8") != nullptr && UsesDecimalComma();
}

class FrenchLocale : public testing::TestWithParam<CalcCase> {
  protected:
    void SetUp() override {
        if (!SelectFrenchNumbers(folder_)) {
            GTEST_SKIP() << "no French locale is installed and localedef cannot build one";
        }
    }
    void TearDown() override {
        std::setlocale(LC_NUMERIC, "C");
        unsetenv("LOCPATH");
        fs::remove_all(folder_);
    }

    const fs::path folder_ =
        fs::temp_directory_path() / ("formix-locale-" + std::to_string(getpid()));
};

TEST_P(FrenchLocale, LeavesNumbersAlone) {
    ASSERT_EQ(std::strtod("1,5", nullptr), 1.5) << "the C library reads a comma here";
    CheckCalc(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Numbers, FrenchLocale,
                         testing::Values(CalcCase{"PointDecimal", "1.5", 1.5L, 0},
                                         CalcCase{"PointAndExponent", "2.5E-1", 0.25L, 0},
                                         CalcCase{"FractionRoundedToNearest", "0.1", 0.1L,
                                                  0x1p-40L},
                                         CalcCase{"CommaIsNoDecimal", "1,5", 0, 0, kUnknownWord}),
                         CalcCaseName);

} // namespace
} // namespace formix_test

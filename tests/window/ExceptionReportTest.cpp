// An exception that escapes an event's delivery reaches the general error report with its
// French text, and the event counts as not handled: none goes on into the event loop.
#include "ExceptionReport.h"

#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <stdexcept>
#include <vector>

namespace {

struct ExceptionCase {
    const char *name;
    std::function<bool()> deliver; // the handler, as the application delivers to it
    bool handled;
    std::vector<QString> reports;
};

void PrintTo(const ExceptionCase &row, std::ostream *out) {
    *out << row.name;
}

class ExceptionReportTest : public testing::TestWithParam<ExceptionCase> {};

TEST_P(ExceptionReportTest, HandlerStopsAndReportShowsText) {
    const ExceptionCase &row = GetParam();
    std::vector<QString> reports;

    const bool handled = DeliverReportingExceptions(
        row.deliver, [&](const QString &text) { reports.push_back(text); });

    EXPECT_EQ(handled, row.handled);
    EXPECT_EQ(reports, row.reports);
}

INSTANTIATE_TEST_SUITE_P(
    Handlers, ExceptionReportTest,
    testing::Values(ExceptionCase{"NoException", [] { return true; }, true, {}},
                    ExceptionCase{"EventLeftToOthers", [] { return false; }, false, {}},
                    ExceptionCase{"OutOfMemory",
                                  []() -> bool { throw std::bad_alloc(); },
                                  false,
                                  {"Mémoire insuffisante."}},
                    ExceptionCase{"StandardError",
                                  []() -> bool { throw std::runtime_error("table pleine"); },
                                  false,
                                  {"Erreur interne : table pleine"}},
                    ExceptionCase{
                        "OtherValue", []() -> bool { throw 42; }, false, {"Erreur interne."}}),
    [](const testing::TestParamInfo<ExceptionCase> &paramInfo) { return paramInfo.param.name; });

} // namespace

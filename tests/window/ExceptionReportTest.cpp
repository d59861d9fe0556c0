// An exception that escapes an event handler reaches the general error report with its French
// text, and the program goes on: none crosses the event loop.
#include "ExceptionReport.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include <gtest/gtest.h>

#include <new>
#include <stdexcept>
#include <vector>

namespace {

enum class Thrown { Nothing, OutOfMemory, StandardError, OtherValue };

struct ExceptionCase {
    const char *name;
    Thrown thrown;
    std::vector<QString> reports;
};

void PrintTo(const ExceptionCase &row, std::ostream *out) {
    *out << row.name;
}

// A widget whose key handler throws what the row asks.
class ThrowingWidget : public QWidget {
  public:
    explicit ThrowingWidget(Thrown thrown) : thrown_(thrown) {}

  protected:
    void keyPressEvent(QKeyEvent *) override {
        switch (thrown_) {
        case Thrown::Nothing:
            return;
        case Thrown::OutOfMemory:
            throw std::bad_alloc();
        case Thrown::StandardError:
            throw std::runtime_error("table pleine");
        case Thrown::OtherValue:
            throw 42;
        }
    }

  private:
    Thrown thrown_;
};

class ExceptionReportTest : public testing::TestWithParam<ExceptionCase> {};

TEST_P(ExceptionReportTest, HandlerStopsAndReportShowsText) {
    const ExceptionCase &row = GetParam();
    ThrowingWidget widget(row.thrown);
    QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    std::vector<QString> reports;

    const bool handled =
        DeliverReportingExceptions([&] { return qApp->QApplication::notify(&widget, &key); },
                                   [&](const QString &text) { reports.push_back(text); });

    EXPECT_EQ(handled, row.thrown == Thrown::Nothing);
    EXPECT_EQ(reports, row.reports);
}

INSTANTIATE_TEST_SUITE_P(
    Handlers, ExceptionReportTest,
    testing::Values(ExceptionCase{"NoException", Thrown::Nothing, {}},
                    ExceptionCase{"OutOfMemory", Thrown::OutOfMemory, {"Mémoire insuffisante."}},
                    ExceptionCase{
                        "StandardError", Thrown::StandardError, {"Erreur interne : table pleine"}},
                    ExceptionCase{"OtherValue", Thrown::OtherValue, {"Erreur interne."}}),
    [](const testing::TestParamInfo<ExceptionCase> &paramInfo) { return paramInfo.param.name; });

} // namespace

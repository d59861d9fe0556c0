/*
 * Passes each event to Qt's own delivery under the exception guard, with the stored report as the
 * place for its text.
 */
#include "ReportingApplication.h"

#include "ExceptionReport.h"

#include <utility>

ReportingApplication::ReportingApplication(int &argc, char **argv) : QApplication(argc, argv) {}

void ReportingApplication::SetErrorReport(std::function<void(const QString &text)> report) {
    report_ = std::move(report);
}

bool ReportingApplication::notify(QObject *receiver, QEvent *event) {
    return DeliverReportingExceptions([&] { return QApplication::notify(receiver, event); },
                                      [this](const QString &text) {
                                          // Until SetErrorReport gives a function, the exception
                                          // still stops here, without a report: calling an empty
                                          // std::function would throw.
                                          if (report_) {
                                              report_(text);
                                          }
                                      });
}

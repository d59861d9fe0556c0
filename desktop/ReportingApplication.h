// The player's application object: every event is delivered under DeliverReportingExceptions,
// so that no exception crosses Qt's event loop, which cannot carry one.
#ifndef ZOLTE_REPORTINGAPPLICATION_H
#define ZOLTE_REPORTINGAPPLICATION_H

#include <QApplication>

#include <functional>

class ReportingApplication : public QApplication {
  public:
    ReportingApplication(int &argc, char **argv);

    // Where the report goes: the window services' general error report.
    void SetErrorReport(std::function<void(const QString &text)> report);

    bool notify(QObject *receiver, QEvent *event) override;

  private:
    std::function<void(const QString &text)> report_;
};

#endif

// The general error report for an exception that escapes an event handler or the start-up:
// memory that cannot be had, first of all. The handler stops there, the report is shown, and the
// program goes on with its next event, as for an I/O error on a score file.
#ifndef ZOLTE_EXCEPTIONREPORT_H
#define ZOLTE_EXCEPTIONREPORT_H

#include <QString>

#include <exception>
#include <functional>

// The French text of the report for the exception.
QString ExceptionReportText(std::exception_ptr error);

// Runs deliver and returns what it returns; an exception that escapes it goes to report, with
// its text, and the event counts as not handled.
bool DeliverReportingExceptions(const std::function<bool()> &deliver,
                                const std::function<void(const QString &text)> &report);

#endif

/*
 * Turns a caught exception into a French sentence, and wraps an event's delivery so that what
 * escapes it ends as that sentence and a false result.
 */
#include "ExceptionReport.h"

#include <new>

QString ExceptionReportText(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::bad_alloc &) {
        // bad_alloc derives from std::exception, so its handler has to come first.
        return QStringLiteral("Mémoire insuffisante.");
    } catch (const std::exception &other) {
        return QStringLiteral("Erreur interne : ") + QString::fromLocal8Bit(other.what());
    } catch (...) {
        return QStringLiteral("Erreur interne.");
    }
}

bool DeliverReportingExceptions(const std::function<bool()> &deliver,
                                const std::function<void(const QString &text)> &report) {
    try {
        return deliver();
    } catch (...) {
        report(ExceptionReportText(std::current_exception()));
        return false;
    }
}

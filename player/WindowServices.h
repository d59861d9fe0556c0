// What the main window reaches beyond its own controls: the modal boxes, the beep, the file
// dialog, the help, the About box and the end of the program. The desktop shows the real ones;
// tests put a recorder in their place, so that nothing waits for a click.
#ifndef ZOLTE_WINDOWSERVICES_H
#define ZOLTE_WINDOWSERVICES_H

#include "ClassList.h"

#include <QString>

#include <optional>
#include <string>
#include <vector>

class QWidget;

class WindowServices {
  public:
    virtual ~WindowServices() = default;

    // The information message box: title "Information", information icon, one OK button;
    // returns when the pupil dismisses it. Line breaks are "\n".
    virtual void ShowInformation(QWidget *parent, const QString &text) = 0;
    // The general error report for an error that escaped an event handler.
    virtual void ReportError(QWidget *parent, const QString &text) = 0;
    // The desktop's default beep.
    virtual void Beep() = 0;
    // The open dialog for another problem file, showing startFolder first: the full name of the
    // confirmed file, or nothing when the pupil cancels.
    virtual std::optional<QString> ChooseProblemFile(QWidget *parent,
                                                     const QString &startFolder) = 0;
    // "Qui es-tu ?": the pupils offered, in order; the identifier of the one who took their
    // name, or nothing for a pupil who plays without a name.
    virtual std::optional<std::string>
    ChoosePupil(QWidget *parent, const std::vector<zolte::ClassPupil> &pupils) = 0;
    // The help, opened at its contents and then at its main index.
    virtual void ShowHelp(QWidget *parent) = 0;
    // The About box, modal.
    virtual void ShowAbout(QWidget *parent) = 0;
    // Stops the event loop for good: no further input is handled.
    virtual void EndProgram() = 0;
};

#endif

// The window services of the desktop: Qt's message boxes, beep, open dialog, the help window
// and the About box.
#ifndef ZOLTE_DESKTOPSERVICES_H
#define ZOLTE_DESKTOPSERVICES_H

#include "WindowServices.h"

#include <QPointer>

class AboutBox;
class HelpWindow;

// The program's exit status when it ends on a problem file that it could not read.
inline constexpr int kProgramEndStatus = 1;

class DesktopServices : public WindowServices {
  public:
    // helpFilePath: the help file ZOLTE.HLP.
    explicit DesktopServices(QString helpFilePath);

    void ShowInformation(QWidget *parent, const QString &text) override;
    void ReportError(QWidget *parent, const QString &text) override;
    void Beep() override;
    // Remembers the folder of the confirmed file for the next time.
    std::optional<QString> ChooseProblemFile(QWidget *parent, const QString &startFolder) override;
    std::optional<std::string> ChoosePupil(QWidget *parent,
                                           const std::vector<zolte::ClassPupil> &pupils) override;
    void ShowHelp(QWidget *parent) override;
    // The About box is made on first use, a child of the window that asks for it.
    void ShowAbout(QWidget *parent) override;
    void EndProgram() override;

    // Whether EndProgram was asked, which may happen before the event loop runs; the program
    // then ends with kProgramEndStatus.
    bool ProgramEndRequested() const { return programEndRequested_; }

  private:
    QString helpFilePath_;
    QPointer<AboutBox> aboutBox_;
    QPointer<HelpWindow> helpWindow_;
    bool programEndRequested_ = false;
};

#endif

// Window services that record the boxes, dialogs and help that a window asks for instead of
// showing them.
#ifndef ZOLTE_TESTS_RECORDINGSERVICES_H
#define ZOLTE_TESTS_RECORDINGSERVICES_H

#include "WindowServices.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <string>
#include <vector>

class RecordingServices : public WindowServices {
  public:
    void ShowInformation(QWidget *, const QString &text) override { informations << text; }
    void ReportError(QWidget *, const QString &text) override { errors << text; }
    void Beep() override { ++beeps; }
    std::optional<QString> ChooseProblemFile(QWidget *, const QString &startFolder) override {
        ++dialogs;
        dialogFolders << startFolder;
        return chosenFile;
    }
    std::optional<std::string> ChoosePupil(QWidget *,
                                           const std::vector<zolte::ClassPupil> &pupils) override {
        offeredPupils.push_back(pupils);
        return chosenPupil;
    }
    void ShowHelp(QWidget *) override { ++helps; }
    void ShowAbout(QWidget *) override { ++abouts; }
    void EndProgram() override { ++programEnds; }

    QStringList informations;
    QStringList errors;
    int beeps = 0;
    int dialogs = 0;
    // The folder that each open dialog started in.
    QStringList dialogFolders;
    int helps = 0;
    int abouts = 0;
    int programEnds = 0;
    // What the open dialog answers: a file, or nothing for a cancel.
    std::optional<QString> chosenFile;
    // The pupils offered at each "Qui es-tu ?", and the identifier taken (nothing: no name).
    std::vector<std::vector<zolte::ClassPupil>> offeredPupils;
    std::optional<std::string> chosenPupil;
};

#endif

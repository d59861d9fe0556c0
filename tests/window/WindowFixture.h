// A temporary installation (settings, data folder, problem files, pupils) and a main window
// started in it, whose boxes and dialogs are recorded instead of shown.
#ifndef ZOLTE_TESTS_WINDOWFIXTURE_H
#define ZOLTE_TESTS_WINDOWFIXTURE_H

#include "PlayOrder.h"
#include "Unit1.h"
#include "WindowServices.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

class TRecordingServices : public TWindowServices {
  public:
    void ShowInformation(QWidget *, const QString &text) override { informations << text; }
    void ReportError(QWidget *, const QString &text) override { errors << text; }
    void Beep() override { ++beeps; }
    std::optional<QString> ChooseProblemFile(QWidget *) override {
        ++dialogs;
        return chosenFile;
    }
    void ShowHelp(QWidget *) override { ++helps; }
    void ShowAbout(QWidget *) override { ++abouts; }
    void EndProgram() override { ++programEnds; }

    QStringList informations;
    QStringList errors;
    int beeps = 0;
    int dialogs = 0;
    int helps = 0;
    int abouts = 0;
    int programEnds = 0;
    // What the open dialog answers: a file, or nothing for a cancel.
    std::optional<QString> chosenFile;
};

// One exercise of a problem file: theme, expected answer, statement.
struct TestExercise {
    std::string theme;
    std::string answer;
    std::string statement;
};

class WindowTest : public testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Paths inside the temporary installation.
    QString Path(const QString &relative) const;
    std::string SystemPath(const QString &relative) const;

    void WriteFile(const QString &relative, const std::string &bytes) const;
    void WriteProblemFile(const QString &relative,
                          const std::vector<TestExercise> &exercises) const;
    // A score file with the 53-byte header of names in Windows-1252 and no record.
    void WritePupil(const QString &folder, const std::string &id, const std::string &name1,
                    const std::string &name2) const;
    void WriteSettings(const std::string &text) const;
    std::string ReadFile(const QString &relative) const;

    // The main window, started with these parameters; the data folder is the program's folder
    // "prog/" unless the settings say otherwise. The boxes are recorded unless other services
    // are given.
    TForm1 &Start(const QStringList &parameters = {}, TWindowServices *services = nullptr);
    // Types text into the emptied answer box and presses Enter there.
    void Answer(const QString &text);
    // The expected answer of the exercise on show.
    QString ExpectedAnswer() const;

    static const std::vector<TestExercise> kThreeExercises;

    QTemporaryDir root_;
    QString previousFolder_;
    zolte::OrderGenerator generator_{20240917};
    TRecordingServices services_;
    std::unique_ptr<TForm1> form_;
};

// The 53-byte header of a score file.
std::string PupilHeaderBytes(const std::string &name1, const std::string &name2,
                             const std::string &extra);

#endif

// A temporary installation (settings, data folder, problem files, pupils) and a main window
// started in it, whose boxes and dialogs are recorded instead of shown.
#ifndef ZOLTE_TESTS_WINDOWFIXTURE_H
#define ZOLTE_TESTS_WINDOWFIXTURE_H

#include "CalculationSheet.h"
#include "FindControl.h"
#include "MainWindow.h"
#include "PlayOrder.h"
#include "RecordingServices.h"
#include "RecordingVoice.h"
#include "ScopedEnvironment.h"
#include "ScoreFileBytes.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QToolButton>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The controls of the main window.
inline QFrame *ToolBar(const QWidget &window) {
    return FindControl<QFrame>(window, "toolBar");
}
inline QToolButton *AnswerButton(const QWidget &window) {
    return FindControl<QToolButton>(window, "answerButton");
}
inline QToolButton *CalculateButton(const QWidget &window) {
    return FindControl<QToolButton>(window, "calculateButton");
}
inline QToolButton *ReadButton(const QWidget &window) {
    return FindControl<QToolButton>(window, "readButton");
}
inline QToolButton *PreviousButton(const QWidget &window) {
    return FindControl<QToolButton>(window, "previousButton");
}
inline QToolButton *NextButton(const QWidget &window) {
    return FindControl<QToolButton>(window, "nextButton");
}
inline QToolButton *OpenButton(const QWidget &window) {
    return FindControl<QToolButton>(window, "openButton");
}
inline QToolButton *HelpButton(const QWidget &window) {
    return FindControl<QToolButton>(window, "helpButton");
}
inline QToolButton *AboutButton(const QWidget &window) {
    return FindControl<QToolButton>(window, "aboutButton");
}
inline QToolButton *QuitButton(const QWidget &window) {
    return FindControl<QToolButton>(window, "quitButton");
}
inline QLabel *PupilLabel(const QWidget &window) {
    return FindControl<QLabel>(window, "pupilLabel");
}
inline QLabel *ThemeLabel(const QWidget &window) {
    return FindControl<QLabel>(window, "themeLabel");
}
inline QLabel *PositionLabel(const QWidget &window) {
    return FindControl<QLabel>(window, "positionLabel");
}
inline QProgressBar *ScoreGauge(const QWidget &window) {
    return FindControl<QProgressBar>(window, "scoreGauge");
}
inline QPlainTextEdit *StatementView(const QWidget &window) {
    return FindControl<QPlainTextEdit>(window, "statementView");
}
inline QLabel *AnswerLabel(const QWidget &window) {
    return FindControl<QLabel>(window, "answerLabel");
}
inline QLineEdit *AnswerEdit(const QWidget &window) {
    return FindControl<QLineEdit>(window, "answerEdit");
}
inline QLabel *SheetLabel(const QWidget &window) {
    return FindControl<QLabel>(window, "sheetLabel");
}
inline CalculationSheet *Sheet(const QWidget &window) {
    return FindControl<CalculationSheet>(window, "sheet");
}
inline QFrame *PictureFrame(const QWidget &window) {
    return FindControl<QFrame>(window, "pictureFrame");
}
inline QLabel *Picture(const QWidget &window) {
    return FindControl<QLabel>(window, "picture");
}

// The controls of the About box.
inline QFrame *AboutFrame(const QWidget &box) {
    return FindControl<QFrame>(box, "frame");
}
inline QLabel *ProgramIcon(const QWidget &box) {
    return FindControl<QLabel>(box, "programIcon");
}
inline QLabel *ProductName(const QWidget &box) {
    return FindControl<QLabel>(box, "productName");
}
inline QLabel *VersionLabel(const QWidget &box) {
    return FindControl<QLabel>(box, "version");
}
inline QLabel *Audience(const QWidget &box) {
    return FindControl<QLabel>(box, "audience");
}
inline QLabel *Comments(const QWidget &box) {
    return FindControl<QLabel>(box, "comments");
}
inline QPushButton *OkButton(const QWidget &box) {
    return FindControl<QPushButton>(box, "okButton");
}
inline QPushButton *VoiceButton(const QWidget &box) {
    return FindControl<QPushButton>(box, "voiceButton");
}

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
    // are given, the voice recorded unless another voice is given.
    MainWindow &Start(const QStringList &parameters = {}, WindowServices *services = nullptr,
                      StatementVoice *voice = nullptr);
    // Types text into the emptied answer box and presses Enter there.
    void Answer(const QString &text);
    // The expected answer of the exercise on show.
    QString ExpectedAnswer() const;

    static const std::vector<TestExercise> kThreeExercises;

    QTemporaryDir root_;
    QString previousFolder_;
    zolte::test::ScopedEnvironment environment_;
    zolte::OrderGenerator generator_{20240917};
    RecordingServices services_;
    RecordingVoice voice_;
    std::unique_ptr<MainWindow> form_;
};

using zolte::test::PupilHeaderBytes;

#endif

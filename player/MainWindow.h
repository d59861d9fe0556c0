// The main window of ZOLTE: the exercise on show, the answer box, the calculation sheet, the
// score gauge and the tool buttons. It shows the series through the series' view and forwards
// the pupil's keys and clicks to it.
#ifndef ZOLTE_MAINWINDOW_H
#define ZOLTE_MAINWINDOW_H

#include "FormixExerciseDrawing.h"
#include "PlayOrder.h"
#include "ScoreFile.h"
#include "Series.h"
#include "SeriesView.h"

#include <QKeySequence>
#include <QStringList>
#include <QWidget>

#include <memory>

class QFrame;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QToolButton;
class CalculationSheet;
class ElidedLabel;
class StatementVoice;
class WindowServices;
class WindowZoom;

// What the program is handed when it starts.
struct LaunchArguments {
    QStringList parameters;  // the command-line arguments after the program's name
    QString programFilePath; // the running program's full file name
};

class MainWindow : public QWidget, public zolte::SeriesView {
    Q_OBJECT

  public:
    // Builds the window and runs Initialise: settings, data folder, pupil, first load. The
    // generator, the services and the voice must outlive the window.
    MainWindow(const LaunchArguments &startup, zolte::OrderGenerator &generator,
               WindowServices &services, StatementVoice &voice, QWidget *parent = nullptr);
    ~MainWindow() override;

    const zolte::Series &Series() const { return series_; }
    const std::string &DataFolder() const { return dataFolder_; }
    // Loads another problem file, as the open dialog does (fileName in the system's encoding); a
    // file that cannot be loaded is refused and the series goes on.
    void LoadProblemFile(const std::string &fileName);

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

  private:
    // The series' view.
    void ShowTheme(const std::string &text) override;
    void ShowPosition(const std::string &text) override;
    void ShowStatement(const std::vector<std::string> &lines) override;
    void ShowScore(int16_t value) override;
    void ShowInformation(const std::string &text) override;
    void Beep() override;
    void ClearAnswer() override;
    void FocusCalculationSheet() override;
    void ClearCalculationSheet() override;
    void RequestClose() override;
    void EndProgram() override;

    // A tool button: its place in toolBar_, hint, picture (with a disabled state or not), the
    // shortcut that clicks it (none when another control's key does the same) and the name of
    // its key for a screen reader.
    struct ToolButtonLook {
        int left;
        const char *hint;
        const char *picture;
        bool twoStates;
        QKeySequence shortcut;
        const char *keyName;
    };

    void CreateToolBar();
    QToolButton *CreateToolButton(const ToolButtonLook &look);
    void CreateExerciseArea();
    void CreatePicture();
    void DrawPicture();
    void NameControls();
    void WatchKeys();
    void ShowPupilIdentity(const QString &identity);
    void ShowVoiceAvailability();
    void FollowVoiceAvailability();
    void ReadStatementIfAsked();
    // Says the text when the pupil asked for each statement to be read and a voice is there.
    void SayIfReadingEach(const QString &spoken);

    void Initialise(const LaunchArguments &startup);
    // "Qui es-tu ?" when the data folder holds pupils: the identifier of the name taken, empty
    // for a pupil who plays without a name.
    std::string ChosenPupil();
    void IdentifyPupil(const std::string &pupilId);
    // The problem file when no parameter names one: the first default place that holds one, or
    // the file picked in the open dialog.
    std::string DefaultProblemFile(const std::string &programPath);
    bool HandleWindowKey(QKeyEvent *event);
    bool HandleAnswerKey(QKeyEvent *event);
    // The close query: the series' end, with its record error reported; the close goes on.
    void FinishSeries();
    void ReleaseExercises();

    // What the pupil's keys and clicks do.
    void FocusAnswer();
    void ToggleReading();
    void ShowPreviousExercise();
    void ShowNextExercise();
    void OpenOtherFile();
    // Where the open dialog starts: beside the problem file on show, where the files are.
    QString ProblemFileDialogStartFolder() const;
    void ShowHelp();
    void ShowAbout();
    void Quit();

    WindowServices &services_;
    StatementVoice &voice_;
    zolte::FormixExerciseDrawing drawing_;
    zolte::Series series_;
    std::string dataFolder_;
    std::unique_ptr<zolte::ScoreFiles> scoreFiles_;
    // The controls, each with the object name of its member without the underscore.
    QFrame *toolBar_;
    QToolButton *answerButton_;
    QToolButton *calculateButton_;
    QToolButton *readButton_;
    QToolButton *previousButton_;
    QToolButton *nextButton_;
    QToolButton *openButton_;
    QToolButton *helpButton_;
    QToolButton *aboutButton_;
    QToolButton *quitButton_;
    ElidedLabel *pupilLabel_;
    ElidedLabel *themeLabel_;
    QLabel *positionLabel_;
    QProgressBar *scoreGauge_;
    QPlainTextEdit *statementView_;
    QLabel *answerLabel_;
    QLineEdit *answerEdit_;
    QLabel *sheetLabel_;
    CalculationSheet *sheet_;
    QFrame *pictureFrame_;
    QLabel *picture_;
    WindowZoom *zoom_;
    // The statement on show as the voice reads it.
    QString spokenStatement_;
    // The reading button's hint with its key, shown while the voice is there.
    QString readHint_;
    bool closed_ = false;
    // The window lost the activation to another window of the program, not to another program.
    bool activeInOwnWindow_ = false;
};

#endif

// The main window of ZOLTE: the exercise on show, the answer box, the calculation sheet, the
// score gauge and the tool buttons. It shows the series through the series' view and forwards
// the pupil's keys and clicks to it.
#ifndef ZOLTE_UNIT1_H
#define ZOLTE_UNIT1_H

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
class TFeuilleDeCalcul;
class TWindowServices;

// What the program is handed when it starts.
struct TStartup {
    QStringList parameters;  // the command-line arguments after the program's name
    QString programFilePath; // the running program's full file name
};

class TForm1 : public QWidget, public zolte::SeriesView {
    Q_OBJECT

  public:
    // Builds the window and runs FormCreate: settings, data folder, pupil, first load. The
    // generator and the services must outlive the window.
    TForm1(const TStartup &startup, zolte::OrderGenerator &generator, TWindowServices &services,
           QWidget *parent = nullptr);
    ~TForm1() override;

    const zolte::Series &Series() const { return series_; }
    const std::string &DataFolder() const { return dataFolder_; }
    // Loads another problem file, as the open dialog does (fileName in the system's encoding).
    void LoadProblemFile(const std::string &fileName);

    // The event handlers, public so that tests can drive them as a pupil would.
    void FormActivate();
    void ReponseButtonClick();
    void CalcButtonClick();
    void PrevButtonClick();
    void NextButtonClick();
    void OpenButtonClick();
    void HelpButtonClick();
    void AboutButtonClick();
    void QuitButtonClick();

    // The controls.
    QFrame *Panel1;
    QToolButton *ReponseButton;
    QToolButton *CalcButton;
    QToolButton *PrevButton;
    QToolButton *NextButton;
    QToolButton *OpenButton;
    QToolButton *HelpButton;
    QToolButton *AboutButton;
    QToolButton *QuitButton;
    QLabel *IdentLabel;
    QLabel *Label1;
    QLabel *Label2;
    QProgressBar *Gauge1;
    QPlainTextEdit *Memo1;
    QLabel *Label3;
    QLineEdit *Edit1;
    QLabel *Label4;
    TFeuilleDeCalcul *FeuilleDeCalcul1;
    QFrame *Panel2;
    QLabel *Image1;

    // The series' view.
    void ShowThemeLabel(const std::string &text) override;
    void ShowPositionLabel(const std::string &text) override;
    void ShowStatementLines(const std::vector<std::string> &lines) override;
    void ShowGaugeValue(int16_t value) override;
    void ShowInformation(const std::string &text) override;
    void Beep() override;
    void ClearAnswer() override;
    void FocusCalculationSheet() override;
    void ClearCalculationSheet() override;
    void RequestClose() override;
    void EndProgram() override;

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

  private:
    // A tool button: its place in Panel1, hint, picture (with a disabled state or not), the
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
    void WatchKeys();
    void ShowPupilIdentity(const QString &identity);

    void FormCreate(const TStartup &startup);
    void IdentifyPupil(const std::string &pupilId);
    bool FormKeyDown(QKeyEvent *event);
    bool Edit1KeyPress(QKeyEvent *event);
    bool FormCloseQuery();
    void FormClose();

    TWindowServices &services_;
    zolte::Series series_;
    std::string dataFolder_;
    std::unique_ptr<zolte::ScoreFiles> scoreFiles_;
    bool closed_ = false;
    // The window lost the activation to another window of the program, not to another program.
    bool activeInOwnWindow_ = false;
};

#endif

// The tab of the problem files: a text editor that colours the file's structure, the findings
// of the checks beside it, updated once the teacher pauses in typing (a click goes to the line),
// and the
// exercise under the caret as the pupil will see it. Saving keeps the file's encoding and is
// atomic, with a ".bak" of the previous version; a file that changed on disk since it was read
// (a colleague's save) is not replaced before the teacher chooses.
#ifndef ZOLTE_MAITRE_EXERCISESTAB_H
#define ZOLTE_MAITRE_EXERCISESTAB_H

#include "AtomicFileSave.h"
#include "ProblemFileDocument.h"
#include "ProblemFileText.h"

#include <QWidget>

#include <optional>
#include <string>

class ExercisePreview;
class FindingsModel;
class LineNumberedEditor;
class QLabel;
class QListView;
class QModelIndex;
class QPlainTextEdit;
class QPushButton;
class QTimer;
class TeacherServices;

class ExercisesTab : public QWidget {
    Q_OBJECT

  public:
    ExercisesTab(std::string dataFolder, TeacherServices &services, QWidget *parent = nullptr);

    // Each returns false when nothing changed (a cancel, or a refusal that the tab shows).
    bool NewFile();
    bool ChooseAndOpen();
    bool OpenFile(const QString &path);
    // Saves under the file's name; a new file, or a read-only one (the installed sample), goes
    // through SaveAs in the data folder.
    bool Save();
    bool SaveAs();

    // The problem bank installed with the program: a file chosen in it is copied into the data
    // folder to be adapted, or read as it is. Empty: no bank.
    void SetProblemBank(const QString &bankFolder) { problemBank_ = bankFolder; }

    // Puts the caret at the start of a line, from 1.
    void GoToLine(int line);

    const QString &FilePath() const { return path_; }
    zolte::TextEncoding Encoding() const { return text_.encoding; }
    bool IsModified() const;
    // Whether the teacher may leave the text: it is saved, or the teacher gives it up.
    bool MayLeave();

    // The pause in typing after which the text is checked again.
    static constexpr int kCheckDelayMs = 300;
    // Checks the text now, without waiting for the pause.
    void CheckNow();
    // Whether a check waits for the pause.
    bool CheckPending() const;

  private:
    void UpdatePreview();
    void ShowFileLabel();
    void GoToFinding(const QModelIndex &index);
    bool WriteFile(const QString &path);
    // Shows the file's text in the editor, as read, with nothing modified.
    void ShowFile(const QString &path, FileVersion version);
    bool IsInProblemBank(const QString &path) const;
    // A file of the bank: its copy in the data folder opened, or the file itself to read only.
    bool OpenBankFile(const QString &path);

    std::string dataFolder_;
    QString problemBank_;
    TeacherServices &services_;
    QString path_; // empty for a file never saved
    // The file of path_ as the editor last read or wrote it, to tell a colleague's change.
    std::optional<FileVersion> onDisk_;
    ProblemFileText text_;
    zolte::teaching::ProblemFileDocument document_;
    QTimer *checkTimer_;

    QPushButton *newButton_;
    QPushButton *openButton_;
    QPushButton *saveButton_;
    QPushButton *saveAsButton_;
    QLabel *fileLabel_;
    LineNumberedEditor *editor_;
    FindingsModel *findingsModel_;
    QListView *findingsList_;
    QLabel *summaryLabel_;
    ExercisePreview *preview_;
};

#endif

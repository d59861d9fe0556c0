// What the teacher's window asks of the desktop: the file dialogs and the questions. Tests
// answer them without showing anything.
#ifndef ZOLTE_MAITRE_TEACHERSERVICES_H
#define ZOLTE_MAITRE_TEACHERSERVICES_H

#include <QString>
#include <QStringList>

#include <optional>

class QTextDocument;
class QWidget;

class TeacherServices {
  public:
    virtual ~TeacherServices() = default;

    // A list of pupils to import (CSV).
    virtual std::optional<QString> ChooseCsvFile(QWidget *parent) = 0;
    // A problem file to open, the dialog opened in the folder; the real one also offers the
    // problem files installed with ZOLTE.
    virtual std::optional<QString> ChooseProblemFileToOpen(QWidget *parent,
                                                           const QString &folder) = 0;
    virtual std::optional<QString> ChooseProblemFileToSave(QWidget *parent,
                                                           const QString &folder) = 0;
    // Where the results table is exported (CSV), the dialog opened on the suggested path.
    virtual std::optional<QString> ChooseExportFile(QWidget *parent, const QString &suggested) = 0;
    // Where a page is exported (PDF), suggestedName first offered.
    virtual std::optional<QString> ChoosePdfFile(QWidget *parent, const QString &suggestedName) = 0;
    // The print dialog for the document's pages; false when the teacher cancels.
    virtual bool Print(QWidget *parent, QTextDocument &document) = 0;
    // A yes-or-no question; true for yes.
    virtual bool Ask(QWidget *parent, const QString &question) = 0;
    // A question with the given answers; the index of the one chosen. Closing the box chooses
    // the last, which must be the cancel.
    virtual int Choose(QWidget *parent, const QString &question, const QStringList &answers) = 0;
    virtual void ShowError(QWidget *parent, const QString &text) = 0;
    // A piece of news that needs only OK (where a file was written).
    virtual void ShowInformation(QWidget *parent, const QString &text) = 0;
};

// The real dialogs.
class DialogServices : public TeacherServices {
  public:
    std::optional<QString> ChooseCsvFile(QWidget *parent) override;
    std::optional<QString> ChooseProblemFileToOpen(QWidget *parent, const QString &folder) override;
    std::optional<QString> ChooseProblemFileToSave(QWidget *parent, const QString &folder) override;
    std::optional<QString> ChooseExportFile(QWidget *parent, const QString &suggested) override;
    std::optional<QString> ChoosePdfFile(QWidget *parent, const QString &suggestedName) override;
    bool Print(QWidget *parent, QTextDocument &document) override;
    bool Ask(QWidget *parent, const QString &question) override;
    int Choose(QWidget *parent, const QString &question, const QStringList &answers) override;
    void ShowError(QWidget *parent, const QString &text) override;
    void ShowInformation(QWidget *parent, const QString &text) override;
};

#endif

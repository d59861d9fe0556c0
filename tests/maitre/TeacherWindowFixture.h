// A data folder of real files and the teacher's window opened on it, whose dialogs and
// questions are answered by the test.
#ifndef ZOLTE_TESTS_TEACHERWINDOWFIXTURE_H
#define ZOLTE_TESTS_TEACHERWINDOWFIXTURE_H

#include "FindControl.h"
#include "FolderReader.h"
#include "PagePrinter.h"
#include "ScopedEnvironment.h"
#include "TeacherServices.h"
#include "TeacherWindow.h"
#include "TempFolder.h"

#include <QPrinter>
#include <QStringList>
#include <QTest>
#include <QTextDocument>
#include <QWidget>

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <optional>

// Waits until the window's reading of the folder, started by the test or the window, is shown.
inline void WaitForFolder(const TeacherWindow &window) {
    EXPECT_TRUE(QTest::qWaitFor([&window] { return !window.Reader().IsReading(); }, 20000));
}

class AnsweringServices : public TeacherServices {
  public:
    std::optional<QString> ChooseCsvFile(QWidget *) override { return chosenFile; }
    std::optional<QString> ChooseProblemFileToOpen(QWidget *, const QString &) override {
        return chosenFile;
    }
    std::optional<QString> ChooseProblemFileToSave(QWidget *, const QString &folder) override {
        saveDialogOpenedOn = folder;
        return chosenFile;
    }
    std::optional<QString> ChooseExportFile(QWidget *, const QString &suggested) override {
        suggestedFile = suggested;
        return chosenFile;
    }
    std::optional<QString> ChoosePdfFile(QWidget *, const QString &suggestedName) override {
        suggestedNames << suggestedName;
        return chosenFile;
    }
    // Printing goes to a PDF file, so that the test reads what would be on paper.
    bool Print(QWidget *, QTextDocument &document) override {
        ++prints;
        if (!printedTo.isEmpty()) {
            QPrinter printer(QPrinter::HighResolution);
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(printedTo);
            SetA4Pages(printer);
            document.print(&printer);
        }
        return true;
    }
    bool Ask(QWidget *, const QString &question) override {
        questions << question;
        return answer;
    }
    int Choose(QWidget *, const QString &question, const QStringList &answers) override {
        questions << question;
        offered = answers;
        return choice;
    }
    void ShowError(QWidget *, const QString &text) override { errors << text; }
    void ShowInformation(QWidget *, const QString &text) override { informations << text; }

    std::optional<QString> chosenFile;
    bool answer = true;
    int choice = 0;
    QStringList offered; // the answers of the last choice asked
    QString saveDialogOpenedOn;
    QStringList questions;
    QStringList errors;
    QStringList informations;
    QString suggestedFile; // what the export's dialog was opened on
    QStringList suggestedNames;
    // Where Print writes; nothing printed when empty.
    QString printedTo;
    int prints = 0;
};

class TeacherWindowTest : public testing::Test {
  protected:
    TeacherWindowTest() { environment_.Set("XDG_CONFIG_HOME", folder_.File("config")); }

    // The window shown, as the teacher finds it once the folder is read.
    TeacherWindow &Open() {
        window_ =
            std::make_unique<TeacherWindow>(folder_.Path(), QStringLiteral("essai"), services_);
        window_->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
        EXPECT_TRUE(QTest::qWaitFor(
            [this] { return window_->Reader().HasRead() && !window_->Reader().IsReading(); },
            20000));
        return *window_;
    }

    QString Path(const std::string &name) const {
        return QString::fromStdString(folder_.File(name));
    }

    zolte::test::ScopedEnvironment environment_;
    zolte::test::TempFolder folder_;
    AnsweringServices services_;
    std::unique_ptr<TeacherWindow> window_;
};

#endif

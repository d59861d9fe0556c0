// A data folder of real files and the teacher's window opened on it, whose dialogs and
// questions are answered by the test.
#ifndef ZOLTE_TESTS_TEACHERWINDOWFIXTURE_H
#define ZOLTE_TESTS_TEACHERWINDOWFIXTURE_H

#include "ScopedEnvironment.h"
#include "TeacherServices.h"
#include "TeacherWindow.h"
#include "TempFolder.h"

#include <QStringList>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>
#include <memory>
#include <optional>

// A control of a window, found by its object name; the test stops at once when there is none.
template <class Control> Control *Find(const QWidget &window, const char *name) {
    Control *control = window.findChild<Control *>(QString::fromLatin1(name));
    if (control == nullptr) {
        ADD_FAILURE() << "no control named " << name;
        std::abort();
    }
    return control;
}

class AnsweringServices : public TeacherServices {
  public:
    std::optional<QString> ChooseCsvFile(QWidget *) override { return chosenFile; }
    std::optional<QString> ChooseProblemFileToOpen(QWidget *, const QString &) override {
        return chosenFile;
    }
    std::optional<QString> ChooseProblemFileToSave(QWidget *, const QString &) override {
        return chosenFile;
    }
    std::optional<QString> ChooseExportFile(QWidget *) override { return chosenFile; }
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

    std::optional<QString> chosenFile;
    bool answer = true;
    int choice = 0;
    QStringList offered; // the answers of the last choice asked
    QStringList questions;
    QStringList errors;
};

class TeacherWindowTest : public testing::Test {
  protected:
    TeacherWindowTest() { environment_.Set("XDG_CONFIG_HOME", folder_.File("config")); }

    TeacherWindow &Open() {
        window_ =
            std::make_unique<TeacherWindow>(folder_.Path(), QStringLiteral("essai"), services_);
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

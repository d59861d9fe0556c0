/*
 * Loads an HTML page from the program's resources into a text browser once, in the constructor,
 * and gives the shown page back as plain text.
 */
#include "TeacherHelp.h"

#include <QFile>
#include <QTextBrowser>
#include <QVBoxLayout>

TeacherHelp::TeacherHelp(QWidget *parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Aide de l'espace enseignant"));
    browser_ = new QTextBrowser(this);
    browser_->setObjectName(QStringLiteral("helpBrowser"));
    browser_->setAccessibleName(QStringLiteral("Aide de l'espace enseignant"));
    QFile file(QStringLiteral(":/maitre/aide-enseignant.html"));
    // If the resource does not open, the dialog still appears, with an empty browser.
    if (file.open(QIODevice::ReadOnly)) {
        browser_->setHtml(QString::fromUtf8(file.readAll()));
    }
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(browser_);
    resize(720, 640);
}

QString TeacherHelp::Text() const {
    return browser_->toPlainText();
}

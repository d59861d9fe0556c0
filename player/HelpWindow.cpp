#include "HelpWindow.h"

#include "WindowZoom.h"

#include <QFileInfo>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

HelpWindow::HelpWindow(QWidget *parent) : QWidget(parent, Qt::Window) {
    setWindowTitle(QStringLiteral("Aide de ZOLTE"));
    // An open help window must not keep the program alive once the main window is closed.
    setAttribute(Qt::WA_QuitOnClose, false);
    browser_ = new QTextBrowser(this);
    browser_->setOpenExternalLinks(false);
    browser_->setAccessibleName(QStringLiteral("Aide"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser_);
    resize(640, 560);
    // It follows the zoom of the window that opens it.
    new WindowZoom(this);
}

bool HelpWindow::OpenAtMainTopic(const QString &helpFilePath) {
    if (!QFileInfo(helpFilePath).isReadable()) {
        return false;
    }
    // The file has the help engine's extension, not ".html": say what it holds.
    browser_->setSource(QUrl::fromLocalFile(helpFilePath), QTextDocument::HtmlResource);
    browser_->scrollToAnchor(QString::fromLatin1(kMainTopic));
    show();
    raise();
    activateWindow();
    return true;
}

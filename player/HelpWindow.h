// The help window: the HTML help file ZOLTE.HLP in a browser of its own, beside the main
// window.
#ifndef ZOLTE_HELPWINDOW_H
#define ZOLTE_HELPWINDOW_H

#include <QPoint>
#include <QWidget>

#include <optional>

class QTextBrowser;

class HelpWindow : public QWidget {
    Q_OBJECT

  public:
    // The topic at which the help opens.
    static constexpr const char *kMainTopic = "Main_Index";

    explicit HelpWindow(QWidget *parent = nullptr);

    // Shows the file from its beginning, its contents, then goes to its main topic. False when
    // the file cannot be read.
    bool OpenAtMainTopic(const QString &helpFilePath);

    QTextBrowser *Browser() const { return browser_; }

  protected:
    void closeEvent(QCloseEvent *event) override;

  private:
    QTextBrowser *browser_;
    // Where the window stood when it was last closed.
    std::optional<QPoint> placeKept_;
};

#endif

// The About box: the program's name, version and purpose.
#ifndef ZOLTE_ABOUT_H
#define ZOLTE_ABOUT_H

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;

class TAboutBox : public QDialog {
    Q_OBJECT

  public:
    explicit TAboutBox(QWidget *parent = nullptr);

    QFrame *Panel1;
    QLabel *ProgramIcon;
    QLabel *ProductName;
    QLabel *Version;
    QLabel *Audience;
    QLabel *Comments;
    QPushButton *OKButton;
};

#endif

// The teacher's help, opened with F1: the tabs, the problem-file format, the class list's
// columns and what the journals hold.
#ifndef ZOLTE_MAITRE_TEACHERHELP_H
#define ZOLTE_MAITRE_TEACHERHELP_H

#include <QDialog>

class QTextBrowser;

class TeacherHelp : public QDialog {
    Q_OBJECT

  public:
    explicit TeacherHelp(QWidget *parent = nullptr);

    // The help's text as shown.
    QString Text() const;

  private:
    QTextBrowser *browser_;
};

#endif

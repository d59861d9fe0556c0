// "Qui es-tu ?": the names of the class, offered at the start when no parameter names a pupil.
// The pupil types a piece of their name to narrow the list (case and accents aside), moves in
// it with the arrows and takes a name with Return or a double click; "Jouer sans nom", Escape
// or the close box play without a name. The names are large, and larger at the window's zoom.
#ifndef ZOLTE_PUPILCHOICEDIALOG_H
#define ZOLTE_PUPILCHOICEDIALOG_H

#include "ClassList.h"

#include <QDialog>

#include <string>
#include <vector>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

class PupilChoiceDialog : public QDialog {
    Q_OBJECT

  public:
    // pupils in the order to show them; zoomPercent the zoom of the window that asks.
    PupilChoiceDialog(std::vector<zolte::ClassPupil> pupils, int zoomPercent,
                      QWidget *parent = nullptr);

    // The identifier of the name taken; empty when the pupil plays without a name.
    const std::string &ChosenId() const { return chosenId_; }

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    void ShowMatchingNames(const QString &typed);
    void TakeCurrentName();
    void MoveInList(int rows);

    std::vector<zolte::ClassPupil> pupils_;
    std::string chosenId_;
    QLabel *question_;
    QLineEdit *filter_;
    QListWidget *names_;
    QPushButton *chooseButton_;
    QPushButton *withoutNameButton_;
};

#endif

// The About box: the program's name, version and purpose, and the way to the settings of the
// voice that reads the statements.
#ifndef ZOLTE_ABOUTBOX_H
#define ZOLTE_ABOUTBOX_H

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;

class AboutBox : public QDialog {
    Q_OBJECT

  public:
    explicit AboutBox(QWidget *parent = nullptr);

  private:
    void ShowVoiceSettings();

    // The controls, each with the object name of its member without the underscore.
    QFrame *frame_;
    QLabel *programIcon_;
    QLabel *productName_;
    QLabel *version_;
    QLabel *audience_;
    QLabel *comments_;
    QPushButton *okButton_;
    QPushButton *voiceButton_;
};

#endif

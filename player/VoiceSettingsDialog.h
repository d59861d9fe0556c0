// The small dialog in which the user sets how the statement is read aloud. OK keeps the
// settings in the user's settings file; Annuler and Escape leave them as they were.
#ifndef ZOLTE_VOICESETTINGSDIALOG_H
#define ZOLTE_VOICESETTINGSDIALOG_H

#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;
class QSpinBox;

class VoiceSettingsDialog : public QDialog {
    Q_OBJECT

  public:
    // Opens with the user's current settings.
    explicit VoiceSettingsDialog(QWidget *parent = nullptr);

    void accept() override;

  private:
    // The controls, each with the object name of its member without the underscore.
    QCheckBox *readEachStatementBox_;
    QLabel *speedLabel_;
    QSpinBox *speedBox_;
    QLabel *speedNote_;
    QPushButton *okButton_;
    QPushButton *cancelButton_;
};

#endif

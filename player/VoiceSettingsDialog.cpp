/*
 * Builds a fixed-size modal dialog, fills its two inputs from the stored settings and writes them
 * back only in accept(). Rejecting the dialog writes nothing, because no change is stored while
 * the user edits.
 */
#include "VoiceSettingsDialog.h"

#include "ObjectNames.h"
#include "VoiceSettings.h"
#include "WindowFonts.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

VoiceSettingsDialog::VoiceSettingsDialog(QWidget *parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Lecture à voix haute"));
    // CustomizeWindowHint drops the default title bar hints, so each wanted element must be named
    // here.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFont(SansSerifFont(13));
    setModal(true);

    readEachStatementBox_ =
        new QCheckBox(QStringLiteral("&Lire à voix haute chaque nouvel énoncé"), this);
    speedBox_ = new QSpinBox(this);
    // The range must be set before setValue below: a spin box starts with 0 to 99 and would cut a
    // stored 100 to 99.
    speedBox_->setRange(zolte::kMinSpeedPercent, zolte::kMaxSpeedPercent);
    speedBox_->setSingleStep(zolte::kSpeedPercentStep);
    speedBox_->setSuffix(QStringLiteral(" %"));
    speedBox_->setAccessibleName(QStringLiteral("Vitesse de lecture"));
    speedLabel_ = new QLabel(QStringLiteral("&Vitesse de lecture :"), this);
    // The buddy makes the label's mnemonic, Alt+V, move the focus to the spin box.
    speedLabel_->setBuddy(speedBox_);
    // arg() replaces only %1; the percent signs followed by a space stay as text.
    speedNote_ = new QLabel(QStringLiteral("100 % : la vitesse d'un adulte. %1 % conseillés "
                                           "pour les enfants.")
                                .arg(zolte::kDefaultSpeedPercent),
                            this);
    speedNote_->setTextFormat(Qt::PlainText);
    speedNote_->setWordWrap(true);

    okButton_ = new QPushButton(QStringLiteral("OK"), this);
    okButton_->setDefault(true);
    cancelButton_ = new QPushButton(QStringLiteral("Annuler"), this);
    // accept() is virtual, so this connection through QDialog's pointer still runs the override
    // below, which stores the settings.
    connect(okButton_, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancelButton_, &QPushButton::clicked, this, &QDialog::reject);

    auto *speedRow = new QHBoxLayout;
    speedRow->addWidget(speedLabel_);
    speedRow->addWidget(speedBox_);
    speedRow->addStretch();
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(okButton_);
    buttons->addWidget(cancelButton_);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(readEachStatementBox_);
    layout->addLayout(speedRow);
    layout->addWidget(speedNote_);
    layout->addLayout(buttons);
    // The dialog keeps the size its layout asks for and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    const VoiceSettings settings = ReadVoiceSettings();
    readEachStatementBox_->setChecked(settings.readEachStatement);
    speedBox_->setValue(settings.speedPercent);
    readEachStatementBox_->setFocus();

    SetObjectNames({
        {readEachStatementBox_, "readEachStatementBox"},
        {speedLabel_, "speedLabel"},
        {speedBox_, "speedBox"},
        {speedNote_, "speedNote"},
        {okButton_, "okButton"},
        {cancelButton_, "cancelButton"},
    });
}

void VoiceSettingsDialog::accept() {
    // Written before the base class closes the dialog, so code that continues after an accepted
    // dialog reads the new values.
    WriteVoiceSettings({readEachStatementBox_->isChecked(), speedBox_->value()});
    QDialog::accept();
}

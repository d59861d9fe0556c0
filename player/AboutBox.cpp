/*
 * Builds the modal About box, with the program's details in a frame and two buttons below, and
 * opens the voice settings from it. The constructor lays everything out at fixed positions and
 * then attaches a WindowZoom. DesktopServices::ShowAbout keeps one box and runs it again on each
 * request, first making that zoom follow the opener's; a box without a zoom would be skipped
 * there. The voice settings dialog in turn takes its zoom from this box.
 */
#include "AboutBox.h"

#include "ObjectNames.h"
#include "VoiceSettingsDialog.h"
#include "WindowFonts.h"
#include "WindowZoom.h"

#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QPushButton>

namespace {

QLabel *SizedLabel(QWidget *parent, const QString &text, const QFont &font, int left, int top) {
    auto *label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setFont(font);
    label->move(left, top);
    label->adjustSize();
    // Tells the zoom that this label's size comes from its text and not from a chosen rectangle.
    WindowZoom::MarkSizedToText(label);
    return label;
}

} // namespace

AboutBox::AboutBox(QWidget *parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("A propos"));
    // CustomizeWindowHint turns off the default title bar hints, so the title, system menu and
    // close button must each be asked for.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFixedSize(298, 224);
    // The voice button sets no font of its own and inherits this one.
    setFont(SansSerifFont(13));
    setModal(true);

    frame_ = new QFrame(this);
    frame_->setGeometry(8, 8, 281, 161);
    // A lowered outer bevel around a raised inner one.
    frame_->setFrameStyle(QFrame::Box | QFrame::Sunken);
    frame_->setAccessibleName(QStringLiteral("A propos de ZOLTE"));

    programIcon_ = new QLabel(frame_);
    programIcon_->setGeometry(24, 16, 32, 32);
    // Drawn for the largest zoom step, scaled down to the label.
    programIcon_->setPixmap(
        QIcon(QStringLiteral(":/zolte/zolte.svg"))
            .pixmap(WindowZoom::Scaled(QSize(32, 32), WindowZoom::kSteps.back())));
    // The pixmap is made for the largest step, so without this the label would show only a part of
    // it at smaller steps.
    programIcon_->setScaledContents(true);
    programIcon_->setAccessibleName(QStringLiteral("Icône de ZOLTE"));

    const QFont bold = SansSerifFont(11, FontWeight::Bold);
    productName_ = SizedLabel(frame_, QStringLiteral("ZOLTE"), bold, 119, 16);
    version_ = SizedLabel(frame_, QStringLiteral("Version 1.0"), bold, 112, 40);
    audience_ = SizedLabel(frame_, QStringLiteral("Problèmes pour l'école"), bold, 40, 80);

    comments_ = new QLabel(QStringLiteral("Exercices de calcul."), frame_);
    comments_->setTextFormat(Qt::PlainText);
    comments_->setFont(SansSerifFont(11));
    comments_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    comments_->setWordWrap(true);
    comments_->setFixedWidth(95);
    comments_->move(72, 104);
    comments_->adjustSize();

    okButton_ =
        new QPushButton(QIcon(QStringLiteral(":/zolte/icons/ok.svg")), QStringLiteral("OK"), this);
    okButton_->setGeometry(111, 186, 77, 27);
    okButton_->setFont(SansSerifFont(13, FontWeight::Bold));
    okButton_->setDefault(true);
    // Accepting ends exec() and hides the box without deleting it, so it can be shown again.
    connect(okButton_, &QPushButton::clicked, this, &QDialog::accept);
    okButton_->setFocus();

    // Beside OK, so that the box keeps its frame and its button where they were.
    voiceButton_ = new QPushButton(QStringLiteral("&Voix..."), this);
    // OK ends at 111 + 77 = 188, which leaves a gap of 16 pixels before this button.
    voiceButton_->setGeometry(204, 186, 77, 27);
    voiceButton_->setAccessibleName(QStringLiteral("Lecture à voix haute"));
    connect(voiceButton_, &QPushButton::clicked, this, &AboutBox::ShowVoiceSettings);

    SetObjectNames({
        {frame_, "frame"},
        {programIcon_, "programIcon"},
        {productName_, "productName"},
        {version_, "version"},
        {audience_, "audience"},
        {comments_, "comments"},
        {okButton_, "okButton"},
        {voiceButton_, "voiceButton"},
    });
    // It follows the zoom of the window that shows it.
    new WindowZoom(this);
}

// Runs on top of the box, which stays open behind it. The dialog lives on the stack, so each
// opening starts from a new one, and its zoom is set before exec() shows it.
void AboutBox::ShowVoiceSettings() {
    VoiceSettingsDialog dialog(this);
    // The dialog takes the zoom of the box that opens it.
    (new WindowZoom(&dialog))->Follow(WindowZoom::Of(this));
    dialog.exec();
}

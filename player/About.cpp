/*
 * Builds a small modal dialog that shows the program's name, version and purpose in a sunken frame
 * above an OK button. All the work happens in the constructor, which places each control at fixed
 * pixel positions. Every control has the dialog or its frame as parent, so Qt deletes them with
 * the dialog.
 */
#include "About.h"

#include "WindowFonts.h"

#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QPushButton>

namespace {

// The size is taken last because it depends on both the text and the font; the position is the top
// left corner, which adjustSize keeps.
QLabel *SizedLabel(QWidget *parent, const QString &text, const QFont &font, int left, int top) {
    auto *label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setFont(font);
    label->move(left, top);
    label->adjustSize();
    return label;
}

} // namespace

TAboutBox::TAboutBox(QWidget *parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("A propos"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFixedSize(298, 224);
    setFont(SansSerifFont(13));
    setModal(true);

    Panel1 = new QFrame(this);
    Panel1->setGeometry(8, 8, 281, 161);
    // A lowered outer bevel around a raised inner one.
    Panel1->setFrameStyle(QFrame::Box | QFrame::Sunken);
    Panel1->setAccessibleName(QStringLiteral("A propos de ZOLTE"));

    ProgramIcon = new QLabel(Panel1);
    ProgramIcon->setGeometry(24, 16, 32, 32);
    ProgramIcon->setPixmap(QIcon(QStringLiteral(":/zolte/zolte.svg")).pixmap(32, 32));
    ProgramIcon->setScaledContents(true);
    ProgramIcon->setAccessibleName(QStringLiteral("Icône de ZOLTE"));

    const QFont bold = SansSerifFont(11, true);
    ProductName = SizedLabel(Panel1, QStringLiteral("ZOLTE"), bold, 119, 16);
    Version = SizedLabel(Panel1, QStringLiteral("Version 1.0"), bold, 112, 40);
    Audience = SizedLabel(Panel1, QStringLiteral("Problèmes pour l'école"), bold, 40, 80);

    Comments = new QLabel(QStringLiteral("Exercices de calcul."), Panel1);
    Comments->setTextFormat(Qt::PlainText);
    Comments->setFont(SansSerifFont(11));
    Comments->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Comments->setWordWrap(true);
    // The width is fixed before adjustSize so that the text wraps at 95 pixels and only the height
    // follows from it.
    Comments->setFixedWidth(95);
    Comments->move(72, 104);
    Comments->adjustSize();

    OKButton =
        new QPushButton(QIcon(QStringLiteral(":/zolte/icons/ok.svg")), QStringLiteral("OK"), this);
    // Centred across the dialog: (298 - 77) / 2 = 110.5, rounded to 111.
    OKButton->setGeometry(111, 186, 77, 27);
    OKButton->setFont(SansSerifFont(13, true));
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
    OKButton->setFocus();
}

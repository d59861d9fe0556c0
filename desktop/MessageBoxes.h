// The program's message boxes: Qt's, made wide enough that a window manager shows their whole
// title (a short text would otherwise leave "Information" cut in the title bar), and zoomed as
// the window that opens them.
#ifndef ZOLTE_MESSAGEBOXES_H
#define ZOLTE_MESSAGEBOXES_H

#include <QMessageBox>

#include <memory>

// A box with one OK button, the given icon, title and text (line breaks "\n").
std::unique_ptr<QMessageBox> MakeMessageBox(QWidget *parent, QMessageBox::Icon icon,
                                            const QString &title, const QString &text);

// The width that a window's title needs in a title bar: the title in a bold form of the
// window's font, and room for the frame's icon and buttons.
int TitleWidth(const QWidget &window);

#endif

#include "MessageBoxes.h"

#include "WindowZoom.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QSpacerItem>

namespace {

// The frame's icon and its three buttons, in lines of the window's text.
constexpr int kTitleBarRoomInLines = 8;

} // namespace

int TitleWidth(const QWidget &window) {
    QFont font = window.font();
    font.setBold(true);
    const QFontMetrics metrics(font);
    return metrics.horizontalAdvance(window.windowTitle()) +
           kTitleBarRoomInLines * metrics.height();
}

std::unique_ptr<QMessageBox> MakeMessageBox(QWidget *parent, QMessageBox::Icon icon,
                                            const QString &title, const QString &text) {
    auto box = std::make_unique<QMessageBox>(icon, title, text, QMessageBox::Ok, parent);
    if (WindowZoom *leader = WindowZoom::Of(parent)) {
        (new WindowZoom(box.get()))->Follow(leader);
    }
    // Qt sizes the box to its layout's minimum width, which this row across the box sets.
    if (auto *grid = qobject_cast<QGridLayout *>(box->layout())) {
        grid->addItem(
            new QSpacerItem(TitleWidth(*box), 0, QSizePolicy::Minimum, QSizePolicy::Minimum),
            grid->rowCount(), 0, 1, grid->columnCount());
    }
    return box;
}

#include "ProblemFileDialog.h"

#include "UserSettings.h"
#include "WindowZoom.h"

#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QHeaderView>
#include <QListView>
#include <QPointer>
#include <QScreen>
#include <QSplitter>
#include <QStyle>
#include <QTimer>
#include <QTreeView>
#include <QWindow>

#include <algorithm>

namespace {

const QString kLastFolderKey = QStringLiteral("exercices/dernierDossier");

// The frame that the desktop draws around the opener's window, which it will draw around the
// dialog too; none before the opener was shown.
QMargins DesktopFrame(const QWidget *opener) {
    if (opener == nullptr || !opener->window()->isVisible()) {
        return {};
    }
    const QWidget &window = *opener->window();
    const QRect inner = window.geometry();
    const QRect outer = window.frameGeometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

// Each column of the list as wide as its title and the texts that it shows (sizes, types, dates),
// the names taking the room left; the side panel as wide as its places. Widths only grow, so that
// a column that the pupil widened stays so; they are set again as the folder's files come in.
void FitColumns(QFileDialog &dialog) {
    if (auto *tree = dialog.findChild<QTreeView *>(QStringLiteral("treeView"))) {
        QHeaderView &header = *tree->header();
        // The tree's own measure of a column, which it keeps protected.
        const QAbstractItemView *list = tree;
        int others = 0;
        for (int column = 1; column < header.count(); ++column) {
            const int needed =
                std::max(header.sectionSizeHint(column), list->sizeHintForColumn(column));
            if (header.sectionSize(column) < needed) {
                header.resizeSection(column, needed);
            }
            others += header.isSectionHidden(column) ? 0 : header.sectionSize(column);
        }
        const int room = tree->isVisible() ? list->viewport()->width() - others : 0;
        const int names = std::max({header.sectionSizeHint(0), list->sizeHintForColumn(0), room});
        if (header.count() > 0 && header.sectionSize(0) < names) {
            header.resizeSection(0, names);
        }
    }
    auto *places = dialog.findChild<QListView *>(QStringLiteral("sidebar"));
    auto *splitter = dialog.findChild<QSplitter *>(QStringLiteral("splitter"));
    if (places != nullptr && splitter != nullptr && splitter->count() == 2) {
        const int needed = places->sizeHintForColumn(0) + 2 * places->frameWidth() +
                           places->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
        QList<int> sizes = splitter->sizes();
        if (sizes[0] < needed && sizes[0] + sizes[1] > needed) {
            sizes[1] -= needed - sizes[0];
            sizes[0] = needed;
            splitter->setSizes(sizes);
        }
    }
}

// The frame around the dialog: the desktop's own once it framed the dialog, else the opener's.
QMargins DialogFrame(const QWidget &dialog, const QWidget *opener) {
    if (const QWindow *handle = dialog.windowHandle()) {
        if (const QMargins margins = handle->frameMargins(); !margins.isNull()) {
            return margins;
        }
    }
    return DesktopFrame(opener);
}

// Keeps the dialog fitted: its frame inside the screen when it shows, its columns fitted once it
// is laid out and each time the list's files or their details change (the folder is read in the
// background).
class DialogFitter : public QObject {
  public:
    DialogFitter(QFileDialog &dialog, const QWidget *opener)
        : QObject(&dialog), dialog_(dialog), opener_(opener) {
        dialog.installEventFilter(this);
        if (auto *list = dialog.findChild<QTreeView *>(QStringLiteral("treeView"));
            list != nullptr && list->model() != nullptr) {
            const QAbstractItemModel *files = list->model();
            connect(files, &QAbstractItemModel::rowsInserted, this, &DialogFitter::FitSoon);
            connect(files, &QAbstractItemModel::dataChanged, this, &DialogFitter::FitSoon);
            connect(files, &QAbstractItemModel::modelReset, this, &DialogFitter::FitSoon);
        }
    }

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (watched == &dialog_ && event->type() == QEvent::Show) {
            PlaceInsideScreen();
            FitSoon();
        }
        return false;
    }

  private:
    void PlaceInsideScreen() {
        const QScreen *screen = dialog_.screen();
        if (screen == nullptr) {
            return;
        }
        const QRect area = screen->availableGeometry();
        const QMargins frame = DialogFrame(dialog_, opener_);
        const QSize room = area.size().shrunkBy(frame);
        if (dialog_.width() > room.width() || dialog_.height() > room.height()) {
            dialog_.resize(dialog_.size().boundedTo(room));
        }
        QRect outer = dialog_.geometry().marginsAdded(frame);
        outer.moveLeft(
            std::max(area.left(), std::min(outer.left(), area.right() - outer.width() + 1)));
        outer.moveTop(
            std::max(area.top(), std::min(outer.top(), area.bottom() - outer.height() + 1)));
        // A window moves by its frame.
        dialog_.move(outer.topLeft());
    }

    void FitSoon() {
        if (!pending_) {
            pending_ = true;
            QTimer::singleShot(0, this, [this] {
                pending_ = false;
                FitColumns(dialog_);
            });
        }
    }

    QFileDialog &dialog_;
    QPointer<const QWidget> opener_;
    bool pending_ = false;
};

// The dialog as large as the zoom of the window that opens it, inside the screen with the frame
// that the desktop draws around it; its texts, columns and completion list take the program's
// fonts, which the zoom scales, and its layout makes room for them.
void FollowOpenerZoom(QFileDialog &dialog, const QWidget *opener) {
    const WindowZoom *zoom = WindowZoom::Of(opener);
    QSize size = dialog.size();
    if (zoom != nullptr) {
        size = WindowZoom::Scaled(size, zoom->Percent());
    }
    if (const QScreen *screen = opener != nullptr ? opener->screen() : nullptr) {
        size = size.boundedTo(screen->availableGeometry().size().shrunkBy(DesktopFrame(opener)));
    }
    dialog.resize(size);
}

} // namespace

std::unique_ptr<QFileDialog> MakeProblemFileDialog(QWidget *parent, const QString &startFolder) {
    auto dialog =
        std::make_unique<QFileDialog>(parent, QStringLiteral("Exercices ZOLTE"),
                                      startFolder.isEmpty() ? QDir::currentPath() : startFolder);
    // Qt's own dialog, whose name filters ignore case on every desktop: "*.DAT" also lists
    // the lower-case names that are usual here.
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setFileMode(QFileDialog::ExistingFile);
    dialog->setNameFilter(QStringLiteral("Problèmes (*.DAT)"));
    dialog->setDefaultSuffix(QStringLiteral("dat"));
    FollowOpenerZoom(*dialog, parent);
    FitColumns(*dialog);
    new DialogFitter(*dialog, parent);
    return dialog;
}

QString ProblemFileDialogFolder(const QString &fileOnShow, const QString &lastFolder,
                                const QString &dataFolder) {
    const QString fileFolder =
        fileOnShow.isEmpty() ? QString() : QFileInfo(fileOnShow).absolutePath();
    for (const QString &folder : {fileFolder, lastFolder, dataFolder}) {
        if (!folder.isEmpty() && QFileInfo(folder).isDir()) {
            return QDir(folder).absolutePath();
        }
    }
    return QDir::currentPath();
}

QString LastProblemFolder() {
    return OpenUserSettings()->value(kLastFolderKey).toString();
}

void RememberLastProblemFolder(const QString &folder) {
    OpenUserSettings()->setValue(kLastFolderKey, folder);
}

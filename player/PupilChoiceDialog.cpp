/*
 * Asks which pupil of a class is playing and narrows the list of names as text is typed. Each list
 * item carries its index into pupils_, and both the filter and the final choice go back through
 * that index, so pupils_ must keep its order while the dialog is open. The typing box holds the
 * focus from the start, and its event filter turns arrows, page keys and Return into moves and
 * choices in the list. Taking a name fills chosenId_ and accepts; rejecting leaves chosenId_
 * empty.
 */
#include "PupilChoiceDialog.h"

#include "WindowFonts.h"
#include "WindowZoom.h"
#include "Windows1252Text.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {

// At 100 %: large enough for a pupil who is learning to read.
constexpr int kNameHeight = 24;
constexpr int kQuestionHeight = 30;
constexpr QSize kBaseSize(460, 440);
// The item's place in the list of pupils.
constexpr int kPupilIndexRole = Qt::UserRole;

} // namespace

PupilChoiceDialog::PupilChoiceDialog(std::vector<zolte::ClassPupil> pupils, int zoomPercent,
                                     QWidget *parent)
    : QDialog(parent), pupils_(std::move(pupils)) {
    setWindowTitle(QStringLiteral("ZOLTE"));
    setModal(true);
    question_ = new QLabel(QStringLiteral("Qui es-tu ?"), this);
    question_->setObjectName(QStringLiteral("question"));
    question_->setFont(
        SansSerifFont(WindowZoom::Scaled(kQuestionHeight, zoomPercent), FontWeight::Bold));
    question_->setAlignment(Qt::AlignCenter);

    filter_ = new QLineEdit(this);
    filter_->setObjectName(QStringLiteral("filter"));
    filter_->setFont(SansSerifFont(WindowZoom::Scaled(kNameHeight, zoomPercent)));
    filter_->setPlaceholderText(QStringLiteral("Tape ton prénom"));
    filter_->setAccessibleName(QStringLiteral("Ton nom"));
    filter_->installEventFilter(this);

    names_ = new QListWidget(this);
    names_->setObjectName(QStringLiteral("names"));
    names_->setFont(SansSerifFont(WindowZoom::Scaled(kNameHeight, zoomPercent)));
    names_->setAccessibleName(QStringLiteral("Les élèves de la classe"));
    names_->setSelectionMode(QAbstractItemView::SingleSelection);
    // Reads pupils_, not the constructor's argument, which has been moved from by now.
    for (size_t i = 0; i < pupils_.size(); ++i) {
        auto *item = new QListWidgetItem(FromWindows1252(pupils_[i].name), names_);
        item->setData(kPupilIndexRole, static_cast<int>(i));
    }

    // Three quarters of the name size: 18 at 100 %.
    const QFont buttonFont = SansSerifFont(WindowZoom::Scaled(kNameHeight * 3 / 4, zoomPercent));
    chooseButton_ = new QPushButton(QStringLiteral("C'est moi"), this);
    chooseButton_->setObjectName(QStringLiteral("chooseButton"));
    chooseButton_->setFont(buttonFont);
    chooseButton_->setDefault(true);
    withoutNameButton_ = new QPushButton(QStringLiteral("Jouer sans nom"), this);
    withoutNameButton_->setObjectName(QStringLiteral("withoutNameButton"));
    withoutNameButton_->setFont(buttonFont);
    // Buttons in a dialog are auto-default unless told otherwise; without this, Return would play
    // without a name whenever this button had the focus.
    withoutNameButton_->setAutoDefault(false);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(withoutNameButton_);
    buttons->addStretch();
    buttons->addWidget(chooseButton_);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(question_);
    layout->addWidget(filter_);
    layout->addWidget(names_, 1);
    layout->addLayout(buttons);

    connect(filter_, &QLineEdit::textChanged, this, &PupilChoiceDialog::ShowMatchingNames);
    connect(names_, &QListWidget::itemActivated, this, &PupilChoiceDialog::TakeCurrentName);
    connect(chooseButton_, &QPushButton::clicked, this, &PupilChoiceDialog::TakeCurrentName);
    connect(withoutNameButton_, &QPushButton::clicked, this, &QDialog::reject);

    QSize size = WindowZoom::Scaled(kBaseSize, zoomPercent);
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        // At most nine tenths of the free screen: 1728 by 972 on a free area of 1920 by 1080.
        size = size.boundedTo(screen->availableGeometry().size() * 9 / 10);
        resize(size);
        move(screen->availableGeometry().center() - rect().center());
    } else {
        resize(size);
    }
    // No text has changed yet, so the filter is run by hand to set the current name and the
    // button's state. An empty class leaves the button disabled.
    ShowMatchingNames({});
    filter_->setFocus();
}

// The names that hold the typed text stay, the first of them current.
void PupilChoiceDialog::ShowMatchingNames(const QString &typed) {
    const std::string text = ToWindows1252(typed.trimmed());
    QListWidgetItem *first = nullptr;
    for (int row = 0; row < names_->count(); ++row) {
        QListWidgetItem *item = names_->item(row);
        const auto index = static_cast<size_t>(item->data(kPupilIndexRole).toInt());
        const bool shown = zolte::NameMatches(pupils_[index], text);
        // Rows are hidden, not removed, so clearing the text brings them back in the same order.
        item->setHidden(!shown);
        if (shown && first == nullptr) {
            first = item;
        }
    }
    // When nothing matches, a null item clears the current row, and TakeCurrentName then does
    // nothing.
    names_->setCurrentItem(first);
    chooseButton_->setEnabled(first != nullptr);
}

// Return in the typing box comes here without passing through the button, so the button being
// disabled is not enough: the current item is checked again.
void PupilChoiceDialog::TakeCurrentName() {
    const QListWidgetItem *item = names_->currentItem();
    if (item == nullptr || item->isHidden()) {
        return;
    }
    chosenId_ = pupils_[static_cast<size_t>(item->data(kPupilIndexRole).toInt())].id;
    accept();
}

// Moves the current name by rows among the names on show, staying inside the list.
void PupilChoiceDialog::MoveInList(int rows) {
    int row = names_->currentRow();
    const int step = rows > 0 ? 1 : -1;
    // Counts only rows on show. With rows 0, 2 and 5 visible and row 0 current, a move of 5 goes
    // to 2, then 5, then finds no more and stays on 5.
    for (int left = rows > 0 ? rows : -rows; left > 0;) {
        int next = row + step;
        while (next >= 0 && next < names_->count() && names_->item(next)->isHidden()) {
            next += step;
        }
        if (next < 0 || next >= names_->count()) {
            break;
        }
        row = next;
        --left;
    }
    // The row is still -1 when there was no current name and no visible one was found.
    if (row >= 0) {
        names_->setCurrentRow(row);
    }
}

// The arrows and the page keys in the typing box move in the list, so that the pupil never
// has to leave the box; Return takes the current name.
bool PupilChoiceDialog::eventFilter(QObject *watched, QEvent *event) {
    if (watched == filter_ && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        switch (key->key()) {
        case Qt::Key_Down:
            MoveInList(1);
            return true;
        case Qt::Key_Up:
            MoveInList(-1);
            return true;
        case Qt::Key_PageDown:
            MoveInList(5);
            return true;
        case Qt::Key_PageUp:
            MoveInList(-5);
            return true;
        case Qt::Key_Return:
        // Return is consumed here, so it does not also reach the dialog and press its default
        // button.
        case Qt::Key_Enter:
            TakeCurrentName();
            return true;
        default:
            break;
        }
    }
    return QDialog::eventFilter(watched, event);
}

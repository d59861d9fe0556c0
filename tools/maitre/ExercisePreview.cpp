/*
 * Shows one exercise at a time in read-out labels and a statement area, and keeps the loaded form
 * of an exercise whose numbers are drawn so that it can be drawn again. ShowExercise and DrawAgain
 * both go through ShowTexts, which fills the widgets and counts the lines that decide on the
 * scrolling warning. drawnExercise_ is the state that matters: while it is empty, the draw button
 * is disabled and DrawAgain does nothing.
 */
#include "ExercisePreview.h"

#include "ExerciseDraw.h"
#include "FindingText.h"
#include "ProblemFileCheck.h"
#include "QtText.h"
#include "Series.h"
#include "StatementArea.h"
#include "StatementAreaLook.h"
#include "WindowFonts.h"
#include "Windows1252Text.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

ExercisePreview::ExercisePreview(QWidget *parent) : QWidget(parent) {
    previewTheme_ = new QLabel(this);
    previewTheme_->setObjectName(QStringLiteral("previewTheme"));
    previewTheme_->setFont(SansSerifFont(13, FontWeight::Bold));
    previewPosition_ = new QLabel(this);
    previewPosition_->setObjectName(QStringLiteral("previewPosition"));
    previewStatement_ = new QPlainTextEdit(this);
    previewStatement_->setObjectName(QStringLiteral("previewStatement"));
    previewStatement_->setAccessibleName(QStringLiteral("Énoncé tel que l'élève le voit"));
    previewStatement_->setFixedSize(kStatementAreaSize);
    SetUpStatementArea(previewStatement_);
    previewWarning_ = new QLabel(this);
    previewWarning_->setObjectName(QStringLiteral("previewWarning"));
    previewWarning_->setWordWrap(true);
    previewWarning_->setStyleSheet(QStringLiteral("color: #b00000; font-weight: bold"));
    previewAnswer_ = new QLabel(this);
    previewAnswer_->setObjectName(QStringLiteral("previewAnswer"));
    previewAnswer_->setWordWrap(true);
    newDrawButton_ = new QPushButton(QStringLiteral("Nouveau &tirage"), this);
    newDrawButton_->setObjectName(QStringLiteral("newDrawButton"));
    // Alt+T from the button's text, and F5: on this tab, F5 draws again rather than reading the
    // folder, which the tab does not show.
    auto *drawKey = new QShortcut(QKeySequence(Qt::Key_F5), newDrawButton_);
    // The key goes through the button's click(), which does nothing while the button is disabled,
    // so F5 has no effect on an exercise without a draw.
    connect(drawKey, &QShortcut::activated, newDrawButton_, &QPushButton::click);
    newDrawButton_->setToolTip(QStringLiteral("Tire d'autres nombres pour cet exercice (F5)"));
    connect(newDrawButton_, &QPushButton::clicked, this, &ExercisePreview::DrawAgain);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(previewTheme_);
    // The button beside the position, so that the preview needs no row of its own for it.
    auto *positionRow = new QHBoxLayout;
    positionRow->addWidget(previewPosition_, 1);
    positionRow->addWidget(newDrawButton_);
    layout->addLayout(positionRow);
    layout->addWidget(previewStatement_);
    layout->addWidget(previewWarning_);
    layout->addWidget(previewAnswer_);
    layout->addStretch();
    // Starts in the empty state, with the draw button disabled.
    ShowNothing({});
}

void ExercisePreview::ShowExercise(const std::string &theme,
                                   const std::vector<std::string> &statement,
                                   const std::string &answer, int position, int count) {
    // Forgetting the drawn exercise means that coming back to it later makes a fresh draw.
    drawnExercise_.reset();
    newDrawButton_->setEnabled(false);
    ShowTexts(theme, statement, answer, position, count);
}

// Compares with the exercise as loaded, not with its draw, so moving the caret within one exercise
// leaves the numbers on show alone. If another exercise is inserted above, 3 of 10 becomes 4 of 11
// and just the position label changes.
void ExercisePreview::ShowDrawnExercise(const zolte::Exercise &exercise, int position, int count) {
    // Stored before the early return, so that a later draw also shows the new place.
    position_ = position;
    count_ = count;
    if (drawnExercise_ && *drawnExercise_ == exercise) {
        previewPosition_->setText(
            QStringLiteral("Exercice %1 sur %2 du fichier").arg(position).arg(count));
        return;
    }
    drawnExercise_ = exercise;
    newDrawButton_->setEnabled(true);
    DrawAgain();
}

void ExercisePreview::DrawAgain() {
    if (!drawnExercise_) {
        return;
    }
    // The draw is a separate exercise; drawnExercise_ keeps its loaded form for the next one.
    if (const std::optional<zolte::Exercise> drawn = zolte::DrawExercise(*drawnExercise_)) {
        ShowTexts(drawn->theme, drawn->statement, drawn->expectedAnswer, position_, count_);
        return;
    }
    // ShowTexts writes its own answer line, so the message that replaces it has to come after.
    ShowTexts(drawnExercise_->theme, {}, {}, position_, count_);
    previewAnswer_->setText(
        QStringLiteral("Aucun tirage ne donne cet exercice : ZOLTE le laisse de côté."));
}

void ExercisePreview::ShowTexts(const std::string &theme, const std::vector<std::string> &statement,
                                const std::string &answer, int position, int count) {
    previewTheme_->setText(FromWindows1252(zolte::ThemeLabel(theme)));
    previewPosition_->setText(
        QStringLiteral("Exercice %1 sur %2 du fichier").arg(position).arg(count));
    QStringList lines;
    for (const std::string &line : statement) {
        lines << FromWindows1252(line);
    }
    previewStatement_->setPlainText(StatementAreaText(lines));
    // Must be set before NeedsScrolling() is asked below, which reads this count.
    areaLines_ = zolte::StatementAreaLineCount(statement);
    previewAnswer_->setText(QStringLiteral("Réponse attendue : ") + FromWindows1252(answer));
    previewWarning_->setText(NeedsScrolling()
                                 ? AsSentence(ScrollingWarningText(areaLines_)) + QLatin1Char('.')
                                 : QString());
    // The warning is repeated as the statement's description, so that a screen reader gives it
    // too; it is empty when no scrolling is needed.
    previewStatement_->setAccessibleDescription(previewWarning_->text());
}

// The reason takes the place of the theme line. The line count goes back to 0 so that no warning
// outlives its statement.
void ExercisePreview::ShowNothing(const QString &why) {
    drawnExercise_.reset();
    newDrawButton_->setEnabled(false);
    previewTheme_->setText(why);
    previewPosition_->clear();
    previewStatement_->clear();
    areaLines_ = 0;
    previewWarning_->clear();
    previewAnswer_->clear();
}

bool ExercisePreview::NeedsScrolling() const {
    // The leading :: reaches the free function; without it the name would mean this method, which
    // takes no argument.
    return ::NeedsScrolling(areaLines_);
}

#include "ExercisePreview.h"

#include "Series.h"
#include "WindowFonts.h"
#include "Windows1252Text.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The player's statement area: its size, font and the characters that it keeps.
constexpr int kStatementWidth = 377;
constexpr int kStatementHeight = 121;
constexpr int kStatementFontHeight = 13;
constexpr int kStatementLimit = 1024;

} // namespace

ExercisePreview::ExercisePreview(QWidget *parent) : QWidget(parent) {
    previewTheme_ = new QLabel(this);
    previewTheme_->setObjectName(QStringLiteral("previewTheme"));
    previewTheme_->setFont(SansSerifFont(kStatementFontHeight, true));
    previewPosition_ = new QLabel(this);
    previewPosition_->setObjectName(QStringLiteral("previewPosition"));
    previewStatement_ = new QPlainTextEdit(this);
    previewStatement_->setObjectName(QStringLiteral("previewStatement"));
    previewStatement_->setAccessibleName(QStringLiteral("Énoncé tel que l'élève le voit"));
    previewStatement_->setFixedSize(kStatementWidth, kStatementHeight);
    previewStatement_->setFont(SansSerifFont(kStatementFontHeight));
    previewStatement_->setReadOnly(true);
    previewStatement_->setLineWrapMode(QPlainTextEdit::NoWrap);
    previewStatement_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    previewStatement_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    previewStatement_->setFocusPolicy(Qt::NoFocus);
    previewWarning_ = new QLabel(this);
    previewWarning_->setObjectName(QStringLiteral("previewWarning"));
    previewWarning_->setWordWrap(true);
    previewWarning_->setStyleSheet(QStringLiteral("color: #b00000; font-weight: bold"));
    previewAnswer_ = new QLabel(this);
    previewAnswer_->setObjectName(QStringLiteral("previewAnswer"));
    previewAnswer_->setWordWrap(true);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(previewTheme_);
    layout->addWidget(previewPosition_);
    layout->addWidget(previewStatement_);
    layout->addWidget(previewWarning_);
    layout->addWidget(previewAnswer_);
    layout->addStretch();
    ShowNothing({});
}

void ExercisePreview::ShowExercise(const std::string &theme,
                                   const std::vector<std::string> &statement,
                                   const std::string &answer, int position, int count) {
    previewTheme_->setText(FromWindows1252(zolte::ThemeLabel(theme)));
    previewPosition_->setText(
        QStringLiteral("Exercice %1 sur %2 du fichier").arg(position).arg(count));
    QStringList lines;
    for (const std::string &line : statement) {
        lines << FromWindows1252(line);
    }
    previewStatement_->setPlainText(lines.join(QLatin1Char('\n')).left(kStatementLimit));
    previewAnswer_->setText(QStringLiteral("Réponse attendue : ") + FromWindows1252(answer));
    previewWarning_->setText(NeedsScrolling()
                                 ? QStringLiteral("L'énoncé ne tient pas dans la zone de "
                                                  "l'élève : il devra faire défiler le texte.")
                                 : QString());
    previewStatement_->setAccessibleDescription(previewWarning_->text());
}

void ExercisePreview::ShowNothing(const QString &why) {
    previewTheme_->setText(why);
    previewPosition_->clear();
    previewStatement_->clear();
    previewWarning_->clear();
    previewAnswer_->clear();
}

// Measured at 100 %, the player's size and font, whatever the zoom of this window: a zoom
// scales the area and its font together.
bool ExercisePreview::NeedsScrolling() const {
    const QFontMetrics metrics(SansSerifFont(kStatementFontHeight));
    const QString text = previewStatement_->toPlainText();
    if (text.isEmpty()) {
        return false;
    }
    const QStringList lines = text.split(QLatin1Char('\n'));
    int widest = 0;
    for (const QString &line : lines) {
        widest = std::max(widest, metrics.horizontalAdvance(line));
    }
    const int margins = 2 * static_cast<int>(previewStatement_->document()->documentMargin());
    const int frame = 2 * previewStatement_->frameWidth();
    const int height = static_cast<int>(lines.size()) * metrics.lineSpacing() + margins + frame;
    // The caret's width at the end of the widest line.
    const int width = widest + margins + frame + 1;
    return height > kStatementHeight || width > kStatementWidth;
}

#include "ExercisePreview.h"

#include "FindingText.h"
#include "ProblemFileCheck.h"
#include "QtText.h"
#include "Series.h"
#include "StatementArea.h"
#include "StatementAreaLook.h"
#include "WindowFonts.h"
#include "Windows1252Text.h"

#include <QLabel>
#include <QPlainTextEdit>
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
    previewStatement_->setPlainText(StatementAreaText(lines));
    areaLines_ = zolte::StatementAreaLineCount(statement);
    previewAnswer_->setText(QStringLiteral("Réponse attendue : ") + FromWindows1252(answer));
    previewWarning_->setText(NeedsScrolling()
                                 ? AsSentence(ScrollingWarningText(areaLines_)) + QLatin1Char('.')
                                 : QString());
    previewStatement_->setAccessibleDescription(previewWarning_->text());
}

void ExercisePreview::ShowNothing(const QString &why) {
    previewTheme_->setText(why);
    previewPosition_->clear();
    previewStatement_->clear();
    areaLines_ = 0;
    previewWarning_->clear();
    previewAnswer_->clear();
}

bool ExercisePreview::NeedsScrolling() const {
    return ::NeedsScrolling(areaLines_);
}

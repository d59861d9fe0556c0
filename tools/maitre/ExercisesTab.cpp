#include "ExercisesTab.h"

#include "AtomicFileSave.h"
#include "ExercisePreview.h"
#include "FindingText.h"
#include "ProblemFileCheck.h"
#include "ProblemFileHighlighter.h"
#include "QtText.h"
#include "TeacherServices.h"
#include "TextReading.h"

#include <QFileInfo>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTextBlock>
#include <QVBoxLayout>

namespace {

QString FindingLine(const Finding &finding) {
    const QString where = finding.line == 0 ? QStringLiteral("fichier")
                                            : QStringLiteral("ligne %1").arg(finding.line);
    const QString kind = IsError(finding.kind)  ? QStringLiteral("erreur")
                         : IsNote(finding.kind) ? QStringLiteral("note")
                                                : QStringLiteral("avertissement");
    return where + QStringLiteral(" : ") + kind + QStringLiteral(" : ") +
           FromUtf8(FindingText(finding));
}

} // namespace

ExercisesTab::ExercisesTab(std::string dataFolder, TeacherServices &services, QWidget *parent)
    : QWidget(parent), dataFolder_(std::move(dataFolder)), services_(services) {
    newButton_ = new QPushButton(QStringLiteral("&Nouveau"), this);
    newButton_->setObjectName(QStringLiteral("newButton"));
    openButton_ = new QPushButton(QStringLiteral("&Ouvrir…"), this);
    openButton_->setObjectName(QStringLiteral("openButton"));
    saveButton_ = new QPushButton(QStringLiteral("&Enregistrer"), this);
    saveButton_->setObjectName(QStringLiteral("saveButton"));
    saveButton_->setShortcut(QKeySequence::Save);
    fileLabel_ = new QLabel(this);
    fileLabel_->setObjectName(QStringLiteral("fileLabel"));

    editor_ = new QPlainTextEdit(this);
    editor_->setObjectName(QStringLiteral("editor"));
    editor_->setAccessibleName(QStringLiteral("Texte du fichier de problèmes"));
    editor_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    editor_->setLineWrapMode(QPlainTextEdit::NoWrap);
    editor_->setTabChangesFocus(true);
    new ProblemFileHighlighter(editor_->document());

    findingsList_ = new QListWidget(this);
    findingsList_->setObjectName(QStringLiteral("findingsList"));
    findingsList_->setAccessibleName(QStringLiteral("Remarques de la vérification"));
    summaryLabel_ = new QLabel(this);
    summaryLabel_->setObjectName(QStringLiteral("summaryLabel"));
    summaryLabel_->setWordWrap(true);
    preview_ = new ExercisePreview(this);
    preview_->setObjectName(QStringLiteral("preview"));

    auto *findingsTitle = new QLabel(QStringLiteral("&Vérification :"), this);
    findingsTitle->setBuddy(findingsList_);
    auto *side = new QWidget(this);
    auto *sideLayout = new QVBoxLayout(side);
    sideLayout->setContentsMargins(0, 0, 0, 0);
    sideLayout->addWidget(findingsTitle);
    sideLayout->addWidget(findingsList_, 1);
    sideLayout->addWidget(summaryLabel_);
    sideLayout->addWidget(
        new QLabel(QStringLiteral("Aperçu de l'exercice sous le curseur :"), side));
    sideLayout->addWidget(preview_);

    auto *splitter = new QSplitter(this);
    splitter->addWidget(editor_);
    splitter->addWidget(side);
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 2);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(newButton_);
    buttons->addWidget(openButton_);
    buttons->addWidget(saveButton_);
    buttons->addWidget(fileLabel_, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(splitter, 1);

    connect(newButton_, &QPushButton::clicked, this, &ExercisesTab::NewFile);
    connect(openButton_, &QPushButton::clicked, this, &ExercisesTab::ChooseAndOpen);
    connect(saveButton_, &QPushButton::clicked, this, &ExercisesTab::Save);
    connect(editor_, &QPlainTextEdit::textChanged, this, &ExercisesTab::UpdateChecks);
    connect(editor_, &QPlainTextEdit::cursorPositionChanged, this, &ExercisesTab::UpdatePreview);
    connect(editor_->document(), &QTextDocument::modificationChanged, this,
            &ExercisesTab::ShowFileLabel);
    connect(findingsList_, &QListWidget::itemClicked, this, &ExercisesTab::GoToFinding);
    connect(findingsList_, &QListWidget::itemActivated, this, &ExercisesTab::GoToFinding);
    NewFile();
}

bool ExercisesTab::IsModified() const {
    return editor_->document()->isModified();
}

bool ExercisesTab::MayLeave() {
    return !IsModified() ||
           services_.Ask(this, QStringLiteral("Le fichier a des modifications non enregistrées. "
                                              "Les abandonner ?"));
}

bool ExercisesTab::NewFile() {
    if (!MayLeave()) {
        return false;
    }
    path_.clear();
    onDisk_.reset();
    text_ = ProblemFileText{};
    editor_->setPlainText(QString());
    editor_->document()->setModified(false);
    ShowFileLabel();
    return true;
}

bool ExercisesTab::ChooseAndOpen() {
    if (!MayLeave()) {
        return false;
    }
    const std::optional<QString> path =
        services_.ChooseProblemFileToOpen(this, FromSystemPath(dataFolder_));
    return path && OpenFile(*path);
}

bool ExercisesTab::OpenFile(const QString &path) {
    EditedFileReading read = ReadFileToEdit(SystemPath(path), zolte::kMaxProblemFileSize);
    if (!read.ok) {
        services_.ShowError(this, FromUtf8(read.error));
        return false;
    }
    ShowFile(path, std::move(read.version));
    return true;
}

void ExercisesTab::ShowFile(const QString &path, FileVersion version) {
    path_ = path;
    text_ = DecodeProblemFile(version.bytes);
    onDisk_ = std::move(version);
    editor_->setPlainText(FromUtf8(text_.utf8));
    editor_->document()->setModified(false);
    ShowFileLabel();
    editor_->setFocus();
}

bool ExercisesTab::Save() {
    QString path = path_;
    if (path.isEmpty()) {
        const std::optional<QString> chosen =
            services_.ChooseProblemFileToSave(this, FromSystemPath(dataFolder_));
        if (!chosen) {
            return false;
        }
        path = *chosen;
    }
    return WriteFile(path);
}

bool ExercisesTab::WriteFile(const QString &path) {
    ProblemFileText text = text_;
    text.utf8 = ToUtf8(editor_->toPlainText());
    std::optional<std::string> bytes = EncodeProblemFile(text);
    if (!bytes) {
        if (!services_.Ask(this, QStringLiteral("Certains caractères du texte ne peuvent pas "
                                                "s'écrire en %1, le codage de ce fichier. "
                                                "L'enregistrer en UTF-8 ?")
                                     .arg(FromUtf8(zolte::TextEncodingName(text.encoding))))) {
            return false;
        }
        text.encoding = zolte::TextEncoding::Utf8;
        bytes = EncodeProblemFile(text);
    }
    // The version read matters only for the file that was read.
    const std::optional<FileVersion> read = path == path_ ? onDisk_ : std::nullopt;
    SaveResult saved = SaveFileAtomically(SystemPath(path), *bytes, read);
    if (saved.changedOnDisk) {
        const int choice = services_.Choose(
            this,
            QStringLiteral("Le fichier %1 a changé sur le disque depuis que vous l'avez ouvert, "
                           "sans doute enregistré par un collègue.")
                .arg(path),
            {QStringLiteral("Garder l'autre version (recharger le fichier)"),
             QStringLiteral("La remplacer par la vôtre (l'autre version reste dans le .bak)"),
             QStringLiteral("Annuler")});
        if (choice == 0) {
            // The other version is kept and shown; the teacher's text is given up.
            OpenFile(path);
            return false;
        }
        if (choice != 1) {
            return false;
        }
        saved = SaveFileAtomically(SystemPath(path), *bytes);
    }
    if (!saved.ok) {
        services_.ShowError(this, FromUtf8(saved.error));
        return false;
    }
    path_ = path;
    text_ = text;
    onDisk_ = std::move(saved.saved);
    editor_->document()->setModified(false);
    ShowFileLabel();
    return true;
}

void ExercisesTab::ShowFileLabel() {
    const QString name = path_.isEmpty() ? QStringLiteral("Nouveau fichier") : path_;
    fileLabel_->setText(name + QStringLiteral(" (") +
                        FromUtf8(zolte::TextEncodingName(text_.encoding)) + QStringLiteral(")") +
                        (IsModified() ? QStringLiteral(" – modifié") : QString()));
}

void ExercisesTab::UpdateChecks() {
    const std::string utf8 = ToUtf8(editor_->toPlainText());
    report_ = zolte::ReportProblemText(utf8);
    findingsList_->clear();
    bool refused = !report_.valid;
    size_t count = report_.exercises.size();
    for (const Finding &finding : CheckProblemFile(report_)) {
        // A file being written has no name yet: "cannot open" never applies to it.
        if (finding.kind == FindingKind::CannotOpen) {
            continue;
        }
        // Exercises that no draw gives are left out, and a file left with none is refused.
        refused = refused || IsError(finding.kind);
        count -= finding.kind == FindingKind::NeverDrawn ? 1 : 0;
        auto *item = new QListWidgetItem(FindingLine(finding), findingsList_);
        item->setData(Qt::UserRole, static_cast<int>(finding.line));
    }
    summaryLabel_->setText(
        !refused ? QStringLiteral("ZOLTE joue ce fichier : %1 exercice%2.")
                       .arg(count)
                       .arg(count > 1 ? QStringLiteral("s") : QString())
                 : QStringLiteral("ZOLTE refuse ce fichier (« Fichier de données absent ou non "
                                  "valide. »)."));
    UpdatePreview();
}

void ExercisesTab::UpdatePreview() {
    const auto caretLine = static_cast<size_t>(editor_->textCursor().blockNumber() + 1);
    const std::vector<zolte::ExerciseLayout> &layouts = report_.layout.exercises;
    const zolte::ExerciseLayout *under = nullptr;
    int position = 0;
    int count = 0;
    for (const zolte::ExerciseLayout &layout : layouts) {
        if (layout.leftOut) {
            continue;
        }
        ++count;
        if (layout.startLine <= caretLine) {
            under = &layout;
            position = count;
        }
    }
    if (under == nullptr) {
        preview_->ShowNothing(QStringLiteral("Aucun exercice sous le curseur."));
        return;
    }
    // The set holds the exercises that are not left out, in the order of their layouts.
    const auto index = static_cast<size_t>(position - 1);
    if (index < report_.exercises.size() && report_.exercises[index].draw.Draws()) {
        preview_->ShowDrawnExercise(report_.exercises[index], position, count);
        return;
    }
    const auto lineText = [this](size_t line) {
        return line >= 1 && line <= report_.lines.size() ? report_.lines[line - 1] : std::string();
    };
    std::vector<std::string> statement;
    for (size_t i = 1; i < under->textLines.size(); ++i) {
        statement.push_back(lineText(under->textLines[i]));
    }
    preview_->ShowExercise(lineText(under->startLine).substr(1), statement,
                           lineText(under->textLines.front()), position, count);
}

void ExercisesTab::GoToLine(int line) {
    const QTextBlock block = editor_->document()->findBlockByNumber(line - 1);
    if (!block.isValid()) {
        return;
    }
    QTextCursor cursor(block);
    editor_->setTextCursor(cursor);
    editor_->centerCursor();
    editor_->setFocus();
}

void ExercisesTab::GoToFinding(QListWidgetItem *item) {
    const int line = item->data(Qt::UserRole).toInt();
    if (line > 0) {
        GoToLine(line);
    }
}

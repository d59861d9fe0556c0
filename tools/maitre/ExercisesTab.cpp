/*
 * Edits one problem file as text, checks it while the teacher types, and previews the exercise
 * under the caret. The editor holds the working text; CheckNow parses it into document_, from
 * which the findings, the summary, the preview and the printed worksheet are taken. path_, text_
 * and onDisk_ describe the file as last read or saved: its name, its encoding and the version
 * against which a save looks for a colleague's changes. Actions that replace the text ask MayLeave
 * first, and every save ends in WriteFile.
 */
#include "ExercisesTab.h"

#include "PagePrinter.h"
#include "PrintedPages.h"

#include "AtomicFileSave.h"
#include "BankFileCopy.h"
#include "ExercisePreview.h"
#include "FileProblem.h"
#include "FindingsModel.h"
#include "LineNumberedEditor.h"
#include "ProblemFileHighlighter.h"
#include "ProblemFileTemplate.h"
#include "QtText.h"
#include "TeacherServices.h"
#include "TextReading.h"

#include <QFileInfo>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTextBlock>
#include <QTimer>
#include <QVBoxLayout>

// Builds the widgets, then the connections, and loads the template last.
ExercisesTab::ExercisesTab(std::string dataFolder, TeacherServices &services, QWidget *parent)
    : QWidget(parent), dataFolder_(std::move(dataFolder)), services_(services) {
    newButton_ = new QPushButton(QStringLiteral("&Nouveau"), this);
    newButton_->setObjectName(QStringLiteral("newButton"));
    openButton_ = new QPushButton(QStringLiteral("&Ouvrir…"), this);
    openButton_->setObjectName(QStringLiteral("openButton"));
    saveButton_ = new QPushButton(QStringLiteral("&Enregistrer"), this);
    saveButton_->setObjectName(QStringLiteral("saveButton"));
    saveButton_->setShortcut(QKeySequence::Save);
    saveAsButton_ = new QPushButton(QStringLiteral("Enregistrer &sous…"), this);
    saveAsButton_->setObjectName(QStringLiteral("saveAsButton"));
    // Written out: some desktops have no standard key for it.
    saveAsButton_->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    saveAsButton_->setToolTip(QStringLiteral("Enregistrer sous un autre nom (Ctrl+Maj+S)"));
    fileLabel_ = new QLabel(this);
    fileLabel_->setObjectName(QStringLiteral("fileLabel"));

    editor_ = new LineNumberedEditor(this);
    editor_->setObjectName(QStringLiteral("editor"));
    editor_->setAccessibleName(QStringLiteral("Texte du fichier de problèmes"));
    editor_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    editor_->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Tab moves to the next widget instead of typing a tab, so the keyboard can leave the editor.
    editor_->setTabChangesFocus(true);
    new ProblemFileHighlighter(editor_->document());

    findingsModel_ = new FindingsModel(this);
    findingsList_ = new QListView(this);
    findingsList_->setModel(findingsModel_);
    findingsList_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // A long finding wraps within the list's width, and the list grows with the window.
    findingsList_->setWordWrap(true);
    findingsList_->setTextElideMode(Qt::ElideNone);
    findingsList_->setResizeMode(QListView::Adjust);
    // Wrapped findings differ in height, so the list must measure each row rather than reuse the
    // first one's size.
    findingsList_->setUniformItemSizes(false);
    findingsList_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    findingsList_->setObjectName(QStringLiteral("findingsList"));
    findingsList_->setAccessibleName(QStringLiteral("Remarques de la vérification"));
    summaryLabel_ = new QLabel(this);
    summaryLabel_->setObjectName(QStringLiteral("summaryLabel"));
    summaryLabel_->setWordWrap(true);
    preview_ = new ExercisePreview(this);
    preview_->setObjectName(QStringLiteral("preview"));

    auto *findingsTitle = new QLabel(QStringLiteral("&Vérification :"), this);
    // The buddy makes Alt+V in the title move the focus to the list.
    findingsTitle->setBuddy(findingsList_);
    auto *side = new QWidget(this);
    auto *sideLayout = new QVBoxLayout(side);
    sideLayout->setContentsMargins(0, 0, 0, 0);
    sideLayout->addWidget(findingsTitle);
    sideLayout->addWidget(findingsList_, 1);
    sideLayout->addWidget(summaryLabel_);
    // The worksheet's buttons on the preview's title row, where they take no height.
    auto *worksheetButtons = new QHBoxLayout;
    worksheetButtons->addWidget(
        new QLabel(QStringLiteral("Aperçu de l'exercice sous le curseur :"), side));
    worksheetButtons->addStretch();
    (new PageButtons(
         services_,
         [this]() -> std::optional<PrintedPage> {
             // The worksheet takes the exercises of the last check, so it includes edits that are
             // not saved yet.
             zolte::ExerciseSet exercises;
             for (const zolte::teaching::KeptExercise &kept : document_.Exercises()) {
                 exercises.push_back(*kept.exercise);
             }
             if (exercises.empty()) {
                 services_.ShowError(this,
                                     QStringLiteral("Ce fichier n'a aucun exercice à imprimer."));
                 return std::nullopt;
             }
             // The PDF's name comes from the file's: fractions.dat suggests fractions.pdf, and a
             // text without a file suggests exercices.pdf.
             const QString name =
                 path_.isEmpty() ? QStringLiteral("exercices.dat") : QFileInfo(path_).fileName();
             return PrintedPage{FromUtf8(zolte::teaching::WorksheetHtml(ToUtf8(name), exercises,
                                                                        InstallationSchoolName())),
                                {},
                                QFileInfo(name).completeBaseName() + QStringLiteral(".pdf")};
         },
         QStringLiteral("worksheet"), this))
        ->AddTo(*worksheetButtons);
    sideLayout->addLayout(worksheetButtons);
    sideLayout->addWidget(preview_);

    auto *splitter = new QSplitter(this);
    splitter->addWidget(editor_);
    splitter->addWidget(side);
    // Extra width is shared 3 to 2 between the editor and the side panel.
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 2);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(newButton_);
    buttons->addWidget(openButton_);
    buttons->addWidget(saveButton_);
    buttons->addWidget(saveAsButton_);
    buttons->addWidget(fileLabel_, 1);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(splitter, 1);

    connect(newButton_, &QPushButton::clicked, this, &ExercisesTab::NewFile);
    connect(openButton_, &QPushButton::clicked, this, &ExercisesTab::ChooseAndOpen);
    connect(saveButton_, &QPushButton::clicked, this, &ExercisesTab::Save);
    connect(saveAsButton_, &QPushButton::clicked, this, &ExercisesTab::SaveAs);
    // One timer: each change starts it again, and the text is checked once typing pauses.
    checkTimer_ = new QTimer(this);
    checkTimer_->setSingleShot(true);
    checkTimer_->setInterval(kCheckDelayMs);
    connect(checkTimer_, &QTimer::timeout, this, &ExercisesTab::CheckNow);
    // start() on a running timer begins the delay afresh. qOverload picks the version without an
    // argument, which keeps the interval set above.
    connect(editor_, &QPlainTextEdit::textChanged, checkTimer_, qOverload<>(&QTimer::start));
    // Moving the caret does not parse the text again; the preview looks the line up in the last
    // checked document_.
    connect(editor_, &QPlainTextEdit::cursorPositionChanged, this, &ExercisesTab::UpdatePreview);
    connect(editor_->document(), &QTextDocument::modificationChanged, this,
            &ExercisesTab::ShowFileLabel);
    // On some desktops one click sends both signals; going to the same line twice changes nothing
    // more.
    connect(findingsList_, &QListView::clicked, this, &ExercisesTab::GoToFinding);
    connect(findingsList_, &QListView::activated, this, &ExercisesTab::GoToFinding);
    // Has to come last, since it uses the editor, the timer, the models and the labels made above.
    // The editor is still unmodified, so no question is asked.
    NewFile();
}

bool ExercisesTab::IsModified() const {
    return editor_->document()->isModified();
}

// Returns whether the text in the editor may be replaced or left. Saving counts as permission only
// if the save succeeds, so a failed or cancelled save keeps the teacher on the text. Any answer
// other than the first two is taken as a cancel.
bool ExercisesTab::MayLeave() {
    if (!IsModified()) {
        return true;
    }
    const QString name = path_.isEmpty() ? QStringLiteral("Le nouveau fichier")
                                         : QStringLiteral("Le fichier ") + path_;
    const int choice =
        services_.Choose(this, name + QStringLiteral(" a des modifications non enregistrées."),
                         {QStringLiteral("Enregistrer"), QStringLiteral("Ne pas enregistrer"),
                          QStringLiteral("Annuler")});
    switch (choice) {
    case 0:
        return Save();
    case 1:
        return true;
    default:
        return false;
    }
}

bool ExercisesTab::NewFile() {
    if (!MayLeave()) {
        return false;
    }
    // Without a path, Save turns to SaveAs; without a version in onDisk_, there is nothing to
    // compare with the disk.
    path_.clear();
    onDisk_.reset();
    text_ = ProblemFileText{};
    editor_->setPlainText(FromUtf8(zolte::teaching::ProblemFileTemplate()));
    // Loading the template is not an edit, so leaving it untouched raises no question.
    editor_->document()->setModified(false);
    CheckNow();
    ShowFileLabel();
    return true;
}

// MayLeave comes before the file dialog, and cancelling that dialog leaves the text and its
// modified mark as they were. A file of the problem bank takes the path through OpenBankFile,
// which offers a copy.
bool ExercisesTab::ChooseAndOpen() {
    if (!MayLeave()) {
        return false;
    }
    const std::optional<QString> path =
        services_.ChooseProblemFileToOpen(this, FromSystemPath(dataFolder_));
    if (!path) {
        return false;
    }
    return IsInProblemBank(*path) ? OpenBankFile(*path) : OpenFile(*path);
}

bool ExercisesTab::IsInProblemBank(const QString &path) const {
    if (problemBank_.isEmpty()) {
        return false;
    }
    // Canonical paths resolve links and "..", so one folder reached by two routes still matches. A
    // path that does not exist gives an empty string, hence the test on bank below.
    const QString bank = QFileInfo(problemBank_).canonicalFilePath();
    const QString file = QFileInfo(path).canonicalFilePath();
    // The added slash keeps out a neighbour whose name merely begins alike: with the bank at
    // /zolte/banque, /zolte/banque2/a.dat does not match.
    return !bank.isEmpty() && file.startsWith(bank + QLatin1Char('/'));
}

// The answers are numbered in the order listed: 0 copies the file into the data folder and opens
// that copy, 1 opens the installed file itself, and anything else opens nothing.
bool ExercisesTab::OpenBankFile(const QString &path) {
    const QString name = QFileInfo(path).fileName();
    const int choice = services_.Choose(
        this,
        QStringLiteral("« %1 » fait partie de la banque de problèmes installée avec ZOLTE, "
                       "qui ne se modifie pas.\nPour l'adapter, copiez-le dans le dossier des "
                       "élèves ; une copie déjà faite y est ouverte telle quelle.")
            .arg(name),
        {QStringLiteral("Copier et adapter"), QStringLiteral("Lire seulement"),
         QStringLiteral("Annuler")});
    if (choice == 1) {
        return OpenFile(path);
    }
    if (choice != 0) {
        return false;
    }
    const BankFileCopy copy = CopyBankFile(SystemPath(path), dataFolder_);
    if (!copy.ok) {
        services_.ShowError(this, FromUtf8(copy.error));
        return false;
    }
    return OpenFile(FromSystemPath(copy.path));
}

// Replaces the editor's text without asking about unsaved changes, so the caller must have settled
// that first. If the file cannot be read, the error is shown and the current text and path stay.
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
    // The bytes are decoded before the version is moved into onDisk_ on the next line; after the
    // move they could no longer be relied on.
    text_ = DecodeProblemFile(version.bytes);
    onDisk_ = std::move(version);
    editor_->setPlainText(FromUtf8(text_.utf8));
    editor_->document()->setModified(false);
    // Checks at once instead of waiting for the timer that setPlainText has just started through
    // textChanged.
    CheckNow();
    // Called directly, because modificationChanged is sent only when the mark changes: going from
    // one unmodified file to another would leave the old name on show.
    ShowFileLabel();
    editor_->setFocus();
}

// Returns true only when the text has been written, which MayLeave relies on. A new file and a
// read-only one both go on to SaveAs, the latter after a question.
bool ExercisesTab::Save() {
    if (path_.isEmpty()) {
        return SaveAs();
    }
    if (zolte::teaching::IsReadOnlyFile(SystemPath(path_))) {
        // An installed sample, most often: the teacher's version goes into the data folder.
        const int choice = services_.Choose(
            this,
            QStringLiteral("Le fichier %1 est en lecture seule : il ne peut pas être modifié. "
                           "Enregistrez votre version sous un autre nom, dans le dossier des "
                           "élèves.")
                .arg(path_),
            {QStringLiteral("Enregistrer sous…"), QStringLiteral("Annuler")});
        return choice == 0 && SaveAs();
    }
    return WriteFile(path_);
}

bool ExercisesTab::SaveAs() {
    // The dialog opens in the data folder, on the file's own name when it has one.
    QString suggested = FromSystemPath(dataFolder_);
    if (!path_.isEmpty()) {
        // The name is appended as it is, so dataFolder_ has to end with a separator.
        suggested += QFileInfo(path_).fileName();
    }
    const std::optional<QString> chosen = services_.ChooseProblemFileToSave(this, suggested);
    return chosen && WriteFile(*chosen);
}

// Encodes the editor's text, writes it, and only then takes the new path, encoding and version as
// the tab's own. Every early return leaves path_, text_ and the modified mark untouched, except
// when the teacher chooses to reload the other version.
bool ExercisesTab::WriteFile(const QString &path) {
    // Works on a copy, so that a change of encoding is kept only if the save succeeds.
    ProblemFileText text = text_;
    text.utf8 = ToUtf8(editor_->toPlainText());
    std::optional<std::string> bytes = EncodeProblemFile(text);
    // No bytes means that the text has characters the file's encoding lacks. They are listed for
    // the teacher, and a refusal of UTF-8 gives up the save.
    if (!bytes) {
        QStringList characters;
        for (const std::string &character : CharactersOutsideEncoding(text.utf8, text.encoding)) {
            characters << QStringLiteral("« ") + FromUtf8(character) + QStringLiteral(" »");
        }
        if (!services_.Ask(this, QStringLiteral("Ce fichier est en %1, qui n'a pas ces caractères "
                                                "du texte : %2. L'enregistrer en UTF-8 ?")
                                     .arg(FromUtf8(zolte::TextEncodingName(text.encoding)),
                                          characters.join(QStringLiteral(", "))))) {
            return false;
        }
        text.encoding = zolte::TextEncoding::Utf8;
        bytes = EncodeProblemFile(text);
    }
    // The version read matters only for the file that was read.
    const std::optional<FileVersion> read = path == path_ ? onDisk_ : std::nullopt;
    // With a version in read, the save can report that the disk no longer matches it. For another
    // path, as after SaveAs, read is empty and no earlier version is passed.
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
            // False even though a file is now shown, because the teacher's text was not written
            // and a caller such as MayLeave must not go on as if it were.
            return false;
        }
        if (choice != 1) {
            return false;
        }
        // The second attempt passes no version, so the change just reported no longer stops it.
        saved = SaveFileAtomically(SystemPath(path), *bytes);
    }
    if (!saved.ok) {
        services_.ShowError(this, FromUtf8(saved.error));
        return false;
    }
    path_ = path;
    text_ = text;
    // The version just written becomes the base for the next save; keeping the old one would make
    // the tab's own save look like a colleague's change.
    onDisk_ = std::move(saved.saved);
    editor_->document()->setModified(false);
    ShowFileLabel();
    return true;
}

// Shows the encoding in text_, the one the next save tries first. It needs calling after path_ or
// text_ changes, since only the modified mark has a signal connected to it.
void ExercisesTab::ShowFileLabel() {
    const QString name = path_.isEmpty() ? QStringLiteral("Nouveau fichier") : path_;
    fileLabel_->setText(name + QStringLiteral(" (") +
                        FromUtf8(zolte::TextEncodingName(text_.encoding)) + QStringLiteral(")") +
                        (IsModified() ? QStringLiteral(" – modifié") : QString()));
}

void ExercisesTab::CheckNow() {
    // A check already waiting would only repeat this one on the same text.
    checkTimer_->stop();
    // The new document must be in place before UpdatePreview, which looks up the caret's exercise
    // in it.
    document_ = zolte::teaching::ProblemFileDocument(ToUtf8(editor_->toPlainText()));
    findingsModel_->SetFindings(document_.Findings());
    summaryLabel_->setText(FromUtf8(document_.SummaryText()));
    UpdatePreview();
}

// True from a change in the text until its check has run; meanwhile document_ may describe the
// earlier text.
bool ExercisesTab::CheckPending() const {
    return checkTimer_->isActive();
}

void ExercisesTab::UpdatePreview() {
    const auto caretLine = static_cast<size_t>(editor_->textCursor().blockNumber() + 1);
    const std::optional<zolte::teaching::KeptExercise> under = document_.ExerciseAtLine(caretLine);
    if (!under) {
        preview_->ShowNothing(QStringLiteral("Aucun exercice sous le curseur."));
        return;
    }
    const zolte::Exercise &exercise = *under->exercise;
    const auto position = static_cast<int>(under->position);
    const auto count = static_cast<int>(document_.Exercises().size());
    // An exercise with drawn numbers goes to the method that keeps its draw while the caret moves;
    // the others are shown as written.
    if (exercise.draw.Draws()) {
        preview_->ShowDrawnExercise(exercise, position, count);
        return;
    }
    preview_->ShowExercise(exercise.theme, exercise.statement, exercise.expectedAnswer, position,
                           count);
}

void ExercisesTab::GoToLine(int line) {
    const QTextBlock block = editor_->document()->findBlockByNumber(line - 1);
    if (!block.isValid()) {
        return;
    }
    QTextCursor cursor(block);
    editor_->setTextCursor(cursor);
    // Moving the caret only brings the line into view; this puts it in the middle, with its
    // surroundings.
    editor_->centerCursor();
    editor_->setFocus();
}

void ExercisesTab::GoToFinding(const QModelIndex &index) {
    // toInt() gives 0 when the finding carries no line, and the caret then stays where it is.
    const int line = index.data(Qt::UserRole).toInt();
    if (line > 0) {
        GoToLine(line);
    }
}

#include "MainWindow.h"

#include "AnswerMatch.h"
#include "CalculationSheet.h"
#include "ClassList.h"
#include "ClassroomSettings.h"
#include "DefaultProblemFile.h"
#include "ElidedLabel.h"
#include "InstallationSetting.h"
#include "ObjectNames.h"
#include "ProblemFileDialog.h"
#include "SpeakingRate.h"
#include "SpokenStatement.h"
#include "Startup.h"
#include "StatementArea.h"
#include "StatementAreaLook.h"
#include "StatementVoice.h"
#include "SystemPath.h"
#include "VoiceSettings.h"
#include "WindowFonts.h"
#include "WindowRoles.h"
#include "WindowServices.h"
#include "WindowZoom.h"
#include "Windows1252Text.h"
#include "ZoomKeys.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QScreen>
#include <QShortcut>
#include <QSvgRenderer>
#include <QToolButton>

#include <algorithm>

namespace {

const QColor kWindowColour(0, 128, 255);
const QColor kGaugeColour(0, 0, 255);

// Why the reading button is disabled, by the reason the voice gives.
const char *UnavailableVoiceHint(VoiceAbsence absence) {
    switch (absence) {
    case VoiceAbsence::NoSoundOutput:
        return "Lecture à voix haute indisponible : aucune sortie de son n'est disponible.";
    case VoiceAbsence::NoFrenchVoice:
        return "Lecture à voix haute indisponible : aucune voix française n'est installée.";
    case VoiceAbsence::NoSpeechEngine:
        return "Lecture à voix haute indisponible : la synthèse vocale n'est pas installée.";
    case VoiceAbsence::EngineLost:
        break;
    }
    return "Lecture à voix haute indisponible : la synthèse vocale ne répond plus.";
}
const char *const kSearchingVoiceHint = "Lire l'énoncé : la voix se prépare...";

// What a pupil whose score file cannot be read at start is told: the series goes on, unrecorded.
const QString kDamagedPupilFile =
    QStringLiteral("Ta fiche est abîmée : ton score ne sera pas noté. Préviens ton enseignant, "
                   "qui peut refaire ta fiche.");
const QString kUnreadPupilFile =
    QStringLiteral("Ta fiche ne peut pas être lue : ton score ne sera pas noté. Préviens ton "
                   "enseignant.");

// A message's carriage returns, as the box shows them: line breaks.
QString WithLineBreaks(QString text) {
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

void SetTextColour(QWidget *widget, const QColor &colour) {
    QPalette palette = widget->palette();
    for (const QPalette::ColorGroup group :
         {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::WindowText, colour);
        palette.setColor(group, QPalette::Text, colour);
        palette.setColor(group, QPalette::Base, Qt::white);
    }
    widget->setPalette(palette);
}

QFrame *LoweredPanel(QWidget *parent, const QRect &geometry, const QString &name) {
    auto *panel = new QFrame(parent);
    panel->setGeometry(geometry);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setLineWidth(1);
    panel->setAccessibleName(name);
    return panel;
}

QLabel *TextLabel(QWidget *parent, const QString &text, int left, int top) {
    auto *label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->move(left, top);
    label->adjustSize();
    WindowZoom::MarkSizedToText(label);
    return label;
}

} // namespace

MainWindow::MainWindow(const LaunchArguments &startup, zolte::OrderGenerator &generator,
                       WindowServices &services, StatementVoice &voice, QWidget *parent)
    : QWidget(parent, Qt::Window), services_(services), voice_(voice),
      series_(*this, generator, zolte::SystemSeriesClock(), drawing_) {
    setWindowTitle(QStringLiteral("ZOLTE"));
    setWindowIcon(QIcon(QStringLiteral(":/zolte/zolte.svg")));
    InstallWindowRoles();
    // A fixed dialog frame: no resizing, no minimise or maximise box. A dialog, not a plain
    // window, so that window managers offer neither.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFixedSize(561, 352);
    setFont(SansSerifFont(13));
    QPalette palette = this->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    setPalette(palette);

    CreateToolBar();
    CreateExerciseArea();
    CreatePicture();
    NameControls();
    WatchKeys();
    readHint_ = readButton_->toolTip();
    ShowVoiceAvailability();
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        move(screen->availableGeometry().center() - rect().center());
    }
    FocusCalculationSheet();
    // Last of the looks: the zoom records every control as it stands at 100 %.
    zoom_ = new WindowZoom(this);
    zoom_->UseRememberedZoom(QString::fromLatin1(kPlayerZoomKey));
    DrawPicture();
    connect(zoom_, &WindowZoom::Changed, this, &MainWindow::DrawPicture);
    Initialise(startup);
    // Once the window is whole: a start-up that throws leaves the voice no listener behind.
    voice_.SetAvailabilityListener([this] { FollowVoiceAvailability(); });
}

MainWindow::~MainWindow() {
    voice_.SetAvailabilityListener({});
    voice_.Stop();
}

QToolButton *MainWindow::CreateToolButton(const ToolButtonLook &look) {
    auto *button = new QToolButton(toolBar_);
    button->setGeometry(look.left, 8, 25, 25);
    QIcon icon;
    icon.addFile(QStringLiteral(":/zolte/icons/%1.svg").arg(look.picture), QSize(), QIcon::Normal);
    if (look.twoStates) {
        icon.addFile(QStringLiteral(":/zolte/icons/%1-disabled.svg").arg(look.picture), QSize(),
                     QIcon::Disabled);
    }
    button->setIcon(icon);
    button->setIconSize(QSize(19, 19));
    const QString hint = QString::fromUtf8(look.hint);
    button->setToolTip(QStringLiteral("%1 (%2)").arg(hint, QString::fromUtf8(look.keyName)));
    button->setAccessibleName(hint);
    button->setAccessibleDescription(QStringLiteral("Raccourci : ") +
                                     QString::fromUtf8(look.keyName));
    // Like the buttons of a tool bar, these never take the focus from the answer box or the
    // sheet; the keyboard reaches them through their keys.
    button->setFocusPolicy(Qt::NoFocus);
    if (!look.shortcut.isEmpty()) {
        // A shortcut of the window rather than of the button, which would answer it with a
        // delayed, animated click.
        connect(new QShortcut(look.shortcut, this), &QShortcut::activated, button,
                &QToolButton::click);
    }
    return button;
}

void MainWindow::CreateToolBar() {
    toolBar_ = LoweredPanel(this, QRect(0, 0, 561, 41), QStringLiteral("Barre d'outils"));
    // Répondre and Calculer are reached with Alt+R and Alt+F, the accelerators of the labels of
    // the answer box and the sheet, and Aide with F1 through HandleWindowKey: no shortcut of their
    // own.
    answerButton_ = CreateToolButton({8, "Répondre", "reponse", true, {}, "Alt+R"});
    calculateButton_ = CreateToolButton({32, "Calculer", "calc", false, {}, "Alt+F"});
    readButton_ = CreateToolButton(
        {56, "Lire l'énoncé", "voice", true, QKeySequence(Qt::CTRL | Qt::Key_L), "Ctrl+L"});
    previousButton_ =
        CreateToolButton({96, "Exercice précédent", "prev", true,
                          QKeySequence(Qt::CTRL | Qt::Key_PageUp), "Ctrl+Page précédente"});
    nextButton_ =
        CreateToolButton({120, "Exercice suivant", "next", true,
                          QKeySequence(Qt::CTRL | Qt::Key_PageDown), "Ctrl+Page suivante"});
    openButton_ = CreateToolButton(
        {160, "Autre exercice", "open", true, QKeySequence(Qt::CTRL | Qt::Key_O), "Ctrl+O"});
    helpButton_ = CreateToolButton({200, "Aide", "help", true, {}, "F1"});
    aboutButton_ = CreateToolButton(
        {224, "A propos...", "about", true, QKeySequence(Qt::CTRL | Qt::Key_I), "Ctrl+I"});
    quitButton_ = CreateToolButton(
        {264, "Quitter", "quit", true, QKeySequence(Qt::CTRL | Qt::Key_Q), "Ctrl+Q"});
    connect(answerButton_, &QToolButton::clicked, this, &MainWindow::FocusAnswer);
    connect(calculateButton_, &QToolButton::clicked, this, &MainWindow::FocusCalculationSheet);
    connect(readButton_, &QToolButton::clicked, this, &MainWindow::ToggleReading);
    connect(previousButton_, &QToolButton::clicked, this, &MainWindow::ShowPreviousExercise);
    connect(nextButton_, &QToolButton::clicked, this, &MainWindow::ShowNextExercise);
    connect(openButton_, &QToolButton::clicked, this, &MainWindow::OpenOtherFile);
    connect(helpButton_, &QToolButton::clicked, this, &MainWindow::ShowHelp);
    connect(aboutButton_, &QToolButton::clicked, this, &MainWindow::ShowAbout);
    connect(quitButton_, &QToolButton::clicked, this, &MainWindow::Quit);

    // Plain text: an ampersand or a '<' in a pupil's name shows as itself. A long name is cut at
    // its end.
    pupilLabel_ = new ElidedLabel(toolBar_);
    pupilLabel_->setGeometry(304, 8, 249, 25);
    pupilLabel_->setMaximumWidth(249);
    pupilLabel_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    pupilLabel_->setFont(SansSerifFont(16));
    ShowPupilIdentity(QString());
}

void MainWindow::CreateExerciseArea() {
    // Sized to its text up to the position label; a longer theme is cut at its end.
    themeLabel_ = new ElidedLabel(this);
    themeLabel_->setMaximumWidth(zolte::kThemeLabelRoom);
    themeLabel_->move(8, 48);
    WindowZoom::MarkSizedToText(themeLabel_);
    themeLabel_->SetFullText(QStringLiteral("Thème : "));
    themeLabel_->adjustSize();
    positionLabel_ = TextLabel(this, QStringLiteral("Enoncé : "), 208, 48);

    scoreGauge_ = new QProgressBar(this);
    scoreGauge_->setGeometry(392, 48, 161, 17);
    scoreGauge_->setRange(0, 100);
    scoreGauge_->setValue(0);
    scoreGauge_->setFormat(QStringLiteral("%p%"));
    scoreGauge_->setTextVisible(true);
    scoreGauge_->setAlignment(Qt::AlignCenter);
    QPalette gauge = scoreGauge_->palette();
    gauge.setColor(QPalette::Highlight, kGaugeColour);
    gauge.setColor(QPalette::Text, Qt::black);
    gauge.setColor(QPalette::HighlightedText, Qt::white);
    scoreGauge_->setPalette(gauge);
    scoreGauge_->setAccessibleName(QStringLiteral("Score"));

    statementView_ = new QPlainTextEdit(this);
    statementView_->setGeometry(QRect(QPoint(8, 72), kStatementAreaSize));
    SetUpStatementArea(statementView_);
    SetTextColour(statementView_, Qt::black);
    statementView_->setAccessibleName(QStringLiteral("Enoncé"));

    answerEdit_ = new QLineEdit(this);
    answerEdit_->setGeometry(96, 200, 289, 24);
    answerEdit_->setFont(SansSerifFont(13, FontWeight::Bold));
    SetTextColour(answerEdit_, Qt::black);
    answerEdit_->setMaxLength(static_cast<int>(zolte::kAnswerBoxLength));
    answerEdit_->setAccessibleName(QStringLiteral("Réponse :"));
    answerLabel_ = TextLabel(this, QStringLiteral("&Réponse :"), 8, 204);
    answerLabel_->setBuddy(answerEdit_);
    answerLabel_->adjustSize();

    sheet_ = new CalculationSheet(this);
    // Each computed line goes to the exercise on show, for the journal of exercises.
    connect(sheet_, &CalculationSheet::LineComputed, this,
            [this](const QString &line) { series_.NoteCalculation(line.toStdString()); });
    sheet_->setGeometry(8, 256, 377, 89);
    sheet_->setFont(SansSerifFont(13));
    SetTextColour(sheet_, Qt::black);
    // Tab goes on to the next control, as in the other boxes of the window.
    sheet_->setTabChangesFocus(true);
    sheet_->setAccessibleName(QStringLiteral("Feuille de calcul :"));
    sheetLabel_ = TextLabel(this, QStringLiteral("&Feuille de calcul :"), 8, 232);
    sheetLabel_->setBuddy(sheet_);
    sheetLabel_->adjustSize();
    setTabOrder(answerEdit_, sheet_);
}

void MainWindow::CreatePicture() {
    pictureFrame_ =
        LoweredPanel(this, QRect(392, 72, 161, 273), QStringLiteral("Cadre de l'image"));
    picture_ = new QLabel(pictureFrame_);
    picture_->setGeometry(2, 2, 156, 268);
    picture_->setAccessibleName(QStringLiteral("Image décorative"));
    // Between a zoom step and the drawing at its size, the last drawing is scaled to the frame.
    picture_->setScaledContents(true);
}

void MainWindow::DrawPicture() {
    // At the size shown, so that it is sharp at every zoom step and the first paint draws no
    // more pixels than it shows.
    QSvgRenderer picture(QStringLiteral(":/zolte/decor.svg"));
    const qreal ratio = picture_->devicePixelRatioF();
    QPixmap pixmap(picture_->size() * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    picture.render(&painter, QRectF(QPointF(), picture_->size()));
    painter.end();
    picture_->setPixmap(pixmap);
}

void MainWindow::NameControls() {
    SetObjectNames({
        {toolBar_, "toolBar"},
        {answerButton_, "answerButton"},
        {calculateButton_, "calculateButton"},
        {readButton_, "readButton"},
        {previousButton_, "previousButton"},
        {nextButton_, "nextButton"},
        {openButton_, "openButton"},
        {helpButton_, "helpButton"},
        {aboutButton_, "aboutButton"},
        {quitButton_, "quitButton"},
        {pupilLabel_, "pupilLabel"},
        {themeLabel_, "themeLabel"},
        {positionLabel_, "positionLabel"},
        {scoreGauge_, "scoreGauge"},
        {statementView_, "statementView"},
        {answerLabel_, "answerLabel"},
        {answerEdit_, "answerEdit"},
        {sheetLabel_, "sheetLabel"},
        {sheet_, "sheet"},
        {pictureFrame_, "pictureFrame"},
        {picture_, "picture"},
    });
}

void MainWindow::WatchKeys() {
    // The window sees every key before its controls.
    installEventFilter(this);
    for (QWidget *child : findChildren<QWidget *>()) {
        child->installEventFilter(this);
    }
}

void MainWindow::ShowPupilIdentity(const QString &identity) {
    pupilLabel_->SetFullText(identity);
    pupilLabel_->setAccessibleName(identity.trimmed().isEmpty()
                                       ? QStringLiteral("Aucun élève identifié")
                                       : QStringLiteral("Élève : ") + identity);
}

void MainWindow::ShowVoiceAvailability() {
    // Without a voice, or while it is looked for, the button stays, disabled, and says why in
    // place of its hint; its key then does nothing, since a disabled button ignores clicks.
    const bool available = voice_.IsAvailable();
    readButton_->setEnabled(available);
    if (available) {
        readButton_->setToolTip(readHint_);
    } else {
        readButton_->setToolTip(QString::fromUtf8(
            voice_.IsSearching() ? kSearchingVoiceHint : UnavailableVoiceHint(voice_.Absence())));
    }
}

void MainWindow::FollowVoiceAvailability() {
    ShowVoiceAvailability();
    // A voice found after the statement was shown reads it as it would have read a new one.
    if (!closed_ && !voice_.IsSpeaking()) {
        ReadStatementIfAsked();
    }
}

void MainWindow::ReadStatementIfAsked() {
    SayIfReadingEach(spokenStatement_);
}

void MainWindow::SayIfReadingEach(const QString &spoken) {
    const VoiceSettings settings = ReadVoiceSettings();
    if (settings.readEachStatement && voice_.IsAvailable() && !spoken.isEmpty()) {
        voice_.Say(spoken, zolte::EngineRate(settings.speedPercent));
    }
}

void MainWindow::Initialise(const LaunchArguments &startup) {
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, kWindowColour);
    setPalette(palette);

    const zolte::InstallationSetting installation =
        zolte::ReadInstallationSetting(zolte::ProcessEnvironment);
    dataFolder_ = zolte::DataFolderFor(installation.folder, SystemPath(startup.programFilePath));
    scoreFiles_ = std::make_unique<zolte::ScoreFiles>(dataFolder_, zolte::RunningProgramName());
    std::vector<std::string> parameters;
    for (const QString &parameter : startup.parameters) {
        parameters.push_back(SystemPath(parameter));
    }
    const zolte::StartupChoice choice =
        zolte::ChooseStartup(parameters, [this](const std::string &parameter) {
            return scoreFiles_->PupilFileExists(parameter);
        });
    IdentifyPupil(!choice.pupilId.empty() || !zolte::PupilChoiceOn(installation.settingsFile)
                      ? choice.pupilId
                      : ChosenPupil());
    series_.LoadProblemFile(choice.problemFileNamed
                                ? choice.problemFileName
                                : DefaultProblemFile(SystemPath(startup.programFilePath)));
}

std::string MainWindow::DefaultProblemFile(const std::string &programPath) {
    const std::string found =
        zolte::LocateDefaultProblemFile(zolte::DefaultProblemFilePlaces(dataFolder_, programPath));
    if (!found.empty()) {
        return found;
    }
    // Nothing to play yet: a file is picked as with "Autre exercice". Cancelled, the default
    // name is loaded all the same, and fails with the bad file's message.
    if (const std::optional<QString> chosen =
            services_.ChooseProblemFile(this, ProblemFileDialogStartFolder())) {
        return SystemPath(*chosen);
    }
    return zolte::kDefaultProblemFile;
}

std::string MainWindow::ChosenPupil() {
    const std::vector<zolte::ClassPupil> pupils = zolte::OfferedPupils(*scoreFiles_);
    if (pupils.empty()) {
        return {};
    }
    return services_.ChoosePupil(this, pupils).value_or(std::string());
}

void MainWindow::IdentifyPupil(const std::string &pupilId) {
    if (pupilId.empty()) {
        return;
    }
    zolte::PupilHeader header;
    const zolte::IoResult read = scoreFiles_->ReadPupilHeader(pupilId, header);
    if (!read.ok) {
        // The pupil stays unknown and the start goes on, so that the window has its exercises;
        // the pupil learns, in the same box, that this series will not be recorded.
        services_.ReportError(this, FromWindows1252(read.message) + QLatin1Char('\n') +
                                        (read.damagedFile ? kDamagedPupilFile : kUnreadPupilFile));
        return;
    }
    series_.IdentifyPupil(*scoreFiles_, pupilId);
    ShowPupilIdentity(FromWindows1252(header.name1 + ' ' + header.name2));
}

void MainWindow::LoadProblemFile(const std::string &fileName) {
    series_.ReplaceProblemFile(fileName);
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (HandleWindowKey(key)) {
            return true;
        }
        if (watched == answerEdit_ && HandleAnswerKey(key)) {
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void MainWindow::changeEvent(QEvent *event) {
    QWidget::changeEvent(event);
    if (event->type() != QEvent::ActivationChange) {
        return;
    }
    if (isActiveWindow()) {
        // Coming back from one of the program's own boxes leaves the focus where it was, in the
        // answer box after a wrong answer for instance.
        if (!activeInOwnWindow_) {
            FocusCalculationSheet();
        }
        activeInOwnWindow_ = false;
    } else {
        activeInOwnWindow_ = QApplication::activeWindow() != nullptr;
    }
}

void MainWindow::closeEvent(QCloseEvent *event) {
    // The close query and the release run once, whichever way the window is closed.
    if (!closed_) {
        closed_ = true;
        voice_.Stop();
        FinishSeries();
        ReleaseExercises();
    }
    event->accept();
}

bool MainWindow::HandleWindowKey(QKeyEvent *event) {
    if (event->key() == Qt::Key_F1) {
        ShowHelp();
        return true;
    }
    return false;
}

bool MainWindow::HandleAnswerKey(QKeyEvent *event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        series_.CheckAnswer(ToWindows1252(answerEdit_->text()));
        return true;
    }
    return false;
}

void MainWindow::FocusAnswer() {
    answerEdit_->setFocus();
}

void MainWindow::ToggleReading() {
    if (voice_.IsSpeaking()) {
        voice_.Stop();
    } else if (voice_.IsAvailable() && !spokenStatement_.isEmpty()) {
        voice_.Say(spokenStatement_, zolte::EngineRate(ReadVoiceSettings().speedPercent));
    }
    // A voice that lost its engine while reading is shown as missing from now on.
    ShowVoiceAvailability();
}

void MainWindow::ShowPreviousExercise() {
    series_.GoPrevious();
}

void MainWindow::ShowNextExercise() {
    series_.GoNext();
}

void MainWindow::OpenOtherFile() {
    if (const std::optional<QString> fileName =
            services_.ChooseProblemFile(this, ProblemFileDialogStartFolder())) {
        voice_.Stop();
        LoadProblemFile(SystemPath(*fileName));
    }
}

QString MainWindow::ProblemFileDialogStartFolder() const {
    return ProblemFileDialogFolder(FromSystemPath(series_.ProblemFileName()), LastProblemFolder(),
                                   FromSystemPath(dataFolder_));
}

void MainWindow::ShowHelp() {
    services_.ShowHelp(this);
}

void MainWindow::ShowAbout() {
    services_.ShowAbout(this);
}

void MainWindow::Quit() {
    close();
}

void MainWindow::FinishSeries() {
    const zolte::IoResult recorded = series_.FinishSeries();
    if (!recorded.ok) {
        // The window closes all the same: it could never close while the file stays bad.
        services_.ReportError(this, FromWindows1252(recorded.message));
    }
}

void MainWindow::ReleaseExercises() {
    series_.FreeExerciseSet();
}

void MainWindow::ShowTheme(const std::string &text) {
    // Cut where the teacher's tools say it will be, whatever this desktop's face makes of it.
    themeLabel_->SetCutAlways(!zolte::ThemeLabelShowsWhole(text));
    themeLabel_->SetFullText(FromWindows1252(text));
    themeLabel_->adjustSize();
}

void MainWindow::ShowPosition(const std::string &text) {
    positionLabel_->setText(FromWindows1252(text));
    positionLabel_->adjustSize();
}

void MainWindow::ShowStatement(const std::vector<std::string> &lines) {
    QStringList shown;
    for (const std::string &line : lines) {
        shown << FromWindows1252(line);
    }
    statementView_->setPlainText(StatementAreaText(shown));
    // The reading of the statement that was on show ends with it.
    voice_.Stop();
    spokenStatement_ = FromWindows1252(zolte::SpokenStatement(lines));
    ReadStatementIfAsked();
}

void MainWindow::ShowScore(int16_t value) {
    scoreGauge_->setValue(value);
}

// With the automatic reading, the message is read too, so that a pupil who cannot read yet
// knows what happened; the reading goes on while the box shows.
void MainWindow::ShowInformation(const std::string &text) {
    std::vector<std::string> lines;
    for (size_t start = 0; start <= text.size();) {
        const size_t end = std::min(text.find_first_of("\r\n", start), text.size());
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    SayIfReadingEach(FromWindows1252(zolte::SpokenStatement(lines)));
    services_.ShowInformation(this, WithLineBreaks(FromWindows1252(text)));
}

void MainWindow::Beep() {
    services_.Beep();
}

void MainWindow::ClearAnswer() {
    answerEdit_->clear();
}

void MainWindow::FocusCalculationSheet() {
    sheet_->setFocus();
}

void MainWindow::ClearCalculationSheet() {
    sheet_->clear();
}

// The close runs at once: closeEvent finishes the series and frees its set before close()
// returns, which the series allows for (SeriesView::RequestClose).
void MainWindow::RequestClose() {
    close();
}

void MainWindow::EndProgram() {
    services_.EndProgram();
}

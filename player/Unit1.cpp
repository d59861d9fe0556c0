/*
 * Runs the exercise window: it lays out the controls, picks the data folder, pupil and first
 * problem file, then passes the pupil's actions to series_ and shows what series_ sends back
 * through the view methods. The controls must all exist before FormCreate, because loading a file
 * can write to them. Text is held as Windows-1252 bytes on the series' side and as QString in the
 * controls, and is converted where it crosses. Message boxes and dialogs go through services_.
 * Closing ends the series first and frees its exercises afterwards, once only.
 */
#include "Unit1.h"

#include "CalcView.h"
#include "SettingsFile.h"
#include "Startup.h"
#include "WindowFonts.h"
#include "WindowServices.h"
#include "Windows1252Text.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFile>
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
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QToolButton>

namespace {

const QColor kWindowColour(0, 128, 255);
const QColor kGaugeColour(0, 0, 255);

// The statement area holds at most this many characters.
constexpr int kStatementLimit = 1024;
constexpr int kAnswerLimit = 20;

// File names and parameters leave Qt as bytes in the system's file name encoding, unlike the texts
// on show, which use Windows-1252.
std::string SystemBytes(const QString &text) {
    return QFile::encodeName(text).toStdString();
}

// A message's carriage returns, as the box shows them: line breaks.
QString WithLineBreaks(QString text) {
    // The pairs go first: replacing lone carriage returns first would turn each "\r\n" into two
    // line breaks. "a\r\nb\rc" becomes three lines.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

// The installation folder named by the shared settings file, which lives in the user's or the
// system's configuration folders; empty when the file or the key is missing.
std::string InstallationFolder() {
    const QString path = QStandardPaths::locate(QStandardPaths::GenericConfigLocation,
                                                QString::fromLatin1(zolte::kSettingsFileName));
    if (path.isEmpty()) {
        return {};
    }
    return zolte::ReadProfileString(SystemBytes(path), zolte::kSettingsSection, zolte::kSettingsKey,
                                    {});
}

// Sets the colours for the disabled state too, because the statement box is disabled and would
// otherwise show greyed text.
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

// No layout manages these labels, so each is sized to its text here, and again by whoever changes
// the text.
QLabel *TextLabel(QWidget *parent, const QString &text, int left, int top) {
    auto *label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->move(left, top);
    label->adjustSize();
    return label;
}

} // namespace

// series_ receives this window as its view before any control exists; nothing is loaded until
// FormCreate, at the end.
TForm1::TForm1(const TStartup &startup, zolte::OrderGenerator &generator, TWindowServices &services,
               QWidget *parent)
    : QWidget(parent, Qt::Window), services_(services), series_(*this, generator) {
    setWindowTitle(QStringLiteral("ZOLTE"));
    setWindowIcon(QIcon(QStringLiteral(":/zolte/zolte.svg")));
    // A fixed dialog frame: no resizing, no minimise or maximise box.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    // The controls have fixed coordinates that count on this size: the sheet (256 + 89) and the
    // picture frame (72 + 273) both end at 345, just above the bottom edge.
    setFixedSize(561, 352);
    setFont(SansSerifFont(13));
    QPalette palette = this->palette();
    // Controls created below inherit the white text; the boxes with a white background set black
    // for themselves.
    palette.setColor(QPalette::WindowText, Qt::white);
    setPalette(palette);

    CreateToolBar();
    CreateExerciseArea();
    CreatePicture();
    // Comes after the three Create calls, since it only reaches controls that already exist.
    WatchKeys();
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        move(screen->availableGeometry().center() - rect().center());
    }
    FeuilleDeCalcul1->setFocus();
    FormCreate(startup);
}

TForm1::~TForm1() = default;

QToolButton *TForm1::CreateToolButton(const ToolButtonLook &look) {
    auto *button = new QToolButton(Panel1);
    button->setGeometry(look.left, 8, 25, 25);
    QIcon icon;
    icon.addFile(QStringLiteral(":/zolte/icons/%1.svg").arg(look.picture), QSize(), QIcon::Normal);
    // Without a disabled picture of its own, the icon gets a greyed one that Qt derives from the
    // normal picture.
    if (look.twoStates) {
        icon.addFile(QStringLiteral(":/zolte/icons/%1-disabled.svg").arg(look.picture), QSize(),
                     QIcon::Disabled);
    }
    button->setIcon(icon);
    button->setIconSize(QSize(19, 19));
    const QString hint = QString::fromUtf8(look.hint);
    button->setToolTip(hint);
    button->setAccessibleName(hint);
    button->setAccessibleDescription(QStringLiteral("Raccourci : ") +
                                     QString::fromUtf8(look.keyName));
    // Like the buttons of a tool bar, these never take the focus from the answer box or the
    // sheet; the keyboard reaches them through their keys.
    button->setFocusPolicy(Qt::NoFocus);
    // An empty sequence means that the key is handled elsewhere, and a second shortcut here would
    // compete with it.
    if (!look.shortcut.isEmpty()) {
        // A shortcut of the window rather than of the button, which would answer it with a
        // delayed, animated click.
        connect(new QShortcut(look.shortcut, this), &QShortcut::activated, button,
                &QToolButton::click);
    }
    return button;
}

// Buttons are 25 wide and stand 24 apart within a group, so neighbours share a pixel column: the
// first covers 8 to 32 and the second starts at 32. Larger steps, such as 32 to 72, separate the
// groups.
void TForm1::CreateToolBar() {
    Panel1 = LoweredPanel(this, QRect(0, 0, 561, 41), QStringLiteral("Barre d'outils"));
    // Répondre and Calculer are reached with Alt+R and Alt+F, the accelerators of the labels of
    // the answer box and the sheet, and Aide with F1 through FormKeyDown: no shortcut of their
    // own.
    ReponseButton = CreateToolButton({8, "Répondre", "reponse", true, {}, "Alt+R"});
    CalcButton = CreateToolButton({32, "Calculer", "calc", false, {}, "Alt+F"});
    PrevButton =
        CreateToolButton({72, "Exercice précédent", "prev", true,
                          QKeySequence(Qt::CTRL | Qt::Key_PageUp), "Ctrl+Page précédente"});
    NextButton =
        CreateToolButton({96, "Exercice suivant", "next", true,
                          QKeySequence(Qt::CTRL | Qt::Key_PageDown), "Ctrl+Page suivante"});
    OpenButton = CreateToolButton(
        {136, "Autre exercice", "open", true, QKeySequence(Qt::CTRL | Qt::Key_O), "Ctrl+O"});
    HelpButton = CreateToolButton({176, "Aide", "help", true, {}, "F1"});
    AboutButton = CreateToolButton(
        {200, "A propos...", "about", true, QKeySequence(Qt::CTRL | Qt::Key_I), "Ctrl+I"});
    QuitButton = CreateToolButton(
        {240, "Quitter", "quit", true, QKeySequence(Qt::CTRL | Qt::Key_Q), "Ctrl+Q"});
    connect(ReponseButton, &QToolButton::clicked, this, &TForm1::ReponseButtonClick);
    connect(CalcButton, &QToolButton::clicked, this, &TForm1::CalcButtonClick);
    connect(PrevButton, &QToolButton::clicked, this, &TForm1::PrevButtonClick);
    connect(NextButton, &QToolButton::clicked, this, &TForm1::NextButtonClick);
    connect(OpenButton, &QToolButton::clicked, this, &TForm1::OpenButtonClick);
    connect(HelpButton, &QToolButton::clicked, this, &TForm1::HelpButtonClick);
    connect(AboutButton, &QToolButton::clicked, this, &TForm1::AboutButtonClick);
    connect(QuitButton, &QToolButton::clicked, this, &TForm1::QuitButtonClick);

    IdentLabel = new QLabel(Panel1);
    IdentLabel->setGeometry(280, 8, 273, 25);
    // Plain text: an ampersand or a '<' in a pupil's name shows as itself.
    IdentLabel->setTextFormat(Qt::PlainText);
    IdentLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    IdentLabel->setFont(SansSerifFont(16));
    // Gives the label its "no pupil" name for screen readers until IdentifyPupil succeeds.
    ShowPupilIdentity(QString());
}

void TForm1::CreateExerciseArea() {
    Label1 = TextLabel(this, QStringLiteral("Thème : "), 8, 48);
    Label2 = TextLabel(this, QStringLiteral("Enoncé : "), 208, 48);

    Gauge1 = new QProgressBar(this);
    Gauge1->setGeometry(392, 48, 161, 17);
    Gauge1->setRange(0, 100);
    Gauge1->setValue(0);
    Gauge1->setFormat(QStringLiteral("%p%"));
    Gauge1->setTextVisible(true);
    Gauge1->setAlignment(Qt::AlignCenter);
    QPalette gauge = Gauge1->palette();
    gauge.setColor(QPalette::Highlight, kGaugeColour);
    gauge.setColor(QPalette::Text, Qt::black);
    gauge.setColor(QPalette::HighlightedText, Qt::white);
    Gauge1->setPalette(gauge);
    Gauge1->setAccessibleName(QStringLiteral("Score"));

    Memo1 = new QPlainTextEdit(this);
    Memo1->setGeometry(8, 72, 377, 121);
    Memo1->setFont(SansSerifFont(13));
    SetTextColour(Memo1, Qt::black);
    Memo1->setReadOnly(true);
    // Read-only alone would still let the box take the focus and a text selection; disabled, it
    // takes neither.
    Memo1->setEnabled(false);
    // The line breaks on show are those of the series: a long line is not folded.
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setAccessibleName(QStringLiteral("Enoncé"));

    Edit1 = new QLineEdit(this);
    Edit1->setGeometry(96, 200, 289, 24);
    Edit1->setFont(SansSerifFont(13, true));
    SetTextColour(Edit1, Qt::black);
    Edit1->setMaxLength(kAnswerLimit);
    Edit1->setAccessibleName(QStringLiteral("Réponse :"));
    Label3 = TextLabel(this, QStringLiteral("&Réponse :"), 8, 204);
    // The ampersand works as Alt+R only once the label has a buddy. It then stops being drawn as a
    // character, so the label is measured again.
    Label3->setBuddy(Edit1);
    Label3->adjustSize();

    FeuilleDeCalcul1 = new TFeuilleDeCalcul(this);
    FeuilleDeCalcul1->setGeometry(8, 256, 377, 89);
    FeuilleDeCalcul1->setFont(SansSerifFont(13));
    SetTextColour(FeuilleDeCalcul1, Qt::black);
    // Tab goes on to the next control, as in the other boxes of the window.
    FeuilleDeCalcul1->setTabChangesFocus(true);
    FeuilleDeCalcul1->setAccessibleName(QStringLiteral("Feuille de calcul :"));
    Label4 = TextLabel(this, QStringLiteral("&Feuille de calcul :"), 8, 232);
    // Same as for the answer label: the buddy makes Alt+F work and changes the label's width.
    Label4->setBuddy(FeuilleDeCalcul1);
    Label4->adjustSize();
    setTabOrder(Edit1, FeuilleDeCalcul1);
}

void TForm1::CreatePicture() {
    Panel2 = LoweredPanel(this, QRect(392, 72, 161, 273), QStringLiteral("Cadre de l'image"));
    Image1 = new QLabel(Panel2);
    Image1->setGeometry(2, 2, 156, 268);
    Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Image1->setAccessibleName(QStringLiteral("Image décorative"));
    QSvgRenderer picture(QStringLiteral(":/zolte/decor.svg"));
    QPixmap pixmap(picture.defaultSize());
    // A new pixmap has undefined contents, so it is cleared before the drawing, which may leave
    // parts uncovered.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    picture.render(&painter);
    // The drawing must be finished before the pixmap is handed to the label.
    painter.end();
    Image1->setPixmap(pixmap);
}

void TForm1::WatchKeys() {
    // The window sees every key before its controls.
    installEventFilter(this);
    // The search goes through all levels, so it includes the inner widgets of the text boxes. A
    // control added later has to install the filter itself, or F1 will not be caught there first.
    for (QWidget *child : findChildren<QWidget *>()) {
        child->installEventFilter(this);
    }
}

// A blank identity counts as none: two empty names joined by a space give " ", which is announced
// as no pupil identified.
void TForm1::ShowPupilIdentity(const QString &identity) {
    IdentLabel->setText(identity);
    IdentLabel->setAccessibleName(identity.trimmed().isEmpty()
                                      ? QStringLiteral("Aucun élève identifié")
                                      : QStringLiteral("Élève : ") + identity);
}

// The steps depend on each other: the data folder locates the score files, the score files tell
// whether a parameter names a pupil, and the pupil is handed to series_ before the first problem
// file is loaded.
void TForm1::FormCreate(const TStartup &startup) {
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, kWindowColour);
    setPalette(palette);

    dataFolder_ = zolte::DataFolderFor(InstallationFolder(), SystemBytes(startup.programFilePath));
    scoreFiles_ = std::make_unique<zolte::ScoreFiles>(dataFolder_, zolte::RunningProgramName());
    std::vector<std::string> parameters;
    for (const QString &parameter : startup.parameters) {
        parameters.push_back(SystemBytes(parameter));
    }
    // The callback lets the choice tell a pupil's identifier from other parameters by checking for
    // a pupil file, so scoreFiles_ must already be set.
    const zolte::StartupChoice choice =
        zolte::ChooseStartup(parameters, [this](const std::string &parameter) {
            return scoreFiles_->PupilFileExists(parameter);
        });
    IdentifyPupil(choice.pupilId);
    series_.LoadProblemFile(choice.problemFileName);
}

// An empty identifier means playing without a name: no file is read and the label stays as it was.
void TForm1::IdentifyPupil(const std::string &pupilId) {
    if (pupilId.empty()) {
        return;
    }
    zolte::PupilHeader header;
    const zolte::IoResult read = scoreFiles_->ReadPupilHeader(pupilId, header);
    if (!read.ok) {
        // The pupil stays unknown and the start goes on, so that the window has its exercises.
        services_.ReportError(this, FromWindows1252(read.message));
        return;
    }
    // Reached only with a readable header, so series_ is never given a pupil whose file failed to
    // read.
    series_.IdentifyPupil(*scoreFiles_, pupilId);
    ShowPupilIdentity(FromWindows1252(header.name1 + ' ' + header.name2));
}

void TForm1::LoadProblemFile(const std::string &fileName) {
    series_.LoadProblemFile(fileName);
}

// F1 is tested first and works from every watched control, while Return counts only in the answer
// box. Returning true stops the key, so the control never sees it.
bool TForm1::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (FormKeyDown(key)) {
            return true;
        }
        if (watched == Edit1 && Edit1KeyPress(key)) {
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TForm1::changeEvent(QEvent *event) {
    QWidget::changeEvent(event);
    if (event->type() != QEvent::ActivationChange) {
        return;
    }
    if (isActiveWindow()) {
        // Coming back from one of the program's own boxes leaves the focus where it was, in the
        // answer box after a wrong answer for instance.
        if (!activeInOwnWindow_) {
            FormActivate();
        }
        // The flag serves for one return only; the next loss of activation sets it afresh.
        activeInOwnWindow_ = false;
    } else {
        // A null active window means that another program took over, and coming back then moves
        // the focus to the sheet. If one of the program's own boxes is active, the flag becomes
        // true and the focus is left alone.
        activeInOwnWindow_ = QApplication::activeWindow() != nullptr;
    }
}

void TForm1::closeEvent(QCloseEvent *event) {
    // The close query and the release run once, whichever way the window is closed.
    if (!closed_) {
        // Set before the work starts, so a second close arriving while an error is being reported
        // does not end the series again.
        closed_ = true;
        FormCloseQuery();
        FormClose();
    }
    event->accept();
}

void TForm1::FormActivate() {
    FeuilleDeCalcul1->setFocus();
}

bool TForm1::FormKeyDown(QKeyEvent *event) {
    if (event->key() == Qt::Key_F1) {
        HelpButtonClick();
        return true;
    }
    return false;
}

// Return on the main keys and on the number pad both submit the answer. The text is passed on as
// typed, spaces included; the box is emptied only when ClearAnswer is called.
bool TForm1::Edit1KeyPress(QKeyEvent *event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        series_.CheckAnswer(ToWindows1252(Edit1->text()));
        return true;
    }
    return false;
}

void TForm1::ReponseButtonClick() {
    Edit1->setFocus();
}

void TForm1::CalcButtonClick() {
    FeuilleDeCalcul1->setFocus();
}

void TForm1::PrevButtonClick() {
    series_.GoPrevious();
}

void TForm1::NextButtonClick() {
    series_.GoNext();
}

void TForm1::OpenButtonClick() {
    // No value means that no file was picked, and the current series goes on untouched.
    if (const std::optional<QString> fileName = services_.ChooseProblemFile(this)) {
        LoadProblemFile(SystemBytes(*fileName));
    }
}

void TForm1::HelpButtonClick() {
    services_.ShowHelp(this);
}

void TForm1::AboutButtonClick() {
    services_.ShowAbout(this);
}

void TForm1::QuitButtonClick() {
    // Goes through closeEvent like the close box, so the series is ended and released in the same
    // way.
    close();
}

// Ends the series and reports a failed record. The result is true even then, and closeEvent does
// not look at it.
bool TForm1::FormCloseQuery() {
    const zolte::IoResult recorded = series_.FormCloseQuery();
    if (!recorded.ok) {
        // The window closes all the same: it could never close while the file stays bad.
        services_.ReportError(this, FromWindows1252(recorded.message));
    }
    return true;
}

// Must follow FormCloseQuery, so that the exercises are still there while the series is being
// ended.
void TForm1::FormClose() {
    series_.FreeExerciseSet();
}

void TForm1::ShowThemeLabel(const std::string &text) {
    Label1->setText(FromWindows1252(text));
    // The label has no layout to resize it, so a longer theme would be cut off without this.
    Label1->adjustSize();
}

void TForm1::ShowPositionLabel(const std::string &text) {
    Label2->setText(FromWindows1252(text));
    Label2->adjustSize();
}

void TForm1::ShowStatementLines(const std::vector<std::string> &lines) {
    QStringList shown;
    for (const std::string &line : lines) {
        shown << FromWindows1252(line);
    }
    // The limit applies to the joined text, line breaks included. Two lines of 600 characters make
    // 1201, so the second keeps its first 423.
    Memo1->setPlainText(shown.join(QLatin1Char('\n')).left(kStatementLimit));
}

void TForm1::ShowGaugeValue(int16_t value) {
    // The progress bar ignores a value outside its range of 0 to 100 and keeps showing the
    // previous one.
    Gauge1->setValue(value);
}

void TForm1::ShowInformation(const std::string &text) {
    // Converted to a QString first, since the line break replacement works on Qt text.
    services_.ShowInformation(this, WithLineBreaks(FromWindows1252(text)));
}

void TForm1::Beep() {
    services_.Beep();
}

void TForm1::ClearAnswer() {
    Edit1->clear();
}

void TForm1::FocusCalculationSheet() {
    FeuilleDeCalcul1->setFocus();
}

void TForm1::ClearCalculationSheet() {
    FeuilleDeCalcul1->clear();
}

void TForm1::RequestClose() {
    // The series asks for the same close as the pupil's Quit button, so its end and release still
    // run through closeEvent.
    close();
}

void TForm1::EndProgram() {
    // Left entirely to the services: unlike RequestClose, this does not call close() here.
    services_.EndProgram();
}

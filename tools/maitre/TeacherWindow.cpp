#include "TeacherWindow.h"

#include "AnalysisTab.h"
#include "DeferredPage.h"
#include "ExercisesTab.h"
#include "FolderReader.h"
#include "ProblemBankSidebar.h"
#include "PupilsTab.h"
#include "QtText.h"
#include "ResultsTab.h"
#include "TeacherHelp.h"
#include "WindowTitle.h"
#include "WindowZoom.h"
#include "ZoomKeys.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileSystemWatcher>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

TeacherWindow::TeacherWindow(const std::string &dataFolder, const QString &origin,
                             TeacherServices &services, QWidget *parent)
    : QWidget(parent) {
    setWindowTitle(TeacherWindowTitle());
    setWindowIcon(QIcon(QStringLiteral(":/maitre/zolte-maitre.svg")));
    reader_ = new FolderReader(dataFolder, this);
    folderLabel_ = new QLabel(QStringLiteral("Dossier des élèves : ") + FromSystemPath(dataFolder) +
                                  QStringLiteral(" (") + origin + QStringLiteral(")"),
                              this);
    folderLabel_->setObjectName(QStringLiteral("folderLabel"));
    folderLabel_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    readingLabel_ = new QLabel(this);
    readingLabel_->setObjectName(QStringLiteral("readingLabel"));
    refreshButton_ = new QPushButton(QStringLiteral("Ac&tualiser"), this);
    refreshButton_->setObjectName(QStringLiteral("refreshButton"));
    refreshButton_->setShortcut(QKeySequence::Refresh);
    refreshButton_->setToolTip(QStringLiteral("Relire le dossier des élèves (F5)"));

    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QStringLiteral("tabs"));
    pupilsTab_ = new PupilsTab(*reader_, services, tabs_);
    pupilsTab_->setObjectName(QStringLiteral("pupilsTab"));
    // The tabs behind the first are made after the first paint (or when first needed).
    exercisesPage_ = new DeferredPage(
        [dataFolder, &services](QWidget &page) {
            auto *tab = new ExercisesTab(dataFolder, services, &page);
            tab->setObjectName(QStringLiteral("exercisesTab"));
            tab->SetProblemBank(ProblemBankOf(QCoreApplication::applicationFilePath()));
            return tab;
        },
        tabs_);
    resultsPage_ = new DeferredPage(
        [this, &services](QWidget &page) {
            auto *tab = new ResultsTab(*reader_, services, &page);
            tab->setObjectName(QStringLiteral("resultsTab"));
            return tab;
        },
        tabs_);
    analysisPage_ = new DeferredPage(
        [this, &services](QWidget &page) {
            auto *tab = new AnalysisTab(*reader_, services, &page);
            tab->setObjectName(QStringLiteral("analysisTab"));
            return tab;
        },
        tabs_);
    tabs_->addTab(pupilsTab_, QStringLiteral("É&lèves"));
    tabs_->addTab(exercisesPage_, QStringLiteral("Exe&rcices"));
    tabs_->addTab(resultsPage_, QStringLiteral("Ré&sultats"));
    tabs_->addTab(analysisPage_, QStringLiteral("A&nalyse"));
    tabs_->setAccessibleName(QStringLiteral("Onglets de l'espace enseignant"));

    auto *top = new QHBoxLayout;
    top->addWidget(folderLabel_, 1);
    top->addWidget(readingLabel_);
    top->addWidget(refreshButton_);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(tabs_, 1);

    // The results' tab is there before any reading ends, so that it shows every folder read.
    connect(reader_, &FolderReader::ReadingStarted, this, &TeacherWindow::MakeLaterTabs);
    connect(new QShortcut(QKeySequence::HelpContents, this), &QShortcut::activated, this,
            &TeacherWindow::ShowHelp);
    connect(reader_, &FolderReader::ReadingStarted, this, &TeacherWindow::ShowReading);
    connect(reader_, &FolderReader::FolderRead, this, &TeacherWindow::ShowRead);
    connect(refreshButton_, &QPushButton::clicked, reader_, &FolderReader::Read);
    // A pupil's file created, renamed or removed by anyone: one reading once the changes pause.
    changePause_ = new QTimer(this);
    changePause_->setSingleShot(true);
    changePause_->setInterval(kChangePauseMs);
    connect(changePause_, &QTimer::timeout, reader_, &FolderReader::Read);
    folderWatcher_ = new QFileSystemWatcher(this);
    folderWatcher_->addPath(FromSystemPath(dataFolder));
    connect(folderWatcher_, &QFileSystemWatcher::directoryChanged, changePause_,
            qOverload<>(&QTimer::start));
    // The player may have written since: a tab of the folder that comes back after a while
    // has it read again, in the background; a quick return shows what was read.
    // On the problem files' tab, F5 draws the exercise under the caret again (its preview's
    // key); on the folder's tabs it reads the folder.
    connect(tabs_, &QTabWidget::currentChanged, this, [this](int index) {
        const bool onExercises = tabs_->widget(index) == exercisesPage_;
        refreshButton_->setShortcut(onExercises ? QKeySequence()
                                                : QKeySequence(QKeySequence::Refresh));
        if (!onExercises) {
            reader_->ReadIfOlderThan(kFolderMaxAgeMs);
        }
    });
    resize(1100, 720);
    // The player's zoom: the same steps and keys, with a remembered choice of its own.
    zoom_ = new WindowZoom(this);
    zoom_->UseRememberedZoom(QString::fromLatin1(kTeacherZoomKey));
}

void TeacherWindow::showEvent(QShowEvent *event) {
    QWidget::showEvent(event);
    // A window that is shown but not painted (on a hidden desktop) reads its folder all the
    // same.
    QTimer::singleShot(kFirstReadingAfterShowMs, this, &TeacherWindow::StartFirstReading);
}

void TeacherWindow::paintEvent(QPaintEvent *event) {
    QWidget::paintEvent(event);
    // Once the window is there: its first paint waits for nothing, whatever the class's size.
    QTimer::singleShot(0, this, &TeacherWindow::StartFirstReading);
}

ExercisesTab &TeacherWindow::Exercises() const {
    return static_cast<ExercisesTab &>(exercisesPage_->Content());
}

ResultsTab &TeacherWindow::Results() const {
    return static_cast<ResultsTab &>(resultsPage_->Content());
}

AnalysisTab &TeacherWindow::Analysis() const {
    return static_cast<AnalysisTab &>(analysisPage_->Content());
}

void TeacherWindow::ShowTab(const QWidget &page) {
    for (int tab = 0; tab < tabs_->count(); ++tab) {
        if (tabs_->widget(tab)->isAncestorOf(&page) || tabs_->widget(tab) == &page) {
            tabs_->setCurrentIndex(tab);
            return;
        }
    }
}

void TeacherWindow::MakeLaterTabs() {
    exercisesPage_->Content();
    resultsPage_->Content();
    analysisPage_->Content();
}

void TeacherWindow::StartFirstReading() {
    if (!firstReadingStarted_) {
        firstReadingStarted_ = true;
        reader_->Read();
    }
}

void TeacherWindow::ShowReading() {
    readingLabel_->setText(QStringLiteral("lecture du dossier..."));
    refreshButton_->setEnabled(false);
}

void TeacherWindow::ShowRead() {
    readingLabel_->clear();
    refreshButton_->setEnabled(true);
}

void TeacherWindow::closeEvent(QCloseEvent *event) {
    if (!exercisesPage_->IsMade() || Exercises().MayLeave()) {
        event->accept();
    } else {
        event->ignore();
    }
}

void TeacherWindow::ShowHelp() {
    if (help_ == nullptr) {
        help_ = new TeacherHelp(this);
    }
    help_->show();
    help_->raise();
    help_->activateWindow();
}

/*
 * Builds the analysis tab and runs two background readings for it: one lists the problem files,
 * the other analyses the chosen one. A folder reading leads to ListProblemFiles, then ShowFiles,
 * which picks a file and calls ShowProblemFile; ShowAnalysis then stores the result in analysis_
 * and fills the models. The workers get copies of the path and the name, and their results are
 * taken up in slots on the window's thread, so the widgets and analysis_ need no lock.
 */
#include "AnalysisTab.h"

#include "AttemptsModel.h"
#include "ExerciseStatsModel.h"
#include "FolderReader.h"
#include "OutcomeGridModel.h"
#include "PagePrinter.h"
#include "PrintedPages.h"
#include "QtText.h"
#include "TableSortProxy.h"
#include "TeacherServices.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QSplitter>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>
#include <QtConcurrent>

namespace {

// Sets up what the three tables share: whole rows, one at a time, read only. The parent owns the
// view, but setModel does not hand over the model, which the caller parents to the tab.
QTableView *Table(QWidget *parent, QAbstractItemModel *model, const QString &name) {
    auto *table = new QTableView(parent);
    table->setModel(model);
    table->horizontalHeader()->setStretchLastSection(true);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setAccessibleName(name);
    return table;
}

} // namespace

AnalysisTab::AnalysisTab(FolderReader &reader, TeacherServices &services, QWidget *parent)
    : QWidget(parent), reader_(reader), services_(services) {
    fileChoice_ = new QComboBox(this);
    fileChoice_->setObjectName(QStringLiteral("fileChoice"));
    fileChoice_->setAccessibleName(QStringLiteral("Fichier de problèmes analysé"));
    auto *fileLabel = new QLabel(QStringLiteral("&Fichier de problèmes :"), this);
    fileLabel->setBuddy(fileChoice_);
    statusLabel_ = new QLabel(this);
    statusLabel_->setObjectName(QStringLiteral("analysisStatus"));
    statusLabel_->setWordWrap(true);

    exercisesModel_ = new ExerciseStatsModel(this);
    exercisesProxy_ = new TableSortProxy(this);
    exercisesProxy_->setSourceModel(exercisesModel_);
    exercisesTable_ = Table(this, exercisesProxy_, QStringLiteral("Exercices du fichier"));
    exercisesTable_->setObjectName(QStringLiteral("exercisesTable"));
    exercisesTable_->verticalHeader()->hide();
    // Sorting is done in the proxy, so the rows of exercisesModel_ keep their order and
    // OpenSelectedExercise has to map a row back.
    exercisesTable_->setSortingEnabled(true);
    exercisesTable_->sortByColumn(ExerciseStatsModel::kNumber, Qt::AscendingOrder);

    auto *details = new QTabWidget(this);
    auto *answersPage = new QWidget(details);
    exerciseLabel_ = new QLabel(answersPage);
    exerciseLabel_->setObjectName(QStringLiteral("exerciseLabel"));
    exerciseLabel_->setWordWrap(true);
    attemptsModel_ = new AttemptsModel(this);
    attemptsTable_ = Table(answersPage, attemptsModel_, QStringLiteral("Réponses des élèves"));
    attemptsTable_->setObjectName(QStringLiteral("attemptsTable"));
    attemptsTable_->verticalHeader()->hide();
    auto *answersLayout = new QVBoxLayout(answersPage);
    answersLayout->addWidget(exerciseLabel_);
    answersLayout->addWidget(attemptsTable_, 1);
    details->addTab(answersPage, QStringLiteral("Ré&ponses à l'exercice"));

    auto *pupilPage = new QWidget(details);
    pupilChoice_ = new QComboBox(pupilPage);
    pupilChoice_->setObjectName(QStringLiteral("pupilChoice"));
    pupilChoice_->setAccessibleName(QStringLiteral("Élève"));
    missedLabel_ = new QLabel(pupilPage);
    missedLabel_->setObjectName(QStringLiteral("missedLabel"));
    missedLabel_->setWordWrap(true);
    gridModel_ = new OutcomeGridModel(this);
    gridTable_ = Table(pupilPage, gridModel_, QStringLiteral("Élèves et exercices"));
    gridTable_->setObjectName(QStringLiteral("gridTable"));
    gridTable_->horizontalHeader()->setStretchLastSection(false);
    auto *pupilRow = new QHBoxLayout;
    auto *pupilLabel = new QLabel(QStringLiteral("Élève &choisi :"), pupilPage);
    pupilLabel->setBuddy(pupilChoice_);
    pupilRow->addWidget(pupilLabel);
    pupilRow->addWidget(pupilChoice_, 1);
    auto *pupilLayout = new QVBoxLayout(pupilPage);
    pupilLayout->addLayout(pupilRow);
    pupilLayout->addWidget(missedLabel_);
    pupilLayout->addWidget(gridTable_, 1);
    details->addTab(pupilPage, QStringLiteral("Élè&ves × exercices"));

    auto *splitter = new QSplitter(Qt::Vertical, this);
    splitter->addWidget(exercisesTable_);
    splitter->addWidget(details);
    auto *top = new QHBoxLayout;
    top->addWidget(fileLabel);
    top->addWidget(fileChoice_, 1);
    (new PageButtons(
         services_,
         [this]() -> std::optional<PrintedPage> {
             // The lambda reads analysis_ when it is called, so the page is that of the analysis
             // stored at that moment; one without exercises gives a message and no page.
             if (analysis_.exercises.empty()) {
                 services_.ShowError(this, QStringLiteral("Aucune analyse à imprimer."));
                 return std::nullopt;
             }
             return PrintedPage{
                 FromUtf8(zolte::teaching::AnalysisHtml(analysis_, InstallationSchoolName())),
                 {},
                 QStringLiteral("analyse ") + FromUtf8(analysis_.problemFile) +
                     QStringLiteral(".pdf")};
         },
         QStringLiteral("analysis"), this))
        ->AddTo(*top);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(statusLabel_);
    layout->addWidget(splitter, 1);

    connect(&reader_, &FolderReader::FolderRead, this, &AnalysisTab::ListProblemFiles);
    // Made after the folder's first reading, the tab lists what that reading found.
    if (reader_.HasRead()) {
        ListProblemFiles();
    }
    connect(&filesWatcher_, &QFutureWatcherBase::finished, this, &AnalysisTab::ShowFiles);
    connect(&analysisWatcher_, &QFutureWatcherBase::finished, this, &AnalysisTab::ShowAnalysis);
    // activated comes only from the user's choice, not from setCurrentIndex, so ShowFiles can set
    // the box without starting a second reading.
    connect(fileChoice_, &QComboBox::activated, this,
            [this] { ShowProblemFile(fileChoice_->currentText()); });
    connect(exercisesTable_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &AnalysisTab::OpenSelectedExercise);
    connect(pupilChoice_, &QComboBox::activated, this,
            [this] { ChoosePupil(ToUtf8(pupilChoice_->currentData().toString())); });
    // The column's header holds the exercise's number; a header that is no number gives 0, and
    // OpenExercise ignores a number it does not find.
    connect(gridTable_, &QTableView::activated, this, [this](const QModelIndex &index) {
        const int number =
            gridModel_->headerData(index.column(), Qt::Horizontal, Qt::DisplayRole).toInt();
        OpenExercise(number);
    });
}

// Waits for both readings, since destroying a QFutureWatcher neither stops nor awaits its task;
// closing the tab can thus take as long as the reading under way.
AnalysisTab::~AnalysisTab() {
    filesWatcher_.waitForFinished();
    analysisWatcher_.waitForFinished();
}

// A request that comes during a listing is dropped, not kept as ShowProblemFile does. listing_
// stays set until ShowFiles runs.
void AnalysisTab::ListProblemFiles() {
    if (filesWatcher_.isRunning()) {
        return;
    }
    listing_ = true;
    statusLabel_->setText(QStringLiteral("lecture des journaux..."));
    filesWatcher_.setFuture(
        QtConcurrent::run(zolte::teaching::AnalysedProblemFiles, reader_.Path()));
}

void AnalysisTab::ShowFiles() {
    listing_ = false;
    // Taken before clear(), so that the file chosen earlier can be found again in the new list.
    const QString current = fileChoice_->currentText();
    fileChoice_->clear();
    for (const std::string &file : filesWatcher_.result()) {
        fileChoice_->addItem(FromUtf8(file));
    }
    emit FilesListed();
    if (fileChoice_->count() == 0) {
        statusLabel_->setText(QStringLiteral("Aucune série notée n'a encore de journal "
                                             "d'exercices."));
        return;
    }
    // findText gives -1 when the earlier file is gone or none was chosen, and max turns it into 0,
    // the first file.
    const int index = std::max(0, fileChoice_->findText(current));
    fileChoice_->setCurrentIndex(index);
    ShowProblemFile(fileChoice_->currentText());
}

// One reading runs at a time, and one name can wait. If B and then C are asked for while A is
// read, C replaces B in pendingFile_, and ShowAnalysis starts C when A ends.
void AnalysisTab::ShowProblemFile(const QString &name) {
    if (analysisWatcher_.isRunning()) {
        pendingFile_ = name;
        return;
    }
    analysing_ = true;
    statusLabel_->setText(QStringLiteral("lecture des journaux..."));
    analysisWatcher_.setFuture(
        QtConcurrent::run(zolte::teaching::AnalyseProblemFile, reader_.Path(), ToUtf8(name)));
}

void AnalysisTab::ShowAnalysis() {
    // When another file waits, the finished result is dropped unseen and analysing_ stays true
    // through the next reading. The name is emptied first, or the same file would be read again
    // without end.
    if (!pendingFile_.isEmpty()) {
        const QString next = std::exchange(pendingFile_, QString());
        ShowProblemFile(next);
        return;
    }
    analysing_ = false;
    // Replaced before the widgets are filled, as OpenExercise and ChoosePupil look things up in
    // it.
    analysis_ = analysisWatcher_.result();
    exercisesModel_->SetExercises(analysis_.exercises);
    gridModel_->SetAnalysis(analysis_);
    attemptsModel_->SetAttempts({});
    exerciseLabel_->clear();
    missedLabel_->clear();
    pupilChoice_->clear();
    // The box shows the name and the id, but its data is the id alone, by which ChoosePupil finds
    // the entry, so two pupils of the same name stay distinct.
    for (const zolte::teaching::PupilExercises &pupil : analysis_.pupils) {
        pupilChoice_->addItem(
            FromUtf8(pupil.name.empty() ? pupil.id : pupil.name + " (" + pupil.id + ")"),
            FromUtf8(pupil.id));
    }
    QString status = QStringLiteral("%1 : %2 exercice(s) rencontré(s) par %3 élève(s).")
                         .arg(FromUtf8(analysis_.problemFile))
                         .arg(analysis_.exercises.size())
                         .arg(analysis_.pupils.size());
    if (analysis_.damagedLines > 0) {
        status += QStringLiteral(" %1 ligne(s) abîmée(s) des journaux sautée(s).")
                      .arg(analysis_.damagedLines);
    }
    for (const std::string &journal : analysis_.unreadJournals) {
        status += QStringLiteral(" Impossible de lire %1.").arg(FromUtf8(journal));
    }
    statusLabel_->setText(status);
    exercisesTable_->resizeColumnsToContents();
    gridTable_->resizeColumnsToContents();
    if (!analysis_.pupils.empty()) {
        ChoosePupil(analysis_.pupils.front().id);
    }
    emit AnalysisShown();
}

void AnalysisTab::OpenSelectedExercise() {
    const QModelIndex current = exercisesTable_->currentIndex();
    if (!current.isValid()) {
        return;
    }
    // The view's row follows the sort: with three exercises sorted from last to first, row 0 on
    // screen is row 2 in exercisesModel_.
    OpenExercise(exercisesModel_->Exercise(exercisesProxy_->mapToSource(current).row()).number);
}

// A number without attempts or statistics leaves the display as it was.
void AnalysisTab::OpenExercise(int number) {
    const auto found = analysis_.attempts.find(number);
    const zolte::teaching::ExerciseStats *stats = analysis_.Exercise(number);
    if (found == analysis_.attempts.end() || stats == nullptr) {
        return;
    }
    QStringList statement;
    for (const std::string &line : stats->statement) {
        statement << FromUtf8(line);
    }
    // The three texts go in by a single arg call, so a "%1" inside a statement or an answer stays
    // as written instead of being filled.
    exerciseLabel_->setText(QStringLiteral("Exercice %1 (%2), réponse attendue « %3 » :\n%4")
                                .arg(number)
                                .arg(FromUtf8(stats->theme), FromUtf8(stats->expectedAnswer),
                                     statement.join(QLatin1Char('\n'))));
    attemptsModel_->SetAttempts(found->second);
    attemptsTable_->resizeColumnsToContents();
    // Wrong answers and calculations take one line each within a cell, so the rows need their
    // height fitted.
    attemptsTable_->resizeRowsToContents();
}

void AnalysisTab::ChoosePupil(const std::string &id) {
    const int index = pupilChoice_->findData(FromUtf8(id));
    if (index < 0) {
        return;
    }
    pupilChoice_->setCurrentIndex(index);
    const auto &pupils = analysis_.pupils;
    // The result is used without a test for end(): this rests on ShowAnalysis filling pupilChoice_
    // from the same analysis_.pupils, with the id as data.
    const auto pupil =
        std::find_if(pupils.begin(), pupils.end(), [&](const auto &p) { return p.id == id; });
    QStringList missed;
    for (const int number : pupil->Missed()) {
        const zolte::teaching::ExerciseStats *stats = analysis_.Exercise(number);
        missed << QStringLiteral("%1 (%2)").arg(number).arg(
            stats != nullptr ? FromUtf8(stats->theme) : QString());
    }
    missedLabel_->setText(missed.isEmpty()
                              ? QStringLiteral("Exercices manqués : aucun.")
                              : QStringLiteral("Exercices manqués : ") +
                                    missed.join(QStringLiteral(", ")) + QLatin1Char('.'));
    // The grid has no sorting proxy, so its row is taken to be the pupil's position in
    // analysis_.pupils, which gridModel_ was given.
    gridTable_->selectRow(static_cast<int>(pupil - pupils.begin()));
}

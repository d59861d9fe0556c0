/*
 * Ties the folder's last reading to a filtered, sorted table and to the chart of one pupil.
 * FolderRead leads to ShowFolder, which replaces the table's rows and reads the charted pupil's
 * journal again; choosing a row leads through ShowPupil to the same reading. The journal is read
 * by a background task, one at a time, and ShowJournal takes its result when the watcher finishes.
 * Rows seen in the table are the proxy's and must be mapped before the model is asked.
 */
#include "ResultsTab.h"

#include "ExportFileName.h"
#include "FileProblem.h"
#include "FolderReader.h"
#include "PagePrinter.h"
#include "PrintedPages.h"
#include "ProgressChart.h"
#include "QtText.h"
#include "ResultsModel.h"
#include "ResultsTable.h"
#include "TableColumns.h"
#include "TableSortProxy.h"
#include "TeacherServices.h"
#include "TerminalText.h"

#include <QDate>
#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSaveFile>
#include <QSortFilterProxyModel>
#include <QSplitter>
#include <QStandardPaths>
#include <QTableView>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

ResultsTab::ResultsTab(FolderReader &reader, TeacherServices &services, QWidget *parent)
    : QWidget(parent), reader_(reader), services_(services) {
    model_ = new ResultsModel(this);
    proxy_ = new TableSortProxy(this);
    proxy_->setSourceModel(model_);

    filterEdit_ = new QLineEdit(this);
    filterEdit_->setObjectName(QStringLiteral("filterEdit"));
    filterEdit_->setAccessibleName(QStringLiteral("Filtre des résultats"));
    filterEdit_->setPlaceholderText(QStringLiteral("élève, nom ou fichier"));
    filterEdit_->setClearButtonEnabled(true);
    auto *filterLabel = new QLabel(QStringLiteral("&Filtrer :"), this);
    filterLabel->setBuddy(filterEdit_);
    exportButton_ = new QPushButton(QStringLiteral("E&xporter en CSV…"), this);
    exportButton_->setObjectName(QStringLiteral("exportButton"));

    resultsTable_ = new QTableView(this);
    resultsTable_->setObjectName(QStringLiteral("resultsTable"));
    resultsTable_->setAccessibleName(QStringLiteral("Résultats des élèves par fichier"));
    resultsTable_->setModel(proxy_);
    resultsTable_->setSortingEnabled(true);
    // Sorts by the first column, ascending, from the start; rows that arrive with a later reading
    // are put in the order then in force.
    resultsTable_->sortByColumn(0, Qt::AscendingOrder);
    resultsTable_->setSelectionBehavior(QAbstractItemView::SelectRows);
    resultsTable_->setSelectionMode(QAbstractItemView::SingleSelection);
    resultsTable_->verticalHeader()->hide();
    resultsTable_->horizontalHeader()->setStretchLastSection(true);

    noMatchLabel_ = new QLabel(QStringLiteral("Aucun résultat"), this);
    noMatchLabel_->setObjectName(QStringLiteral("noMatchLabel"));
    noMatchLabel_->hide();

    problemsLabel_ = new QLabel(this);
    problemsLabel_->setObjectName(QStringLiteral("problemsLabel"));
    problemsLabel_->setWordWrap(true);

    auto *bar = new QHBoxLayout;
    bar->addWidget(filterLabel);
    bar->addWidget(filterEdit_, 1);
    bar->addWidget(exportButton_);
    (new PageButtons(
         services_,
         [this]() -> std::optional<PrintedPage> {
             // An empty chartPupil_ means that no pupil is chosen, so the folder is not searched
             // for it.
             const zolte::teaching::PupilResults *pupil =
                 chartPupil_.empty() ? nullptr : reader_.Folder().FindPupil(chartPupil_);
             if (pupil == nullptr) {
                 services_.ShowError(this, QStringLiteral("Choisissez d'abord un élève dans le "
                                                          "tableau."));
                 return std::nullopt;
             }
             // While a journal is being read the chart may still draw the previous pupil, so the
             // page is then made without it rather than with another pupil's curve.
             const bool withChart = chart_ != nullptr && !readingJournal_;
             return PrintedPage{
                 FromUtf8(zolte::teaching::PupilReportHtml(zolte::teaching::ResultRows(*pupil),
                                                           withChart, InstallationSchoolName())),
                 withChart ? chart_->grab().toImage() : QImage(),
                 FromUtf8(pupil->id) + QStringLiteral(".pdf")};
         },
         QStringLiteral("report"), this))
        ->AddTo(*bar);
    splitter_ = new QSplitter(Qt::Vertical, this);
    splitter_->addWidget(resultsTable_);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addWidget(noMatchLabel_);
    layout->addWidget(splitter_, 1);
    layout->addWidget(problemsLabel_);

    connect(filterEdit_, &QLineEdit::textChanged, this, &ResultsTab::SetFilter);
    connect(exportButton_, &QPushButton::clicked, this, &ResultsTab::ChooseAndExport);
    connect(resultsTable_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &ResultsTab::ShowSelectedPupil);
    connect(&reader_, &FolderReader::FolderRead, this, &ResultsTab::ShowFolder);
    connect(&journalWatcher_, &QFutureWatcher<zolte::teaching::PupilJournal>::finished, this,
            &ResultsTab::ShowJournal);
}

// The chart joins the splitter under the table, at index 1, and the stretch factors are set only
// once it is there: extra height goes one part to the table and two to the chart.
ProgressChart &ResultsTab::Chart() {
    if (chart_ == nullptr) {
        chart_ = new ProgressChart(this);
        chart_->setObjectName(QStringLiteral("chart"));
        chart_->setMinimumHeight(220);
        chart_->ShowNothing(QStringLiteral("Choisissez un élève dans le tableau"));
        splitter_->addWidget(chart_);
        splitter_->setStretchFactor(0, 1);
        splitter_->setStretchFactor(1, 2);
    }
    return *chart_;
}

// The first showing of the tab makes the chart; ShowPupil or ShowJournal may have made it earlier,
// and Chart() then returns the same one.
void ResultsTab::showEvent(QShowEvent *event) {
    Chart();
    QWidget::showEvent(event);
}

// The finished signal is cut first, so that ShowJournal cannot run on a tab being destroyed; the
// wait then keeps the reading from outliving the tab.
ResultsTab::~ResultsTab() {
    journalWatcher_.disconnect(this);
    journalWatcher_.waitForFinished();
}

// The model takes the new folder first: the label for no match and the fitting of the columns both
// count its rows.
void ResultsTab::ShowFolder() {
    model_->SetFolder(reader_.Shown());
    // One program is the usual case: its column would only repeat its name.
    resultsTable_->setColumnHidden(static_cast<int>(zolte::teaching::ResultColumn::Program),
                                   !reader_.Shown()->severalPrograms);
    ShowWhetherAnyMatches();
    folderProblems_ = reader_.Shown()->problems;
    ShowProblems();
    FitColumnsOnce(*resultsTable_, columnsFitted_);
    if (!chartPupil_.empty()) {
        // The pupil's journal may have grown since the chart was drawn.
        ReadJournalOf(chartPupil_);
    }
}

// The two lists are kept apart so that a new journal replaces its own problems without losing the
// folder's.
void ResultsTab::ShowProblems() {
    problemsLabel_->setText((folderProblems_ + chartProblems_).join(QLatin1Char('\n')));
}

void ResultsTab::SetFilter(const QString &text) {
    proxy_->SetFilterText(text);
    ShowWhetherAnyMatches();
}

// A table with no rows at all shows no label: it appears only when rows exist and the filter hides
// them all.
void ResultsTab::ShowWhetherAnyMatches() {
    noMatchLabel_->setVisible(model_->rowCount() > 0 && proxy_->rowCount() == 0);
}

// Builds the whole text in memory, then writes it through QSaveFile, which replaces the target
// only at commit: if opening, writing or committing fails, a file already there keeps its content.
bool ResultsTab::ExportTo(const QString &path) {
    // A byte order mark, so that a spreadsheet opened on the file reads its accents as UTF-8.
    std::string text = "\xEF\xBB\xBF" + zolte::teaching::ResultsCsvTitleLine() + '\n';
    for (int shown = 0; shown < proxy_->rowCount(); ++shown) {
        // Walks the proxy's rows, hence the order and the filter on screen: if the first row shown
        // is row 7 of the model, row 7 is written first.
        const int source = proxy_->mapToSource(proxy_->index(shown, 0)).row();
        text += zolte::teaching::ResultsCsvLine(model_->Row(source)) + '\n';
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(text.data(), static_cast<qint64>(text.size())) !=
            static_cast<qint64>(text.size()) ||
        !file.commit()) {
        services_.ShowError(this,
                            QStringLiteral("Impossible d'écrire ") +
                                QDir::toNativeSeparators(path) + QStringLiteral(" : ") +
                                FromUtf8(zolte::teaching::CannotWriteReason(SystemPath(path))));
        return false;
    }
    return true;
}

// The date is passed in its ISO form, such as 2024-06-05, whatever the system's language.
QString ResultsTab::SuggestedExportPath() const {
    return FromSystemPath(zolte::teaching::SuggestedExportPath(
        reader_.Path(),
        SystemPath(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)),
        ToUtf8(QDate::currentDate().toString(Qt::ISODate))));
}

// Without a path from the services nothing is written or said, and a failed export ends silently
// here because ExportTo has shown its error.
void ResultsTab::ChooseAndExport() {
    const std::optional<QString> path = services_.ChooseExportFile(this, SuggestedExportPath());
    if (path && ExportTo(*path)) {
        const int rows = proxy_->rowCount();
        services_.ShowInformation(
            this, (rows == 1 ? QStringLiteral("1 ligne de résultats exportée dans ")
                             : QStringLiteral("%1 lignes de résultats exportées dans ").arg(rows)) +
                      QDir::toNativeSeparators(*path));
    }
}

void ResultsTab::ShowSelectedPupil() {
    const QModelIndex current = resultsTable_->currentIndex();
    if (!current.isValid()) {
        return;
    }
    // The current index belongs to the proxy; used unmapped, its row would name another pupil as
    // soon as the table is sorted or filtered.
    ShowPupil(model_->Row(proxy_->mapToSource(current).row()).pupilId);
}

// An identifier that the folder lacks clears chartPupil_, so a later reading of the folder does
// not look for its journal. ChartShown is emitted in that case too, so whoever waits for it is
// answered.
void ResultsTab::ShowPupil(const std::string &id) {
    if (reader_.Folder().FindPupil(id) == nullptr) {
        chartPupil_.clear();
        Chart().ShowNothing(QStringLiteral("Aucun élève « ") + FromSystemPath(id) +
                            QStringLiteral(" »"));
        emit ChartShown();
        return;
    }
    // Set before the reading starts, since ShowJournal finds the pupil and the title through it.
    chartPupil_ = id;
    ReadJournalOf(id);
}

// Keeps one reading at a time and remembers just the last request made meanwhile. If A is being
// read when B then C are asked for, C overwrites B; when A ends, its result is dropped and C is
// read.
void ResultsTab::ReadJournalOf(const std::string &id) {
    if (readingJournal_) {
        nextChartPupil_ = id;
        return;
    }
    readingJournal_ = true;
    // The task holds its own copies of the folder's path and the identifier, so it touches no
    // member of the tab from the other thread.
    journalWatcher_.setFuture(QtConcurrent::run(
        [folder = reader_.Path(), id] { return zolte::teaching::ReadPupilJournal(folder, id); }));
}

void ResultsTab::ShowJournal() {
    // Lowered before anything else: were it still true, ReadJournalOf below would only queue the
    // request again and start nothing.
    readingJournal_ = false;
    if (nextChartPupil_) {
        // Copied out before the reset, which destroys the string, because ReadJournalOf takes its
        // argument by reference.
        const std::string next = *nextChartPupil_;
        nextChartPupil_.reset();
        ReadJournalOf(next);
        return;
    }
    // Looked up afresh, as the folder may have been read again since the journal's reading began.
    const zolte::teaching::PupilResults *pupil = reader_.Folder().FindPupil(chartPupil_);
    if (pupil == nullptr) {
        // The pupil's file went between the choice and the reading.
        Chart().ShowNothing(QStringLiteral("Aucun élève « ") + FromSystemPath(chartPupil_) +
                            QStringLiteral(" »"));
        chartPupil_.clear();
        emit ChartShown();
        return;
    }
    const zolte::teaching::PupilJournal journal = journalWatcher_.result();
    // Problems of the journal shown before must not stay under the new chart.
    chartProblems_.clear();
    for (const std::string &problem : journal.problems) {
        // A damaged line is said of the whole folder already.
        if (!folderProblems_.contains(FromUtf8(problem))) {
            chartProblems_ << FromUtf8(problem);
        }
    }
    ShowProblems();
    const zolte::PupilHeader &header = pupil->contents.header;
    // With both names empty, the joining space is all that is left; trimming it gives an empty
    // name, and the title falls back on the identifier, which then appears twice.
    const QString name = FromUtf8(EscapedWindows1252(header.name1 + ' ' + header.name2)).trimmed();
    const QString id = FromSystemPath(chartPupil_);
    const QString title = QStringLiteral("Progression de ") + (name.isEmpty() ? id : name) +
                          QStringLiteral(" (") + id + QStringLiteral(")");
    Chart().ShowJournal(title, journal.entries);
    emit ChartShown();
}

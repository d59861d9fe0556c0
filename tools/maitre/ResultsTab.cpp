#include "ResultsTab.h"

#include "CsvLine.h"
#include "ProgressChart.h"
#include "PupilFolder.h"
#include "QtText.h"
#include "TeacherServices.h"
#include "TerminalText.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSaveFile>
#include <QSortFilterProxyModel>
#include <QSplitter>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

namespace {

enum Column { kPupil, kName, kFile, kProgram, kSeries, kBest, kLast, kLastDate, kColumns };

QStandardItem *TextItem(const QString &text) {
    auto *item = new QStandardItem(text);
    item->setEditable(false);
    return item;
}

QStandardItem *NumberItem(const std::optional<int> &value) {
    QStandardItem *item = TextItem({});
    if (value) {
        item->setData(*value, Qt::DisplayRole);
    }
    return item;
}

std::string OptionalText(const std::optional<int> &value) {
    return value ? std::to_string(*value) : std::string();
}

} // namespace

ResultsTab::ResultsTab(std::string dataFolder, TeacherServices &services, QWidget *parent)
    : QWidget(parent), dataFolder_(std::move(dataFolder)), services_(services) {
    model_ = new QStandardItemModel(0, kColumns, this);
    model_->setHorizontalHeaderLabels(
        {QStringLiteral("Élève"), QStringLiteral("Nom"), QStringLiteral("Fichier"),
         QStringLiteral("Programme"), QStringLiteral("Séries"), QStringLiteral("Meilleur score"),
         QStringLiteral("Dernier score"), QStringLiteral("Dernière série")});
    proxy_ = new QSortFilterProxyModel(this);
    proxy_->setSourceModel(model_);
    proxy_->setFilterKeyColumn(-1);
    proxy_->setFilterCaseSensitivity(Qt::CaseInsensitive);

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
    resultsTable_->sortByColumn(kPupil, Qt::AscendingOrder);
    resultsTable_->setSelectionBehavior(QAbstractItemView::SelectRows);
    resultsTable_->setSelectionMode(QAbstractItemView::SingleSelection);
    resultsTable_->verticalHeader()->hide();
    resultsTable_->horizontalHeader()->setStretchLastSection(true);

    problemsLabel_ = new QLabel(this);
    problemsLabel_->setObjectName(QStringLiteral("problemsLabel"));
    problemsLabel_->setWordWrap(true);
    chart_ = new ProgressChart(this);
    chart_->setObjectName(QStringLiteral("chart"));
    chart_->setMinimumHeight(220);

    auto *bar = new QHBoxLayout;
    bar->addWidget(filterLabel);
    bar->addWidget(filterEdit_, 1);
    bar->addWidget(exportButton_);
    auto *splitter = new QSplitter(Qt::Vertical, this);
    splitter->addWidget(resultsTable_);
    splitter->addWidget(chart_);
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 2);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addWidget(splitter, 1);
    layout->addWidget(problemsLabel_);

    connect(filterEdit_, &QLineEdit::textChanged, this, &ResultsTab::SetFilter);
    connect(exportButton_, &QPushButton::clicked, this, &ResultsTab::ChooseAndExport);
    connect(resultsTable_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &ResultsTab::ShowSelectedPupil);
    Refresh();
}

void ResultsTab::Refresh() {
    model_->removeRows(0, model_->rowCount());
    rows_.clear();
    rowPupils_.clear();
    pupils_.clear();
    QStringList problems;
    for (const std::string &id : PupilIdsIn(dataFolder_).value_or(std::vector<std::string>{})) {
        PupilResults pupil = ReadPupilResults(dataFolder_, id);
        for (const std::string &problem : pupil.scoreFileProblems) {
            problems << FromUtf8(problem);
        }
        for (const std::string &problem : pupil.journalProblems) {
            problems << FromUtf8(problem);
        }
        if (!pupil.scoreFileRead) {
            continue;
        }
        for (const ResultRow &row : ResultRows(pupil)) {
            model_->appendRow({TextItem(FromUtf8(row.id)),
                               TextItem(FromUtf8(row.name1 + ' ' + row.name2).trimmed()),
                               TextItem(FromUtf8(row.exerciseFile)),
                               TextItem(FromUtf8(row.program)), NumberItem(row.series),
                               NumberItem(row.bestScore), NumberItem(row.lastScore),
                               TextItem(ShownDate(row.lastDate))});
            rows_.push_back(row);
            rowPupils_.push_back(id);
        }
        pupils_.emplace(id, std::move(pupil));
    }
    problemsLabel_->setText(problems.join(QLatin1Char('\n')));
    resultsTable_->resizeColumnsToContents();
    chart_->ShowNothing(QStringLiteral("Choisissez un élève dans le tableau"));
}

void ResultsTab::SetFilter(const QString &text) {
    proxy_->setFilterFixedString(text);
}

bool ResultsTab::ExportTo(const QString &path) {
    constexpr char kSeparator = ';';
    std::string text =
        zolte::JoinCsvLine({"identifiant", "nom1", "nom2", "fichier", "programme", "series",
                            "meilleur_score", "dernier_score", "derniere_date"},
                           kSeparator) +
        '\n';
    for (int shown = 0; shown < proxy_->rowCount(); ++shown) {
        const int source = proxy_->mapToSource(proxy_->index(shown, 0)).row();
        const ResultRow &row = rows_[static_cast<size_t>(source)];
        text += zolte::JoinCsvLine({row.id, row.name1, row.name2, row.exerciseFile, row.program,
                                    OptionalText(row.series), OptionalText(row.bestScore),
                                    OptionalText(row.lastScore), row.lastDate},
                                   kSeparator) +
                '\n';
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(text.data(), static_cast<qint64>(text.size())) !=
            static_cast<qint64>(text.size()) ||
        !file.commit()) {
        services_.ShowError(this, QStringLiteral("Impossible d'écrire ") + path);
        return false;
    }
    return true;
}

void ResultsTab::ChooseAndExport() {
    if (const std::optional<QString> path = services_.ChooseExportFile(this)) {
        ExportTo(*path);
    }
}

void ResultsTab::ShowSelectedPupil() {
    const QModelIndex current = resultsTable_->currentIndex();
    if (!current.isValid()) {
        return;
    }
    const int source = proxy_->mapToSource(current).row();
    ShowPupil(rowPupils_[static_cast<size_t>(source)]);
}

void ResultsTab::ShowPupil(const std::string &id) {
    const auto found = pupils_.find(id);
    if (found == pupils_.end()) {
        chart_->ShowNothing(QStringLiteral("Aucun élève « ") + FromSystemPath(id) +
                            QStringLiteral(" »"));
        return;
    }
    const zolte::PupilHeader &header = found->second.contents.header;
    const QString name = FromUtf8(ToTerminal(header.name1 + ' ' + header.name2)).trimmed();
    const QString title = QStringLiteral("Progression de ") +
                          (name.isEmpty() ? FromSystemPath(id) : name) + QStringLiteral(" (") +
                          FromSystemPath(id) + QStringLiteral(")");
    chart_->ShowJournal(title, found->second.journal.entries);
}

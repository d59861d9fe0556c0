#include "PupilsTab.h"

#include "PupilFolder.h"
#include "PupilResults.h"
#include "QtText.h"
#include "TeacherServices.h"
#include "TextReading.h"
#include "Windows1252Text.h"

#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

QTableWidgetItem *Cell(const QString &text) {
    auto *item = new QTableWidgetItem(text);
    item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    return item;
}

QTableWidgetItem *NumberCell(int value) {
    QTableWidgetItem *item = Cell({});
    item->setData(Qt::DisplayRole, value);
    return item;
}

QTableWidget *Table(QWidget *parent, const QStringList &titles, const QString &name) {
    auto *table = new QTableWidget(0, static_cast<int>(titles.size()), parent);
    table->setHorizontalHeaderLabels(titles);
    table->horizontalHeader()->setStretchLastSection(true);
    table->verticalHeader()->hide();
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setAccessibleName(name);
    return table;
}

QString Plural(qsizetype count, const QString &singular, const QString &plural) {
    return QString::number(count) + QLatin1Char(' ') + (count > 1 ? plural : singular);
}

QString ResultText(const ImportPreviewLine &line, const QString &success) {
    if (!line.refusal.empty()) {
        return QStringLiteral("refusée : ") + FromUtf8(line.refusal);
    }
    QString text = success;
    for (const std::string &note : line.notes) {
        text += QStringLiteral(" ; remarque : ") + FromUtf8(note);
    }
    return text;
}

} // namespace

PupilsTab::PupilsTab(std::string dataFolder, TeacherServices &services, QWidget *parent)
    : QWidget(parent), dataFolder_(std::move(dataFolder)), services_(services) {
    pupilsTable_ =
        Table(this,
              {QStringLiteral("Identifiant"), QStringLiteral("Nom 1"), QStringLiteral("Nom 2"),
               QStringLiteral("Séries"), QStringLiteral("Dernière série")},
              QStringLiteral("Élèves du dossier"));
    pupilsTable_->setObjectName(QStringLiteral("pupilsTable"));
    pupilsTable_->setSortingEnabled(true);
    pupilsTable_->sortByColumn(0, Qt::AscendingOrder);

    auto *form = new QGroupBox(QStringLiteral("Nouvel élève"), this);
    idEdit_ = new QLineEdit(form);
    idEdit_->setObjectName(QStringLiteral("idEdit"));
    idEdit_->setAccessibleName(QStringLiteral("Identifiant du nouvel élève"));
    name1Edit_ = new QLineEdit(form);
    name1Edit_->setObjectName(QStringLiteral("name1Edit"));
    name1Edit_->setAccessibleName(QStringLiteral("Nom 1 du nouvel élève"));
    name2Edit_ = new QLineEdit(form);
    name2Edit_->setObjectName(QStringLiteral("name2Edit"));
    name2Edit_->setAccessibleName(QStringLiteral("Nom 2 du nouvel élève"));
    createButton_ = new QPushButton(QStringLiteral("&Créer l'élève"), form);
    createButton_->setObjectName(QStringLiteral("createButton"));
    auto *formLayout = new QFormLayout(form);
    formLayout->addRow(QStringLiteral("&Identifiant :"), idEdit_);
    formLayout->addRow(QStringLiteral("Nom &1 :"), name1Edit_);
    formLayout->addRow(QStringLiteral("Nom &2 :"), name2Edit_);
    formLayout->addRow(createButton_);

    messageLabel_ = new QLabel(this);
    messageLabel_->setObjectName(QStringLiteral("messageLabel"));
    messageLabel_->setWordWrap(true);
    messageLabel_->setTextInteractionFlags(Qt::TextSelectableByMouse);

    importButton_ = new QPushButton(QStringLiteral("Im&porter une liste CSV…"), this);
    importButton_->setObjectName(QStringLiteral("importButton"));

    importPanel_ = new QGroupBox(QStringLiteral("Aperçu de l'importation"), this);
    importPanel_->setObjectName(QStringLiteral("importPanel"));
    importSummary_ = new QLabel(importPanel_);
    importSummary_->setObjectName(QStringLiteral("importSummary"));
    importPreview_ =
        Table(importPanel_,
              {QStringLiteral("Ligne"), QStringLiteral("Identifiant"), QStringLiteral("Nom 1"),
               QStringLiteral("Nom 2"), QStringLiteral("Résultat")},
              QStringLiteral("Aperçu de l'importation, ligne par ligne"));
    importPreview_->setObjectName(QStringLiteral("importPreview"));
    confirmImportButton_ = new QPushButton(QStringLiteral("Créer &ces élèves"), importPanel_);
    confirmImportButton_->setObjectName(QStringLiteral("confirmImportButton"));
    cancelImportButton_ = new QPushButton(QStringLiteral("&Annuler l'importation"), importPanel_);
    cancelImportButton_->setObjectName(QStringLiteral("cancelImportButton"));
    auto *importButtons = new QHBoxLayout;
    importButtons->addStretch();
    importButtons->addWidget(confirmImportButton_);
    importButtons->addWidget(cancelImportButton_);
    auto *importLayout = new QVBoxLayout(importPanel_);
    importLayout->addWidget(importSummary_);
    importLayout->addWidget(importPreview_);
    importLayout->addLayout(importButtons);
    importPanel_->hide();

    auto *side = new QVBoxLayout;
    side->addWidget(form);
    side->addWidget(importButton_);
    side->addWidget(messageLabel_);
    side->addStretch();
    auto *top = new QHBoxLayout;
    top->addWidget(pupilsTable_, 3);
    top->addLayout(side, 2);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top, 3);
    layout->addWidget(importPanel_, 2);

    connect(createButton_, &QPushButton::clicked, this, &PupilsTab::CreatePupil);
    for (QLineEdit *edit : {idEdit_, name1Edit_, name2Edit_}) {
        connect(edit, &QLineEdit::returnPressed, this, &PupilsTab::CreatePupil);
    }
    connect(importButton_, &QPushButton::clicked, this, &PupilsTab::ChooseImport);
    connect(confirmImportButton_, &QPushButton::clicked, this, &PupilsTab::ConfirmImport);
    connect(cancelImportButton_, &QPushButton::clicked, this, &PupilsTab::CancelImport);
    Refresh();
}

void PupilsTab::Refresh() {
    pupilsTable_->setSortingEnabled(false);
    pupilsTable_->setRowCount(0);
    const auto ids = PupilIdsIn(dataFolder_);
    if (!ids) {
        messageLabel_->setText(QStringLiteral("Impossible de lire le dossier des élèves ") +
                               FromSystemPath(dataFolder_));
        return;
    }
    for (const std::string &id : *ids) {
        const PupilResults pupil = ReadPupilResults(dataFolder_, id);
        int series = 0;
        for (const zolte::ScoreRecord &record : pupil.contents.records) {
            series += record.runCount;
        }
        const int row = pupilsTable_->rowCount();
        pupilsTable_->insertRow(row);
        pupilsTable_->setItem(row, 0, Cell(FromSystemPath(id)));
        pupilsTable_->setItem(row, 1, Cell(FromWindows1252(pupil.contents.header.name1)));
        pupilsTable_->setItem(row, 2, Cell(FromWindows1252(pupil.contents.header.name2)));
        pupilsTable_->setItem(row, 3, NumberCell(series));
        pupilsTable_->setItem(row, 4,
                              Cell(pupil.journal.entries.empty()
                                       ? QString()
                                       : ShownDate(pupil.journal.entries.back().dateTime)));
    }
    pupilsTable_->setSortingEnabled(true);
    pupilsTable_->resizeColumnsToContents();
}

void PupilsTab::CreatePupil() {
    const PupilEntry entry{ToUtf8(idEdit_->text()), ToUtf8(name1Edit_->text()),
                           ToUtf8(name2Edit_->text())};
    const NewPupilOutcome outcome = CreateNewPupil(dataFolder_, entry);
    if (!outcome.created) {
        messageLabel_->setText(QStringLiteral("Élève refusé : ") + FromUtf8(outcome.refusal));
        return;
    }
    QString text = QStringLiteral("Élève créé : ") + FromSystemPath(outcome.path);
    for (const std::string &note : outcome.notes) {
        text += QStringLiteral("\nRemarque : ") + FromUtf8(note);
    }
    messageLabel_->setText(text);
    idEdit_->clear();
    name1Edit_->clear();
    name2Edit_->clear();
    idEdit_->setFocus();
    Refresh();
    emit PupilsChanged();
}

void PupilsTab::ChooseImport() {
    if (const std::optional<QString> path = services_.ChooseCsvFile(this)) {
        PreviewImport(*path);
    }
}

void PupilsTab::PreviewImport(const QString &csvPath) {
    std::string bytes;
    switch (zolte::ReadFileBytes(SystemPath(csvPath), kMaxPupilImportSize, bytes)) {
    case zolte::FileReading::Read:
        break;
    case zolte::FileReading::CannotRead:
        messageLabel_->setText(QStringLiteral("Impossible de lire ") + csvPath);
        return;
    case zolte::FileReading::TooLarge:
        messageLabel_->setText(csvPath + QStringLiteral(" est trop grand pour être la liste "
                                                        "d'une classe"));
        return;
    }
    pendingImport_ = ReadPupilImport(bytes);
    const std::vector<ImportPreviewLine> preview = PreviewPupilImport(pendingImport_, dataFolder_);
    ShowPreview(preview);
    qsizetype created = 0;
    for (const ImportPreviewLine &line : preview) {
        created += line.created ? 1 : 0;
    }
    importSummary_->setText(
        QFileInfo(csvPath).fileName() + QStringLiteral(" : ") +
        Plural(created, QStringLiteral("élève à créer"), QStringLiteral("élèves à créer")) +
        QStringLiteral(", ") +
        Plural(static_cast<qsizetype>(preview.size()) - created, QStringLiteral("ligne refusée"),
               QStringLiteral("lignes refusées")) +
        QStringLiteral(". Rien n'est encore écrit."));
    confirmImportButton_->setEnabled(created > 0);
    importPanel_->show();
    confirmImportButton_->setFocus();
}

void PupilsTab::ShowPreview(const std::vector<ImportPreviewLine> &preview) {
    importPreview_->setRowCount(0);
    for (const ImportPreviewLine &line : preview) {
        const int row = importPreview_->rowCount();
        importPreview_->insertRow(row);
        importPreview_->setItem(row, 0, NumberCell(static_cast<int>(line.lineNumber)));
        importPreview_->setItem(row, 1, Cell(FromUtf8(line.entry.id)));
        importPreview_->setItem(row, 2, Cell(FromUtf8(line.entry.name1)));
        importPreview_->setItem(row, 3, Cell(FromUtf8(line.entry.name2)));
        importPreview_->setItem(row, 4, Cell(ResultText(line, QStringLiteral("sera créé"))));
    }
    importPreview_->resizeColumnsToContents();
}

void PupilsTab::ConfirmImport() {
    int created = 0;
    int refused = 0;
    const std::vector<ImportPreviewLine> done = ImportPupils(pendingImport_, dataFolder_);
    for (const ImportPreviewLine &line : done) {
        ++(line.created ? created : refused);
    }
    ShowPreview(done);
    for (int row = 0; row < importPreview_->rowCount(); ++row) {
        if (done[static_cast<size_t>(row)].created) {
            importPreview_->item(row, 4)->setText(
                ResultText(done[static_cast<size_t>(row)], QStringLiteral("créé")));
        }
    }
    importSummary_->setText(
        Plural(created, QStringLiteral("élève créé"), QStringLiteral("élèves créés")) +
        QStringLiteral(", ") +
        Plural(refused, QStringLiteral("ligne refusée"), QStringLiteral("lignes refusées")) +
        QStringLiteral("."));
    messageLabel_->setText(importSummary_->text());
    pendingImport_.clear();
    confirmImportButton_->setEnabled(false);
    Refresh();
    emit PupilsChanged();
}

void PupilsTab::CancelImport() {
    pendingImport_.clear();
    EndImport();
}

void PupilsTab::EndImport() {
    importPanel_->hide();
    importPreview_->setRowCount(0);
    importButton_->setFocus();
}

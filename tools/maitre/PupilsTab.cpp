/*
 * Builds the pupils' tab and carries out what its buttons ask: creating, renaming, archiving and
 * restoring a pupil, and importing a CSV class list. A change is made in the folder on disk, its
 * outcome goes to messageLabel_, and reader_.Read() follows; the FolderRead signal then has
 * ShowFolder refill the table, so no handler edits the rows itself. An import takes two steps that
 * share pendingImport_: PreviewImport fills it and opens the panel, ConfirmImport creates pupils
 * from it, and either confirming or cancelling empties it.
 */
#include "PupilsTab.h"

#include "FileProblem.h"
#include "FolderReader.h"
#include "ImportPreviewModel.h"
#include "ImportSummary.h"
#include "PagePrinter.h"
#include "PrintedPages.h"
#include "PupilFilesMove.h"
#include "PupilsModel.h"
#include "QtText.h"
#include "TableColumns.h"
#include "TableSortProxy.h"
#include "TeacherFolder.h"
#include "TeacherServices.h"
#include "TextReading.h"

#include <QComboBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// Shared by the pupils' list and the import preview: read-only, selected by whole rows. The view
// does not own its model; the callers give the models the tab as parent.
QTableView *Table(QWidget *parent, QAbstractItemModel *model, const QString &name) {
    auto *table = new QTableView(parent);
    table->setModel(model);
    table->horizontalHeader()->setStretchLastSection(true);
    table->verticalHeader()->hide();
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setAccessibleName(name);
    return table;
}

} // namespace

// The reader is a QObject, so it is held by reference and must outlive the tab. Widgets are made
// first, then the layouts, then the connections that use them.
PupilsTab::PupilsTab(FolderReader &reader, TeacherServices &services, QWidget *parent)
    : QWidget(parent), reader_(reader), dataFolder_(reader.Path()), services_(services) {
    pupilsModel_ = new PupilsModel(this);
    pupilsProxy_ = new TableSortProxy(this);
    // The view sits on the proxy, so its row numbers are those of the sorted table; they go
    // through mapToSource before reaching pupilsModel_.
    pupilsProxy_->setSourceModel(pupilsModel_);
    pupilsTable_ = Table(this, pupilsProxy_, QStringLiteral("Élèves du dossier"));
    pupilsTable_->setObjectName(QStringLiteral("pupilsTable"));
    pupilsTable_->setSortingEnabled(true);
    // setSortingEnabled sorts at once by the header's current column, so the order by identifier
    // is asked for after it.
    pupilsTable_->sortByColumn(PupilsModel::kId, Qt::AscendingOrder);

    auto *form = new QGroupBox(QStringLiteral("Nouvel élève"), this);
    newPupilForm_ = form;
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
    // QFormLayout makes the label the field's buddy, so the letter after '&' moves the focus to
    // the field.
    formLayout->addRow(QStringLiteral("&Identifiant :"), idEdit_);
    formLayout->addRow(QStringLiteral("Nom &1 :"), name1Edit_);
    formLayout->addRow(QStringLiteral("Nom &2 :"), name2Edit_);
    formLayout->addRow(createButton_);

    auto *chosen = new QGroupBox(QStringLiteral("Élève choisi"), this);
    newIdEdit_ = new QLineEdit(chosen);
    newIdEdit_->setObjectName(QStringLiteral("newIdEdit"));
    newIdEdit_->setAccessibleName(QStringLiteral("Nouvel identifiant de l'élève choisi"));
    newName1Edit_ = new QLineEdit(chosen);
    newName1Edit_->setObjectName(QStringLiteral("newName1Edit"));
    newName1Edit_->setAccessibleName(QStringLiteral("Nom 1 de l'élève choisi"));
    newName2Edit_ = new QLineEdit(chosen);
    newName2Edit_->setObjectName(QStringLiteral("newName2Edit"));
    newName2Edit_->setAccessibleName(QStringLiteral("Nom 2 de l'élève choisi"));
    renameButton_ = new QPushButton(QStringLiteral("Renomm&er"), chosen);
    renameButton_->setObjectName(QStringLiteral("renameButton"));
    archiveButton_ = new QPushButton(QStringLiteral("Arc&hiver"), chosen);
    archiveButton_->setObjectName(QStringLiteral("archiveButton"));
    archivedChoice_ = new QComboBox(chosen);
    archivedChoice_->setObjectName(QStringLiteral("archivedChoice"));
    archivedChoice_->setAccessibleName(QStringLiteral("Élèves archivés"));
    restoreButton_ = new QPushButton(QStringLiteral("Resta&urer"), chosen);
    restoreButton_->setObjectName(QStringLiteral("restoreButton"));
    auto *chosenButtons = new QHBoxLayout;
    chosenButtons->addWidget(renameButton_);
    chosenButtons->addWidget(archiveButton_);
    auto *restoreRow = new QHBoxLayout;
    restoreRow->addWidget(archivedChoice_, 1);
    restoreRow->addWidget(restoreButton_);
    auto *chosenLayout = new QFormLayout(chosen);
    chosenLayout->addRow(QStringLiteral("I&dentifiant :"), newIdEdit_);
    // No '&' here: Alt+1 and Alt+2 already belong to the new pupil's form, and a shared shortcut
    // would be ambiguous.
    chosenLayout->addRow(QStringLiteral("Nom 1 :"), newName1Edit_);
    chosenLayout->addRow(QStringLiteral("Nom 2 :"), newName2Edit_);
    chosenLayout->addRow(chosenButtons);
    chosenLayout->addRow(QStringLiteral("Archivés :"), restoreRow);

    messageLabel_ = new QLabel(this);
    messageLabel_->setObjectName(QStringLiteral("messageLabel"));
    messageLabel_->setWordWrap(true);
    messageLabel_->setTextInteractionFlags(Qt::TextSelectableByMouse);

    // A child of the tab, outside the form that ShowImportPanel hides: another file can be chosen
    // during a preview, and its lines replace the pending ones.
    importButton_ = new QPushButton(QStringLiteral("Im&porter une liste CSV…"), this);
    importButton_->setObjectName(QStringLiteral("importButton"));

    importPanel_ = new QGroupBox(QStringLiteral("Aperçu de l'importation"), this);
    importPanel_->setObjectName(QStringLiteral("importPanel"));
    importSummary_ = new QLabel(importPanel_);
    importSummary_->setObjectName(QStringLiteral("importSummary"));
    importSummary_->setWordWrap(true);
    importModel_ = new ImportPreviewModel(this);
    importPreview_ = Table(importPanel_, importModel_,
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
    // Hidden until PreviewImport has something to show.
    importPanel_->hide();

    auto *side = new QVBoxLayout;
    side->addWidget(form);
    side->addWidget(importButton_);
    chosenPupilForm_ = chosen;
    side->addWidget(chosen);
    // The page is made inside the callback, from the folder as the reader holds it at that moment,
    // not as it was when the tab was built.
    classPageButtons_ = new PageButtons(
        services_,
        [this]() -> std::optional<PrintedPage> {
            return PrintedPage{FromUtf8(zolte::teaching::ClassSummaryHtml(
                                   reader_.Folder().Summaries(), InstallationSchoolName())),
                               {},
                               QStringLiteral("classe.pdf")};
        },
        QStringLiteral("class"), this);
    auto *classButtons = new QHBoxLayout;
    classPageButtons_->AddTo(*classButtons);
    side->addLayout(classButtons);
    side->addWidget(messageLabel_);
    side->addStretch();
    auto *top = new QHBoxLayout;
    top->addLayout(side, 2);
    damageLabel_ = new QLabel(this);
    damageLabel_->setObjectName(QStringLiteral("damageLabel"));
    damageLabel_->setWordWrap(true);
    // ShowFolder decides after a reading whether there are damaged files to name here.
    damageLabel_->hide();
    auto *listSide = new QVBoxLayout;
    listSide->addWidget(pupilsTable_, 1);
    listSide->addWidget(damageLabel_);
    // Put at index 0, the list comes before the side column added earlier; with stretches 3 and 2
    // it gets about three fifths of the width.
    top->insertLayout(0, listSide, 3);
    layout_ = new QVBoxLayout(this);
    // The order matters: ShowImportPanel changes the stretches by index, 0 for this upper part and
    // 1 for the import panel.
    layout_->addLayout(top, 3);
    layout_->addWidget(importPanel_, 2);

    connect(createButton_, &QPushButton::clicked, this, &PupilsTab::CreatePupil);
    // Return after the identifier goes on to the name, as a form is filled in; after a name it
    // creates the pupil.
    connect(idEdit_, &QLineEdit::returnPressed, name1Edit_,
            [this] { name1Edit_->setFocus(Qt::TabFocusReason); });
    for (QLineEdit *edit : {name1Edit_, name2Edit_}) {
        connect(edit, &QLineEdit::returnPressed, this, &PupilsTab::CreatePupil);
    }
    connect(importButton_, &QPushButton::clicked, this, &PupilsTab::ChooseImport);
    connect(confirmImportButton_, &QPushButton::clicked, this, &PupilsTab::ConfirmImport);
    connect(cancelImportButton_, &QPushButton::clicked, this, &PupilsTab::CancelImport);
    // A reading started elsewhere on the same reader refreshes the tab too, not just those its own
    // buttons start.
    connect(&reader_, &FolderReader::FolderRead, this, &PupilsTab::ShowFolder);
    // setModel gives the view a new selection model, so this must come after it; another setModel
    // later would lose the connection.
    connect(pupilsTable_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &PupilsTab::ShowSelectedPupil);
    connect(renameButton_, &QPushButton::clicked, this, &PupilsTab::RenameSelected);
    connect(archiveButton_, &QPushButton::clicked, this, &PupilsTab::ArchiveSelected);
    connect(restoreButton_, &QPushButton::clicked, this, &PupilsTab::RestoreArchived);
}

// An empty text means that no pupil is chosen. The row is translated from the sorted view: with
// three pupils in the model's order reversed, row 0 of the view is row 2 of the model.
std::string PupilsTab::SelectedId() const {
    const QModelIndex current = pupilsTable_->currentIndex();
    if (!current.isValid()) {
        return {};
    }
    return pupilsModel_->Pupil(pupilsProxy_->mapToSource(current).row()).id;
}

// Copies the current pupil into the fields, where RenameSelected reads them back. Without a
// current row the fields keep their text.
void PupilsTab::ShowSelectedPupil() {
    const QModelIndex current = pupilsTable_->currentIndex();
    if (!current.isValid()) {
        return;
    }
    const zolte::teaching::PupilSummary pupil =
        pupilsModel_->Pupil(pupilsProxy_->mapToSource(current).row());
    newIdEdit_->setText(FromUtf8(pupil.id));
    newName1Edit_->setText(FromUtf8(pupil.name1));
    newName2Edit_->setText(FromUtf8(pupil.name2));
}

namespace {

// What a change of the class did, or why nothing changed.
QString ChangeText(const zolte::teaching::PupilMoveOutcome &outcome, const QString &done) {
    // The refusal is read when nothing was done, the notes when it was; each note gets a line of
    // its own under the message.
    if (!outcome.done) {
        return QStringLiteral("Rien n'a changé : ") + FromUtf8(outcome.refusal);
    }
    QString text = done;
    for (const std::string &note : outcome.notes) {
        text += QStringLiteral("\nRemarque : ") + FromUtf8(note);
    }
    return text;
}

} // namespace

// Works in two steps, the identifier and then the names. The pupil is the table's current one; the
// fields say what it should become.
void PupilsTab::RenameSelected() {
    const std::string id = SelectedId();
    if (id.empty()) {
        messageLabel_->setText(QStringLiteral("Choisissez d'abord un élève dans le tableau."));
        return;
    }
    // Spaces around the identifier do not count as a change: " p12 " typed for p12 gives p12
    // again, and RenamePupil is not called.
    const std::string newId = ToUtf8(newIdEdit_->text().trimmed());
    zolte::teaching::PupilMoveOutcome outcome;
    // Starts as done so that an unchanged identifier goes straight on to the names; a refused
    // renaming sets it to false and the names are left alone.
    outcome.done = true;
    if (newId != id) {
        outcome = zolte::teaching::RenamePupil(dataFolder_, id, newId);
    }
    if (outcome.done) {
        // Addressed by newId, since after a successful renaming the old identifier no longer
        // designates the pupil.
        outcome = zolte::teaching::ChangePupilNames(
            dataFolder_, newId, ToUtf8(newName1Edit_->text()), ToUtf8(newName2Edit_->text()));
    }
    messageLabel_->setText(ChangeText(outcome, QStringLiteral("Élève renommé : ") +
                                                   FromUtf8(newId) + QLatin1Char('.')));
    // Read again whatever the outcome, so that the table shows the folder's real state rather than
    // the one expected.
    reader_.Read();
}

void PupilsTab::ArchiveSelected() {
    const std::string id = SelectedId();
    if (id.empty()) {
        messageLabel_->setText(QStringLiteral("Choisissez d'abord un élève dans le tableau."));
        return;
    }
    // id is a copy taken before the question, so the pupil archived is the one named in it,
    // whatever happens to the selection meanwhile.
    if (!services_.Ask(this, QStringLiteral("Archiver l'élève %1 ? Ses fichiers iront dans le "
                                            "dossier archives, d'où « Restaurer » les ramène.")
                                 .arg(FromUtf8(id)))) {
        return;
    }
    messageLabel_->setText(
        ChangeText(zolte::teaching::ArchivePupil(dataFolder_, id),
                   QStringLiteral("Élève archivé : ") + FromUtf8(id) + QLatin1Char('.')));
    // The new reading takes the pupil out of the table and refills the list of archives, as
    // ShowFolder does both.
    reader_.Read();
}

// The pupil comes from the list of archives, not from the table; an empty list gives an empty text
// and nothing happens.
void PupilsTab::RestoreArchived() {
    const std::string id = ToUtf8(archivedChoice_->currentText());
    if (id.empty()) {
        return;
    }
    messageLabel_->setText(
        ChangeText(zolte::teaching::RestorePupil(dataFolder_, id),
                   QStringLiteral("Élève restauré : ") + FromUtf8(id) + QLatin1Char('.')));
    reader_.Read();
}

// Brings the whole tab in line with the reader's latest folder: message, damaged files, table and
// archives.
void PupilsTab::ShowFolder() {
    const zolte::teaching::TeacherFolder &folder = reader_.Folder();
    if (!folder.Listed()) {
        // No return here: the table and the archives are still refreshed with what the reader
        // holds.
        messageLabel_->setText(AsSentence(zolte::teaching::UnlistedFolderText(dataFolder_)));
    }
    const QStringList &damaged = reader_.Shown()->damagedPupilFiles;
    damageLabel_->setText(damaged.join(QStringLiteral(", ")) + QStringLiteral(" : ") +
                          FromUtf8(zolte::teaching::DamagedPupilAdvice()));
    // With no damaged file the text above is just the separator and the advice, so the label is
    // hidden.
    damageLabel_->setVisible(!damaged.isEmpty());
    // The model's reset drops the current row: SelectedId() is empty until a pupil is chosen
    // again.
    pupilsModel_->SetFolder(reader_.Shown());
    FitColumnsOnce(*pupilsTable_, pupilsColumnsFitted_);
    // Emptied first, or the identifiers would pile up at each reading.
    archivedChoice_->clear();
    for (const std::string &id : zolte::teaching::ArchivedPupilIds(dataFolder_)) {
        archivedChoice_->addItem(FromUtf8(id));
    }
    // With no archive to bring back the button is greyed out.
    restoreButton_->setEnabled(archivedChoice_->count() > 0);
}

// Reached from the button and from Return in either name field.
void PupilsTab::CreatePupil() {
    const PupilEntry entry{ToUtf8(idEdit_->text()), ToUtf8(name1Edit_->text()),
                           ToUtf8(name2Edit_->text())};
    const NewPupilOutcome outcome = CreateNewPupil(dataFolder_, entry);
    // Leaves before the fields are cleared, so that what was typed can be corrected and sent
    // again.
    if (!outcome.created) {
        messageLabel_->setText(QStringLiteral("Élève refusé : ") + FromUtf8(outcome.refusal));
        return;
    }
    QString text = QStringLiteral("Élève créé : ") + FromSystemPath(outcome.path);
    for (const std::string &note : outcome.notes) {
        text += QStringLiteral("\nRemarque : ") + FromUtf8(note);
    }
    messageLabel_->setText(text);
    // The form is emptied and the focus goes back to the identifier, so that several pupils can be
    // typed in a row.
    idEdit_->clear();
    name1Edit_->clear();
    name2Edit_->clear();
    idEdit_->setFocus();
    reader_.Read();
}

// When no file is chosen nothing changes, and a preview already open stays as it is.
void PupilsTab::ChooseImport() {
    if (const std::optional<QString> path = services_.ChooseCsvFile(this)) {
        PreviewImport(*path);
    }
}

// Reads the list, keeps its lines for ConfirmImport and shows what would become of them. Both
// failures return before pendingImport_ is touched, so an earlier preview stays valid.
void PupilsTab::PreviewImport(const QString &csvPath) {
    std::string bytes;
    switch (zolte::ReadFileBytes(SystemPath(csvPath), kMaxPupilImportSize, bytes)) {
    case zolte::FileReading::Read:
        break;
    case zolte::FileReading::CannotRead:
        messageLabel_->setText(QStringLiteral("Impossible de lire ") + csvPath +
                               QStringLiteral(" : ") +
                               FromUtf8(zolte::teaching::CannotReadReason(SystemPath(csvPath))));
        return;
    case zolte::FileReading::TooLarge:
        messageLabel_->setText(csvPath + QStringLiteral(" est trop grand pour être la liste "
                                                        "d'une classe"));
        return;
    }
    const PupilImportFile file = ReadPupilImportFile(bytes, dataFolder_);
    // The lines are kept as read, not with the preview's results: ConfirmImport hands them to
    // ImportPupils together with the folder, as it is by then.
    pendingImport_ = file.lines;
    importModel_->SetLines(PreviewPupilImport(pendingImport_, dataFolder_),
                           zolte::teaching::ImportStage::Preview);
    importPreview_->resizeColumnsToContents();
    // Counted from the model's own lines, so that the summary agrees with the table below it.
    const zolte::teaching::ImportCounts counts =
        zolte::teaching::CountImport(importModel_->Lines());
    QString summary = QFileInfo(csvPath).fileName() + QStringLiteral(" : ") +
                      FromUtf8(zolte::teaching::ImportPreviewText(counts));
    // columns may be absent; when present, its texts follow the counts, one a line.
    if (file.columns) {
        for (const std::string &text : zolte::teaching::ClassListColumnsText(*file.columns)) {
            summary += QLatin1Char('\n') + FromUtf8(text);
        }
    }
    importSummary_->setText(summary);
    // A list from which no pupil would be created can be looked at but not confirmed.
    confirmImportButton_->setEnabled(counts.created > 0);
    // ConfirmImport renames this button, so a new preview has to give it its first text back.
    cancelImportButton_->setText(QStringLiteral("&Annuler l'importation"));
    ShowImportPanel(true);
    // Comes after the panel is shown, since a hidden button cannot take the focus at once.
    confirmImportButton_->setFocus();
}

// Creates the pupils from the pending lines and puts the results in place of the preview. The
// panel stays open so that they can be read line by line.
void PupilsTab::ConfirmImport() {
    importModel_->SetLines(ImportPupils(pendingImport_, dataFolder_),
                           zolte::teaching::ImportStage::Done);
    importPreview_->resizeColumnsToContents();
    importSummary_->setText(FromUtf8(
        zolte::teaching::ImportDoneText(zolte::teaching::CountImport(importModel_->Lines()))));
    // Repeated outside the panel, where it remains once the panel is closed.
    messageLabel_->setText(importSummary_->text());
    // Emptied, and the button disabled, so that a second click cannot import the same lines again.
    pendingImport_.clear();
    confirmImportButton_->setEnabled(false);
    // Nothing is left to cancel: the button only closes the panel.
    cancelImportButton_->setText(QStringLiteral("&Fermer"));
    reader_.Read();
}

// Serves the same button before and after the import; once the import is done the pending lines
// are already gone and this just closes the panel.
void PupilsTab::CancelImport() {
    pendingImport_.clear();
    EndImport();
}

// Switches the tab between its usual layout and the import's; both states set the same properties,
// so that one undoes the other.
void PupilsTab::ShowImportPanel(bool shown) {
    importPanel_->setVisible(shown);
    // While a list is previewed, its lines take the height that the new pupil's form leaves.
    newPupilForm_->setVisible(!shown);
    chosenPupilForm_->setVisible(!shown);
    classPageButtons_->SetVisible(!shown);
    // Room for the header, four rows and the frame: a header of 24, rows of 30 and a frame of 1
    // give 24 + 120 + 2 = 146 pixels. QWIDGETSIZE_MAX lifts the limit again.
    pupilsTable_->setMaximumHeight(
        shown ? pupilsTable_->horizontalHeader()->sizeHint().height() +
                    4 * pupilsTable_->verticalHeader()->defaultSectionSize() +
                    2 * pupilsTable_->frameWidth()
              : QWIDGETSIZE_MAX);
    // With 0 against 1 the extra height goes to the import panel; 3 and 2 are the constructor's
    // values and must stay equal to them.
    layout_->setStretch(0, shown ? 0 : 3);
    layout_->setStretch(1, shown ? 1 : 2);
}

// Hides the panel, then empties its table, so that the next preview does not start from old lines.
// The focus returns to the import button because the one just pressed is now hidden.
void PupilsTab::EndImport() {
    ShowImportPanel(false);
    importModel_->SetLines({}, zolte::teaching::ImportStage::Preview);
    importButton_->setFocus();
}

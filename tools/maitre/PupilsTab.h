// The tab of the pupils: the pupils of the data folder, the creation of one, and the import of
// a spreadsheet's list with a preview of what would be created and refused, line by line,
// before anything is written.
#ifndef ZOLTE_MAITRE_PUPILSTAB_H
#define ZOLTE_MAITRE_PUPILSTAB_H

#include "PupilImport.h"

#include <QWidget>

#include <string>
#include <vector>

class FolderReader;
class ImportPreviewModel;
class PupilsModel;
class PageButtons;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSortFilterProxyModel;
class QTableView;
class QVBoxLayout;
class TeacherServices;

class PupilsTab : public QWidget {
    Q_OBJECT

  public:
    // The pupils come from the reader's folder, shown each time that it has been read.
    PupilsTab(FolderReader &reader, TeacherServices &services, QWidget *parent = nullptr);

    // Creates the pupil typed in the form.
    void CreatePupil();
    // Asks for a CSV file and shows its preview.
    void ChooseImport();
    // Shows what importing this file would do; nothing is written.
    void PreviewImport(const QString &csvPath);
    // Creates the pupils of the previewed file.
    void ConfirmImport();
    void CancelImport();

    // The pupil selected in the table takes the identifier and the names typed under "Élève
    // choisi"; archived (after the teacher's yes); an archived pupil restored.
    void RenameSelected();
    void ArchiveSelected();
    void RestoreArchived();

  private:
    void ShowFolder();
    void ShowSelectedPupil();
    // The identifier of the pupil selected; empty when none is.
    std::string SelectedId() const;
    void EndImport();
    // The import's panel shown or hidden, with the height that its lines need.
    void ShowImportPanel(bool shown);

    FolderReader &reader_;
    std::string dataFolder_;
    TeacherServices &services_;
    PupilsModel *pupilsModel_;
    QSortFilterProxyModel *pupilsProxy_;
    QTableView *pupilsTable_;
    bool pupilsColumnsFitted_ = false;
    QLineEdit *idEdit_;
    QLineEdit *name1Edit_;
    QLineEdit *name2Edit_;
    QPushButton *createButton_;
    QLabel *messageLabel_;
    QWidget *newPupilForm_;
    QLabel *damageLabel_; // the pupils whose file is damaged, and what to do
    QVBoxLayout *layout_;
    QWidget *chosenPupilForm_;
    PageButtons *classPageButtons_;
    QLineEdit *newIdEdit_;
    QLineEdit *newName1Edit_;
    QLineEdit *newName2Edit_;
    QPushButton *renameButton_;
    QPushButton *archiveButton_;
    QComboBox *archivedChoice_;
    QPushButton *restoreButton_;
    QPushButton *importButton_;
    QWidget *importPanel_;
    QLabel *importSummary_;
    ImportPreviewModel *importModel_;
    QTableView *importPreview_;
    QPushButton *confirmImportButton_;
    QPushButton *cancelImportButton_;
    std::vector<ImportLine> pendingImport_;
};

#endif

// The tab of the pupils: the pupils of the data folder, the creation of one, and the import of
// a spreadsheet's list with a preview of what would be created and refused, line by line,
// before anything is written.
#ifndef ZOLTE_MAITRE_PUPILSTAB_H
#define ZOLTE_MAITRE_PUPILSTAB_H

#include "PupilImport.h"

#include <QWidget>

#include <string>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class TeacherServices;

class PupilsTab : public QWidget {
    Q_OBJECT

  public:
    PupilsTab(std::string dataFolder, TeacherServices &services, QWidget *parent = nullptr);

    // Reads the folder's pupils again.
    void Refresh();
    // Creates the pupil typed in the form.
    void CreatePupil();
    // Asks for a CSV file and shows its preview.
    void ChooseImport();
    // Shows what importing this file would do; nothing is written.
    void PreviewImport(const QString &csvPath);
    // Creates the pupils of the previewed file.
    void ConfirmImport();
    void CancelImport();

  signals:
    // A pupil was created: the other tabs read the folder again.
    void PupilsChanged();

  private:
    void ShowPreview(const std::vector<ImportPreviewLine> &preview);
    void EndImport();

    std::string dataFolder_;
    TeacherServices &services_;
    QTableWidget *pupilsTable_;
    QLineEdit *idEdit_;
    QLineEdit *name1Edit_;
    QLineEdit *name2Edit_;
    QPushButton *createButton_;
    QLabel *messageLabel_;
    QPushButton *importButton_;
    QWidget *importPanel_;
    QLabel *importSummary_;
    QTableWidget *importPreview_;
    QPushButton *confirmImportButton_;
    QPushButton *cancelImportButton_;
    std::vector<ImportLine> pendingImport_;
};

#endif

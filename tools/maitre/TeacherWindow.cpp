#include "TeacherWindow.h"

#include "ExercisesTab.h"
#include "PupilsTab.h"
#include "QtText.h"
#include "ResultsTab.h"
#include "WindowZoom.h"
#include "ZoomKeys.h"

#include <QCloseEvent>
#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

TeacherWindow::TeacherWindow(const std::string &dataFolder, const QString &origin,
                             TeacherServices &services, QWidget *parent)
    : QWidget(parent) {
    setWindowTitle(QStringLiteral("ZOLTE – Espace enseignant"));
    setWindowIcon(QIcon(QStringLiteral(":/maitre/zolte-maitre.svg")));
    folderLabel_ = new QLabel(QStringLiteral("Dossier des élèves : ") + FromSystemPath(dataFolder) +
                                  QStringLiteral(" (") + origin + QStringLiteral(")"),
                              this);
    folderLabel_->setObjectName(QStringLiteral("folderLabel"));
    folderLabel_->setTextInteractionFlags(Qt::TextSelectableByMouse);

    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QStringLiteral("tabs"));
    pupilsTab_ = new PupilsTab(dataFolder, services, tabs_);
    pupilsTab_->setObjectName(QStringLiteral("pupilsTab"));
    exercisesTab_ = new ExercisesTab(dataFolder, services, tabs_);
    exercisesTab_->setObjectName(QStringLiteral("exercisesTab"));
    resultsTab_ = new ResultsTab(dataFolder, services, tabs_);
    resultsTab_->setObjectName(QStringLiteral("resultsTab"));
    tabs_->addTab(pupilsTab_, QStringLiteral("É&lèves"));
    tabs_->addTab(exercisesTab_, QStringLiteral("Exe&rcices"));
    tabs_->addTab(resultsTab_, QStringLiteral("Ré&sultats"));
    tabs_->setAccessibleName(QStringLiteral("Onglets de l'espace enseignant"));

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(folderLabel_);
    layout->addWidget(tabs_, 1);

    connect(pupilsTab_, &PupilsTab::PupilsChanged, resultsTab_, &ResultsTab::Refresh);
    // The results are read again each time the teacher comes to them: the player may have
    // written since.
    connect(tabs_, &QTabWidget::currentChanged, this, [this](int index) {
        if (tabs_->widget(index) == resultsTab_) {
            resultsTab_->Refresh();
        } else if (tabs_->widget(index) == pupilsTab_) {
            pupilsTab_->Refresh();
        }
    });
    resize(1100, 720);
    // The player's zoom: the same steps and keys, with a remembered choice of its own.
    zoom_ = new WindowZoom(this);
    zoom_->UseRememberedZoom(QString::fromLatin1(kTeacherZoomKey));
}

void TeacherWindow::closeEvent(QCloseEvent *event) {
    if (exercisesTab_->MayLeave()) {
        event->accept();
    } else {
        event->ignore();
    }
}

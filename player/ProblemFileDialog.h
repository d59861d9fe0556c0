// The dialog in which the pupil picks another problem file.
#ifndef ZOLTE_PROBLEMFILEDIALOG_H
#define ZOLTE_PROBLEMFILEDIALOG_H

#include <QFileDialog>
#include <QString>

#include <memory>
#include <optional>

// An open dialog titled "Exercices ZOLTE" that lists the folders and the problem files
// ("Problèmes (*.DAT)", upper or lower case) of startFolder (the current folder when empty),
// adds ".dat" to a name typed without extension, and only accepts a file that exists. Its texts
// follow the zoom of parent, it fits the screen with its frame, and its columns and side panel
// are as wide as their texts.
std::unique_ptr<QFileDialog> MakeProblemFileDialog(QWidget *parent,
                                                   const QString &startFolder = QString());

// Where the dialog starts: the folder of the problem file on show, else the folder that the user
// last picked a file from, else the data folder; the first of them that exists, the current
// folder when none does. Each may be empty.
QString ProblemFileDialogFolder(const QString &fileOnShow, const QString &lastFolder,
                                const QString &dataFolder);

// The folder that the user last picked a problem file from, in the user's own settings.
QString LastProblemFolder();
void RememberLastProblemFolder(const QString &folder);

#endif

// The dialog in which the pupil picks another problem file.
#ifndef ZOLTE_PROBLEMFILEDIALOG_H
#define ZOLTE_PROBLEMFILEDIALOG_H

#include <QFileDialog>

#include <memory>

// An open dialog titled "Exercices ZOLTE" that lists the folders and the problem files
// ("Problèmes (*.DAT)", upper or lower case) of the current folder, adds ".dat" to a name typed
// without extension, and only accepts a file that exists. Its texts follow the zoom of parent.
std::unique_ptr<QFileDialog> MakeProblemFileDialog(QWidget *parent);

#endif

// An exercise as the pupil will see it in the player: the theme line and the statement area with
// the player's size (at 100 %), font and wrapping, with a warning when the statement needs more
// lines than the area shows and the pupil will have to scroll, and the expected answer. An
// exercise whose numbers are drawn shows one draw, and "Nouveau tirage" draws again.
#ifndef ZOLTE_MAITRE_EXERCISEPREVIEW_H
#define ZOLTE_MAITRE_EXERCISEPREVIEW_H

#include "Exercise.h"

#include <QWidget>

#include <optional>
#include <string>
#include <vector>

class QLabel;
class QPlainTextEdit;
class QPushButton;

class ExercisePreview : public QWidget {
    Q_OBJECT

  public:
    explicit ExercisePreview(QWidget *parent = nullptr);

    // The texts in Windows-1252, as the player holds them; position and count from 1.
    void ShowExercise(const std::string &theme, const std::vector<std::string> &statement,
                      const std::string &answer, int position, int count);
    // An exercise whose numbers are drawn, as loaded: one draw of it, kept while the exercise
    // stays the same.
    void ShowDrawnExercise(const zolte::Exercise &exercise, int position, int count);
    void ShowNothing(const QString &why);
    // Draws the exercise on show again.
    void DrawAgain();

    // Whether the statement on show needs more room than the player's area gives it.
    bool NeedsScrolling() const;

  private:
    void ShowTexts(const std::string &theme, const std::vector<std::string> &statement,
                   const std::string &answer, int position, int count);

    QLabel *previewTheme_;
    QLabel *previewPosition_;
    QPlainTextEdit *previewStatement_;
    QLabel *previewWarning_;
    QLabel *previewAnswer_;
    QPushButton *newDrawButton_;
    int areaLines_ = 0; // the lines that the statement takes in the player's area
    // The exercise whose draw is on show, as loaded, and its place in the file.
    std::optional<zolte::Exercise> drawnExercise_;
    int position_ = 0;
    int count_ = 0;
};

#endif

// A series of exercises: the loaded problem file, the play order, the answer test, the points
// and the gauge, the walk between exercises and the end of the series. It shows everything
// through a SeriesView.
#ifndef ZOLTE_SERIES_H
#define ZOLTE_SERIES_H

#include "Exercise.h"
#include "PlayOrder.h"
#include "ScoreFile.h"
#include "SeriesClock.h"
#include "SeriesCounts.h"
#include "SeriesView.h"

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace zolte {

// At most this many exercises of a set take part in one series.
inline constexpr int16_t kMaxPlayedCount = 10;

// The points that each exercise of a series of playedCount exercises is worth.
int16_t PointsPerExercise(int16_t playedCount);

// The theme label, and the position label of position pos (from 0) in a series of
// playedCount exercises, in Windows-1252.
std::string ThemeLabel(const std::string &theme);
std::string PositionLabel(int16_t pos, int16_t playedCount);

class Series {
  public:
    // The view, the generator and the clock must outlive the series. No set is in force until a
    // load succeeds, and no pupil is identified until IdentifyPupil.
    Series(SeriesView &view, OrderGenerator &generator,
           const SeriesClock &clock = SystemSeriesClock());

    // The pupil whose score file records the series at its end; pupilId is used as given
    // (already cut to its first 8 characters). scoreFiles must outlive the series. An empty
    // pupilId identifies no pupil.
    void IdentifyPupil(const ScoreFiles &scoreFiles, const std::string &pupilId);

    // Frees the current set, resets the gauge to 0, clears the calculation sheet, reads the
    // file and, when it is a valid problem file, draws a new play order and shows its first
    // exercise. Otherwise shows "Fichier de données absent ou non valide." with the file's name
    // on a second line, then ends the program through the view, and returns false with no set
    // in force. Neither empties the
    // answer box nor moves the focus.
    bool LoadProblemFile(const std::string &fileName);

    // Another problem file in the middle of a series: when it is a valid problem file, the same
    // as LoadProblemFile. Otherwise it is refused: "Fichier de données absent ou non valide."
    // with the file's name on a second line is shown, the program goes on, and the series in
    // progress stays exactly as it was. Returns whether the file was loaded.
    bool ReplaceProblemFile(const std::string &fileName);

    // Releases the play order and the set and leaves both empty.
    void FreeExerciseSet();

    // Shows the exercise at position pos of the play order and gives it its full points.
    void ShowExercise(int16_t pos);

    // Judges the text of the answer box (Windows-1252 bytes) against the exercise on show.
    void CheckAnswer(const std::string &answer);

    // Move to the next or previous unsolved exercise, wrapping around the played part of the
    // order; when no other exercise is unsolved, ask the window to close.
    void GoNext();
    void GoPrevious();

    // Ends the series as the window closes: shows the end-of-series message to an identified pupil
    // whose score is at least 1, records the score in the pupil's score file and then, when the
    // record was written, appends the series to the pupil's journal. The close is always allowed;
    // the result is the outcome of the score file, else of the journal, which the window reports
    // through its general error report when it is not ok.
    IoResult FinishSeries();

    bool HasExerciseSet() const { return !exercises_.empty(); }
    const zolte::ExerciseSet &ExerciseSet() const { return exercises_; }
    const zolte::PlayOrder &PlayOrder() const { return order_; }
    int16_t PlayedCount() const { return playedCount_; }
    int16_t CurrentPos() const { return currentPos_; }
    int16_t Points() const { return points_; }
    // The series score, which the gauge shows: 0 to 100.
    int16_t GaugeValue() const { return gaugeValue_; }
    // How the exercises of the series went so far.
    SeriesCounts Counts() const;
    const std::string &ProblemFileName() const { return problemFileName_; }
    const std::string &PupilId() const { return pupilId_; }

  private:
    // Frees the set in force, resets the gauge, clears the calculation sheet and names the new
    // file; then begins a series on the set read from it, unless it is empty (a failed load).
    void ReplaceExerciseSet(const std::string &fileName, zolte::ExerciseSet loaded);
    // Begins a new series on a set just read: play order, counts, first exercise.
    void StartSeries(zolte::ExerciseSet loaded);
    void SetGaugeValue(int16_t value);
    void AddToGauge(int16_t points);
    void AcceptAnswer();
    void RejectAnswer();
    // The next position of the walk from pos, forward or backward, wrapping around.
    int16_t StepFrom(int16_t pos, bool forward) const;
    void WalkToUnsolved(bool forward);
    const Exercise &ExerciseOnShow() const;
    IoResult RecordInJournal(int16_t score) const;

    SeriesView &view_;
    OrderGenerator &generator_;
    const SeriesClock &clock_;
    const ScoreFiles *scoreFiles_ = nullptr;
    std::string pupilId_;

    std::string problemFileName_;
    zolte::ExerciseSet exercises_;
    zolte::PlayOrder order_;
    int16_t playedCount_ = 0;
    int16_t currentPos_ = 0;
    int16_t points_ = 0;
    int16_t gaugeValue_ = 0;
    // By position of the play order: the wrong answers given, and whether the answer was shown.
    std::vector<int16_t> wrongAnswers_;
    std::vector<bool> revealed_;
    std::chrono::system_clock::time_point start_;
};

} // namespace zolte

#endif

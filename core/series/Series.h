// A series of exercises: the loaded problem file, the play order, the answer test, the points
// and the gauge, the walk between exercises and the end of the series. It shows everything
// through a SeriesView.
#ifndef ZOLTE_SERIES_H
#define ZOLTE_SERIES_H

#include "Exercise.h"
#include "ExerciseDrawing.h"
#include "ExerciseJournal.h"
#include "PlayOrder.h"
#include "ScoreFile.h"
#include "SeriesClock.h"
#include "SeriesCounts.h"
#include "SeriesView.h"

#include <chrono>
#include <cstdint>
#include <optional>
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
    // The view, the generator, the clock and the drawing must outlive the series. No set is in
    // force until a load succeeds, and no pupil is identified until IdentifyPupil. The drawing
    // gives the numbers of the exercises that draw them; without one, those are left out.
    Series(SeriesView &view, OrderGenerator &generator,
           const SeriesClock &clock = SystemSeriesClock(),
           ExerciseDrawing &drawing = NoExerciseDrawing());

    // The pupil whose score file records the series at its end; pupilId is used as given
    // (already cut to its first 8 characters). scoreFiles must outlive the series. An empty
    // pupilId identifies no pupil.
    void IdentifyPupil(const ScoreFiles &scoreFiles, const std::string &pupilId);

    // Frees the current set, resets the gauge to 0, clears the calculation sheet, reads the
    // file and, when it is a valid problem file, draws a new play order and shows its first
    // exercise. An exercise whose numbers no draw can give is left out, as one without an
    // answer; a file left with none is not valid. Otherwise shows "Fichier de données absent ou
    // non valide." with the file's name on a second line, then ends the program through the
    // view, and returns false with no set in force. Neither empties the answer box nor moves
    // the focus.
    bool LoadProblemFile(const std::string &fileName);

    // Another problem file in the middle of a series: when it is a valid problem file, the same
    // as LoadProblemFile. Otherwise it is refused: "Fichier de données absent ou non valide."
    // with the file's name on a second line is shown, the program goes on, and the series in
    // progress stays exactly as it was. Returns whether the file was loaded.
    bool ReplaceProblemFile(const std::string &fileName);

    // Releases the play order and the set and leaves both empty.
    void FreeExerciseSet();

    // Shows the exercise at position pos of the play order and gives it its full points. An
    // exercise that draws its numbers draws them the first time it is shown in the series and
    // keeps them for the rest of it.
    void ShowExercise(int16_t pos);

    // Judges the text of the answer box (Windows-1252 bytes) against the exercise on show.
    void CheckAnswer(const std::string &answer);

    // A line of the calculation sheet that the pupil had computed (UTF-8, as the sheet shows it),
    // kept with the exercise on show for the journal of exercises.
    void NoteCalculation(const std::string &line);

    // Move to the next or previous unsolved exercise, wrapping around the played part of the
    // order; when no other exercise is unsolved, ask the window to close.
    void GoNext();
    void GoPrevious();

    // Ends the series as the window closes: shows the end-of-series message to an identified pupil
    // whose score is at least 1, records the score in the pupil's score file and then, when the
    // record was written, appends the series to the pupil's journal and each exercise shown to
    // the pupil's journal of exercises. The close is always allowed;
    // the result is the outcome of the score file, else of the journal, which the window reports
    // through its general error report when it is not ok.
    IoResult FinishSeries();

    bool HasExerciseSet() const { return !exercises_.empty(); }
    // The exercises as the file writes them, fields and all.
    const zolte::ExerciseSet &ExerciseSet() const { return exercises_; }
    // The exercise on show as the pupil sees it, its numbers drawn; a set must be in force.
    const Exercise &ExerciseOnShow() const;
    const zolte::PlayOrder &PlayOrder() const { return order_; }
    int16_t PlayedCount() const { return playedCount_; }
    int16_t CurrentPos() const { return currentPos_; }
    int16_t Points() const { return points_; }
    // The series score, which the gauge shows: 0 to 100.
    int16_t GaugeValue() const { return gaugeValue_; }
    // How the exercises of the series went so far.
    SeriesCounts Counts() const;
    // The exercises shown so far, in the order of the series, as the journal of exercises
    // records them, with the moment of the end of the series given.
    std::vector<ExerciseEntry> ShownExercises(const std::string &dateTime) const;
    const std::string &ProblemFileName() const { return problemFileName_; }
    const std::string &PupilId() const { return pupilId_; }

  private:
    // A set read and ready to play: the exercises, and a first draw of each that draws, kept
    // in case its draws fail when it is shown.
    struct PlayableSet {
        zolte::ExerciseSet exercises;
        std::vector<std::optional<Exercise>> firstDraws;
    };
    // How the exercise at a position of the play order went in this series.
    struct PositionState {
        int16_t wrongAnswers = 0;
        bool revealed = false;         // its answer was shown
        std::optional<Exercise> drawn; // its numbers, from its first showing on
        // For the journal of exercises: whether it was shown, the wrong answers as typed
        // (Windows-1252, the first ones kept), the sheet's lines computed while it was on show
        // (UTF-8, the first ones kept) and its time on show, all its showings together.
        bool shown = false;
        std::vector<std::string> wrongAnswerTexts;
        std::vector<std::string> calculations;
        std::chrono::system_clock::duration onShow{};
    };

    // The file's exercises that a series can play; false when the file cannot be read, is not
    // a valid problem file or keeps no exercise.
    bool ReadPlayableSet(const std::string &fileName, PlayableSet &playable);
    // Frees the set in force, resets the gauge, clears the calculation sheet and names the new
    // file; then begins a series on the set read from it, unless it is empty (a failed load).
    void ReplaceExerciseSet(const std::string &fileName, PlayableSet loaded);
    // Begins a new series on a set just read: play order, counts, first exercise.
    void StartSeries(PlayableSet loaded);
    // The exercise at a position, drawn at its first showing.
    void DrawAt(int16_t pos);
    void SetGaugeValue(int16_t value);
    void AddToGauge(int16_t points);
    void AcceptAnswer();
    void RejectAnswer();
    // The next position of the walk from pos, forward or backward, wrapping around.
    int16_t StepFrom(int16_t pos, bool forward) const;
    void WalkToUnsolved(bool forward);
    // Adds the time since the exercise on show came up to its time on show.
    void CloseShowing();
    IoResult RecordInJournal(int16_t score) const;
    IoResult RecordInExerciseJournal(const std::string &dateTime) const;

    SeriesView &view_;
    OrderGenerator &generator_;
    const SeriesClock &clock_;
    ExerciseDrawing &drawing_;
    const ScoreFiles *scoreFiles_ = nullptr;
    std::string pupilId_;

    std::string problemFileName_;
    zolte::ExerciseSet exercises_;
    std::vector<std::optional<Exercise>> firstDraws_; // by exercise, as PlayableSet
    zolte::PlayOrder order_;
    int16_t playedCount_ = 0;
    int16_t currentPos_ = 0;
    int16_t points_ = 0;
    int16_t gaugeValue_ = 0;
    std::vector<PositionState> positions_; // by position of the play order
    std::chrono::system_clock::time_point start_;
    std::chrono::system_clock::time_point shownSince_;
};

} // namespace zolte

#endif

/*
 * Plays a series: a problem file becomes a playable set, the set is shuffled, the pupil is walked
 * through its first positions, and the result is recorded at the close. order_ tells which
 * exercise sits at a position and what it scored, and positions_ tells what happened there;
 * firstDraws_ goes by exercise index instead. An answer goes from CheckAnswer through AcceptAnswer
 * or RejectAnswer to the walk, which asks the window to close when it comes back to where it
 * started. FinishSeries has to run before FreeExerciseSet, because the journals are written from
 * the set and its positions.
 */
#include "Series.h"

#include "AnswerMatch.h"
#include "LocalTimeText.h"
#include "ProblemFile.h"
#include "SeriesJournal.h"
#include "Utf8Text.h"

#include <algorithm>

namespace zolte {
namespace {

// The texts that a series shows, in Windows-1252.
constexpr const char *kThemeLabel = "Th\xE8me : ";
// A digit or a letter from a to f right after a hex escape would be read as part of it, so a text
// that needs one there must be split into two literals.
constexpr const char *kPositionLabel = "Enonc\xE9 : ";
constexpr const char *kPositionOf = " sur ";
constexpr const char *kAnswerMissing = "Il faut donner une r\xE9ponse !";
constexpr const char *kRightAnswer = "Bonne r\xE9ponse.";
constexpr const char *kWrongAnswer = "Ce n'est pas la r\xE9ponse attendue !";
constexpr const char *kRevealedAnswer = "Faux. La r\xE9ponse est ";
constexpr const char *kSeriesWon = "Exercice r\xE9ussi.\rTu marques ";
constexpr const char *kSeriesWonEnd = " points.";
constexpr const char *kSeriesScore = "Tu ne marques que ";
constexpr const char *kPoint = " point";

constexpr int16_t kSeriesPoints = 100;
constexpr int16_t kWrongAnswerCost = 4;
constexpr int16_t kSuccessScore = 75;

// The answer as it is compared: without leading blanks, with commas for points.
std::string NormalisedAnswer(const std::string &answer) {
    // For a text of blanks alone the search gives npos; the minimum brings it down to the size,
    // where substr gives an empty string instead of throwing. "  3.5" becomes "3,5".
    std::string normalised = answer.substr(std::min(answer.find_first_not_of(' '), answer.size()));
    std::replace(normalised.begin(), normalised.end(), '.', ',');
    return normalised;
}

// The refusal of a problem file, with the file's name on a second line. File names come from
// the system in UTF-8; the messages hold Windows-1252.
std::string RefusedFileMessage(const std::string &fileName) {
    const std::string name = IsMultiByteUtf8(fileName) ? Utf8ToWindows1252(fileName) : fileName;
    return std::string(kRefusedProblemFileText) + '\r' + name;
}

// A score of 75 already counts as a success. Below it the plural depends on the score: "1 point."
// but "2 points."
std::string EndOfSeriesMessage(int16_t score) {
    const std::string number = std::to_string(score);
    if (score >= kSuccessScore) {
        return kSeriesWon + number + kSeriesWonEnd;
    }
    return kSeriesScore + number + kPoint + (score > 1 ? "s" : "") + ".";
}

} // namespace

// 100 divided by the number of exercises, rounded to the nearest integer, a tie to the even one.
int16_t PointsPerExercise(int16_t playedCount) {
    // Done in integers by comparing twice the remainder with the divisor. For 6 exercises, 100 / 6
    // is 16 remainder 4, and 8 > 6 gives 17; for 8, it is 12 remainder 4, a tie, and 12 is even,
    // so it stays 12. playedCount must not be 0.
    const int quotient = kSeriesPoints / playedCount;
    const int twiceRemainder = 2 * (kSeriesPoints % playedCount);
    const bool up = twiceRemainder > playedCount || (twiceRemainder == playedCount && quotient % 2);
    return static_cast<int16_t>(quotient + (up ? 1 : 0));
}

std::string ThemeLabel(const std::string &theme) {
    return kThemeLabel + theme;
}

// Positions count from 0 inside the series and from 1 on screen: pos 2 of 10 shows "3 sur 10".
std::string PositionLabel(int16_t pos, int16_t playedCount) {
    return kPositionLabel + std::to_string(pos + 1) + kPositionOf + std::to_string(playedCount);
}

Series::Series(SeriesView &view, OrderGenerator &generator, const SeriesClock &clock,
               ExerciseDrawing &drawing)
    : view_(view), generator_(generator), clock_(clock), drawing_(drawing) {}

void Series::IdentifyPupil(const ScoreFiles &scoreFiles, const std::string &pupilId) {
    scoreFiles_ = &scoreFiles;
    pupilId_ = pupilId;
}

// A failed load ends the series in progress all the same: no set is in force after it.
bool Series::LoadProblemFile(const std::string &fileName) {
    PlayableSet loaded;
    const bool read = ReadPlayableSet(fileName, loaded);
    // When the read fails, loaded holds no exercise, so this frees the old set, resets the gauge
    // and starts nothing.
    ReplaceExerciseSet(fileName, std::move(loaded));
    if (!read) {
        view_.ShowInformation(RefusedFileMessage(fileName));
        view_.EndProgram();
        return false;
    }
    return true;
}

bool Series::ReplaceProblemFile(const std::string &fileName) {
    PlayableSet loaded;
    // The file is read into a local set, so a refusal comes before anything of the series in
    // progress is replaced.
    if (!ReadPlayableSet(fileName, loaded)) {
        view_.ShowInformation(RefusedFileMessage(fileName));
        return false;
    }
    ReplaceExerciseSet(fileName, std::move(loaded));
    return true;
}

// An exercise that draws is kept when a first draw gives it numbers.
bool Series::ReadPlayableSet(const std::string &fileName, PlayableSet &playable) {
    // Qualified because inside Series the bare name ExerciseSet means the accessor.
    zolte::ExerciseSet read;
    if (!ReadProblemFile(fileName, read)) {
        return false;
    }
    for (Exercise &exercise : read) {
        std::optional<Exercise> firstDraw;
        if (exercise.draw.Draws()) {
            firstDraw = drawing_.Draw(exercise);
            if (!firstDraw) {
                continue;
            }
        }
        playable.exercises.push_back(std::move(exercise));
        // Pushed even when empty, for an exercise that draws nothing, so that firstDraws[i]
        // belongs to exercises[i] although some exercises were skipped.
        playable.firstDraws.push_back(std::move(firstDraw));
    }
    return !playable.exercises.empty();
}

void Series::ReplaceExerciseSet(const std::string &fileName, PlayableSet loaded) {
    // The old set goes first: its positions and currentPos_ must not be there when the new series
    // shows its first exercise.
    FreeExerciseSet();
    SetGaugeValue(0);
    view_.ClearCalculationSheet();
    problemFileName_ = fileName;
    if (!loaded.exercises.empty()) {
        StartSeries(std::move(loaded));
    }
}

void Series::StartSeries(PlayableSet loaded) {
    exercises_ = std::move(loaded.exercises);
    firstDraws_ = std::move(loaded.firstDraws);
    const auto count = static_cast<int16_t>(exercises_.size());
    playedCount_ = std::min(count, kMaxPlayedCount);
    // The whole set is shuffled, not just the played part, so that any exercise can be among those
    // played. A set of 25 gives 25 entries in order_ but 10 in positions_.
    order_ = ShuffledOrder(count, generator_);
    positions_.assign(playedCount_, PositionState{});
    start_ = clock_.Now();
    shownSince_ = start_;
    ShowExercise(0);
}

// A playedCount_ of 0 is what makes the answer check, the notes and the walk return at once. The
// gauge and the file name stay as they are; ReplaceExerciseSet sets them.
void Series::FreeExerciseSet() {
    order_.clear();
    exercises_.clear();
    firstDraws_.clear();
    positions_.clear();
    playedCount_ = 0;
    currentPos_ = 0;
}

// Every series draws anew; within a series, an exercise keeps the numbers of its first showing.
// Should its draws fail then, it keeps the numbers that the load drew.
void Series::DrawAt(int16_t pos) {
    // pos must lie in the played part, which ShowExercise has checked.
    const int16_t index = order_[pos].ExerciseIndex;
    const Exercise &exercise = exercises_[index];
    PositionState &state = positions_[pos];
    if (!exercise.draw.Draws() || state.drawn) {
        return;
    }
    state.drawn = drawing_.Draw(exercise);
    if (!state.drawn) {
        state.drawn = firstDraws_[index];
    }
}

void Series::ShowExercise(int16_t pos) {
    if (pos < 0 || pos >= playedCount_) {
        return;
    }
    // Must come before currentPos_ changes, since it credits the elapsed time to the position
    // being left.
    CloseShowing();
    currentPos_ = pos;
    DrawAt(pos);
    positions_[pos].shown = true;
    const Exercise &exercise = ExerciseOnShow();
    view_.ShowTheme(ThemeLabel(exercise.theme));
    view_.ShowPosition(PositionLabel(pos, playedCount_));
    view_.ShowStatement(exercise.statement);
    // Full points again at each showing, also on a return after wrong answers; the count of wrong
    // answers in positions_ is not reset.
    points_ = PointsPerExercise(playedCount_);
}

void Series::CheckAnswer(const std::string &answer) {
    if (playedCount_ == 0) {
        return;
    }
    if (answer.empty()) {
        view_.ShowInformation(kAnswerMissing);
        return;
    }
    const std::string normalised = NormalisedAnswer(answer);
    // Refers into the set, which the walk may end up freeing through the close, so it is not read
    // after AcceptAnswer or RejectAnswer.
    const std::string &expected = ExerciseOnShow().expectedAnswer;
    if (MatchesExpectedAnswer(normalised, expected)) {
        AcceptAnswer();
    } else {
        // Kept before RejectAnswer, which may move currentPos_ to another exercise. Past the limit
        // the text is dropped, but RejectAnswer still counts the answer.
        std::vector<std::string> &wrongAnswers = positions_[currentPos_].wrongAnswerTexts;
        if (wrongAnswers.size() < kMaxWrongAnswersKept) {
            wrongAnswers.push_back(answer);
        }
        RejectAnswer();
    }
}

void Series::AcceptAnswer() {
    view_.ShowInformation(kRightAnswer);
    // The gauge and the score must both be set before GoNext: the walk skips positions by their
    // score, and after the last one it closes the window, where FinishSeries reads the gauge.
    AddToGauge(points_);
    order_[currentPos_].Score = points_;
    GoNext();
}

void Series::RejectAnswer() {
    // In a series of 10 an exercise is worth 10 points: two wrong answers leave 6, then 2, and the
    // third gives -2 and reveals the answer. A lone exercise starts at 100 and is revealed at the
    // 25th.
    points_ = static_cast<int16_t>(points_ - kWrongAnswerCost);
    const bool revealed = points_ <= 0;
    PositionState &state = positions_[currentPos_];
    // The count stops at the largest int16_t instead of overflowing.
    if (state.wrongAnswers < INT16_MAX) {
        ++state.wrongAnswers;
    }
    // Stays true once set, even if the exercise is shown again with full points.
    state.revealed = state.revealed || revealed;
    // Built before GoNext, which changes the exercise on show. A revealed exercise keeps its score
    // of -1, so the walk can come back to it.
    const std::string message =
        revealed ? kRevealedAnswer + ExerciseOnShow().expectedAnswer : kWrongAnswer;
    view_.Beep();
    view_.ShowInformation(message);
    if (revealed) {
        GoNext();
    }
}

void Series::NoteCalculation(const std::string &line) {
    if (playedCount_ == 0) {
        return;
    }
    std::vector<std::string> &calculations = positions_[currentPos_].calculations;
    if (calculations.size() < kMaxCalculationsKept) {
        calculations.push_back(line);
    }
}

void Series::GoNext() {
    WalkToUnsolved(true);
}

void Series::GoPrevious() {
    WalkToUnsolved(false);
}

// With 10 played, forward from 9 gives 0 and backward from 0 gives 9. With one played, both ways
// give 0, the start itself.
int16_t Series::StepFrom(int16_t pos, bool forward) const {
    if (forward) {
        return pos < playedCount_ - 1 ? static_cast<int16_t>(pos + 1) : 0;
    }
    return pos > 0 ? static_cast<int16_t>(pos - 1) : static_cast<int16_t>(playedCount_ - 1);
}

void Series::WalkToUnsolved(bool forward) {
    if (playedCount_ == 0) {
        return;
    }
    const int16_t start = currentPos_;
    int16_t pos = start;
    // The step comes before the test, so the starting position is reached only after a full turn,
    // which bounds the loop. That happens even when the start is itself unsolved: if all the
    // others are solved, the series closes.
    do {
        pos = StepFrom(pos, forward);
    } while (order_[pos].Score >= 0 && pos != start);
    if (pos == start) {
        // The window closes before RequestClose returns, and its close frees the set: nothing
        // of the series is read after it, here or in the answer that led here.
        view_.RequestClose();
        return;
    }
    view_.ClearAnswer();
    ShowExercise(pos);
    view_.FocusCalculationSheet();
}

IoResult Series::FinishSeries() {
    const int16_t score = gaugeValue_;
    if (pupilId_.empty() || scoreFiles_ == nullptr || score <= 0) {
        return {};
    }
    view_.ShowInformation(EndOfSeriesMessage(score));
    bool written = false;
    const IoResult recorded =
        scoreFiles_->RecordSeriesScore(pupilId_, problemFileName_, score, &written);
    // Both journals follow the score file: when no record was written, neither gets an entry.
    if (!recorded.ok || !written) {
        return recorded;
    }
    // Adds the time of the last exercise, which no later showing would close, before
    // ShownExercises reads it.
    CloseShowing();
    const IoResult journal = RecordInJournal(score);
    if (!journal.ok) {
        return journal;
    }
    return RecordInExerciseJournal(LocalTimeText(clock_.Now()));
}

// Moving shownSince_ to now on each call keeps a stretch of time from being counted twice. If the
// clock was set back, the stretch adds nothing. Before the first showing, or with no set, only
// shownSince_ changes.
void Series::CloseShowing() {
    const auto now = clock_.Now();
    if (currentPos_ < static_cast<int16_t>(positions_.size()) && positions_[currentPos_].shown &&
        now > shownSince_) {
        positions_[currentPos_].onShow += now - shownSince_;
    }
    shownSince_ = now;
}

SeriesCounts Series::Counts() const {
    SeriesCounts counts;
    counts.played = playedCount_;
    for (size_t pos = 0; pos < positions_.size() && pos < order_.size(); ++pos) {
        // The score is tested before the reveal, so an exercise revealed and then solved on a
        // later visit counts as solved.
        if (order_[pos].Score >= 0) {
            ++(positions_[pos].wrongAnswers == 0 ? counts.firstTry : counts.afterWrongAnswers);
        } else if (positions_[pos].revealed) {
            ++counts.revealed;
        }
    }
    return counts;
}

std::vector<ExerciseEntry> Series::ShownExercises(const std::string &dateTime) const {
    std::vector<ExerciseEntry> entries;
    const std::string problemFile = JournalNameText(FileNameWithoutFolder(problemFileName_));
    for (size_t pos = 0; pos < positions_.size() && pos < order_.size(); ++pos) {
        const PositionState &state = positions_[pos];
        if (!state.shown) {
            continue;
        }
        // The exercise as the pupil saw it: with its drawn numbers when it draws some.
        const Exercise &exercise = state.drawn ? *state.drawn : exercises_[order_[pos].ExerciseIndex];
        ExerciseEntry entry;
        entry.dateTime = dateTime;
        entry.problemFile = problemFile;
        // The place in the loaded set, from 1, not the position in the play order.
        entry.number = order_[pos].ExerciseIndex + 1;
        entry.theme = JournalTextOfWindows1252(exercise.theme);
        for (const std::string &line : exercise.statement) {
            entry.statement.push_back(JournalTextOfWindows1252(line));
        }
        entry.expectedAnswer = JournalTextOfWindows1252(exercise.expectedAnswer);
        for (const std::string &answer : state.wrongAnswerTexts) {
            entry.wrongAnswers.push_back(JournalTextOfWindows1252(answer));
        }
        // The same tests as in Counts; the two must change together or the journals would
        // disagree.
        if (order_[pos].Score >= 0) {
            entry.outcome = state.wrongAnswers == 0 ? ExerciseOutcome::FirstTry
                                                    : ExerciseOutcome::AfterWrongAnswers;
        } else {
            entry.outcome = state.revealed ? ExerciseOutcome::Revealed : ExerciseOutcome::Unsolved;
        }
        // The cast drops the fraction: 59.9 seconds are recorded as 59.
        entry.seconds = std::chrono::duration_cast<std::chrono::seconds>(state.onShow).count();
        for (const std::string &line : state.calculations) {
            entry.calculations.push_back(JournalNameText(line));
        }
        entries.push_back(std::move(entry));
    }
    return entries;
}

IoResult Series::RecordInExerciseJournal(const std::string &dateTime) const {
    return AppendToExerciseJournal(scoreFiles_->DataFolder(), pupilId_, ShownExercises(dateTime));
}

IoResult Series::RecordInJournal(int16_t score) const {
    const auto now = clock_.Now();
    const SeriesCounts counts = Counts();
    JournalEntry entry;
    entry.dateTime = LocalTimeText(now);
    entry.problemFile = JournalNameText(FileNameWithoutFolder(problemFileName_));
    entry.program = JournalNameText(scoreFiles_->ProgramName());
    entry.score = score;
    entry.exercises = counts.played;
    entry.firstTry = counts.firstTry;
    entry.afterWrongAnswers = counts.afterWrongAnswers;
    entry.revealed = counts.revealed;
    // A clock set back during the series gives no negative duration.
    entry.durationSeconds = std::max<long long>(
        0, std::chrono::duration_cast<std::chrono::seconds>(now - start_).count());
    return AppendToJournal(scoreFiles_->DataFolder(), pupilId_, entry);
}

void Series::SetGaugeValue(int16_t value) {
    gaugeValue_ = value;
    view_.ShowScore(value);
}

// A sum past the gauge's range counts as a full score.
void Series::AddToGauge(int16_t points) {
    // Rounded points can add up to more than 100: six exercises at 17 make 102, shown as 100.
    // Seven at 14 make 98, the most such a series can reach. The sum is an int, so the limit is
    // made one too for std::min.
    SetGaugeValue(static_cast<int16_t>(std::min(gaugeValue_ + points, int{kSeriesPoints})));
}

// Indexes positions_ without a check, so a set must be in force. The drawn copy wins over the
// exercise as the file writes it.
const Exercise &Series::ExerciseOnShow() const {
    const std::optional<Exercise> &drawn = positions_[currentPos_].drawn;
    return drawn ? *drawn : exercises_[order_[currentPos_].ExerciseIndex];
}

} // namespace zolte

// What the class did with one problem file, from the pupils' journals of exercises: for each
// exercise how many pupils met it, how often it was solved at the first try or had its answer
// shown, the median time on it and the wrong answers given most; for each pupil what they
// answered and computed, and the exercises they miss. Qt-free; the tool and the teacher's
// window show it.
#ifndef ZOLTE_TEACHING_EXERCISEANALYSIS_H
#define ZOLTE_TEACHING_EXERCISEANALYSIS_H

#include "ExerciseJournal.h"

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace zolte::teaching {

// The wrong answers of an exercise that ExerciseStats keeps, the most frequent first.
inline constexpr size_t kMostFrequentWrongAnswers = 5;

struct WrongAnswerCount {
    std::string answer; // UTF-8, as typed
    size_t count = 0;
};

struct ExerciseStats {
    int number = 0;                     // the exercise's place in the file, from 1
    std::string theme;                  // as last met, UTF-8
    std::vector<std::string> statement; // as last shown
    std::string expectedAnswer;
    size_t pupils = 0; // the pupils who met it
    size_t shown = 0;  // the times it was met, every series of every pupil
    size_t firstTry = 0;
    size_t revealed = 0;
    long long medianSeconds = 0;
    std::vector<WrongAnswerCount> frequentWrongAnswers; // at most kMostFrequentWrongAnswers

    // The shares of the times met, in percent rounded to the nearest.
    int FirstTryPercent() const;
    int RevealedPercent() const;
};

// One time a pupil met an exercise.
struct PupilAttempt {
    std::string pupilId;
    std::string pupilName; // UTF-8: Name1, a blank and Name2
    ExerciseEntry entry;
};

struct PupilExercises {
    std::string id;
    std::string name; // UTF-8
    // By exercise number: how the pupil's last meeting with it ended.
    std::map<int, ExerciseOutcome> lastOutcomes;

    // The exercises whose last meeting ended otherwise than at the first try, in file order.
    std::vector<int> Missed() const;
};

struct ProblemFileAnalysis {
    std::string problemFile;              // the whole file name without folder
    std::vector<ExerciseStats> exercises; // by number
    std::vector<PupilExercises> pupils;   // the pupils who met one of them, by identifier
    std::map<int, std::vector<PupilAttempt>> attempts; // by exercise number, in journal order
    size_t damagedLines = 0;                           // skipped in the journals
    std::vector<std::string> unreadJournals;           // journals that could not be read

    const ExerciseStats *Exercise(int number) const;
    // The outcome of the pupil's last meeting with the exercise; none when they never met it.
    std::optional<ExerciseOutcome> LastOutcome(const std::string &pupilId, int number) const;
};

// Reads the journals of exercises of the folder's pupils and keeps the lines of the problem
// file named problemFile (a name without folder; a path is taken by its last part).
ProblemFileAnalysis AnalyseProblemFile(const std::string &dataFolder,
                                       const std::string &problemFile);

// The problem files that the folder's journals of exercises name, in byte order.
std::vector<std::string> AnalysedProblemFiles(const std::string &dataFolder);

// The French word of an outcome, for tables: "premier essai", "après erreurs", "révélée",
// "non résolu".
std::string OutcomeText(ExerciseOutcome outcome);

// The frequent wrong answers as one text: « 13 » (3), « 11 » (2).
std::string WrongAnswersText(const std::vector<WrongAnswerCount> &answers);

// The analysis as a spreadsheet's CSV (';', a title line, one line per exercise).
std::string AnalysisCsv(const ProblemFileAnalysis &analysis);

} // namespace zolte::teaching

#endif

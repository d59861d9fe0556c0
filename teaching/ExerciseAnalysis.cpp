/*
 * Gathers what the pupils' journals say about one problem file and turns it into statistics and
 * text. AnalyseProblemFile goes through the journals once, pupil by pupil, and files each matching
 * entry twice: as the pupil's last outcome and as an attempt under the exercise's number. Only
 * when all journals are read does it compute the statistics, since these need the attempts of the
 * whole class together. The member functions then look up that finished analysis, and the text
 * functions render it for tables or for a spreadsheet.
 */
#include "ExerciseAnalysis.h"

#include "CsvLine.h"
#include "PupilId.h"
#include "ScoreFile.h"
#include "TerminalText.h"

#include <algorithm>
#include <set>

namespace zolte::teaching {
namespace {

// Rounds to the nearest whole in integers, a half going up: 1 of 8 gives (200 + 8) / 16 = 13, and
// 1 of 3 gives (200 + 3) / 6 = 33. A whole of 0 gives 0 instead of a division by zero.
int Percent(size_t part, size_t whole) {
    return whole == 0 ? 0 : static_cast<int>((part * 200 + whole) / (2 * whole));
}

// A path without '/' comes back unchanged; one that ends with '/' gives an empty name.
std::string WithoutFolder(const std::string &path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The median of the times, the lower of the two middle ones for an even count.
long long Median(std::vector<long long> seconds) {
    // Without this return, size() - 1 would wrap around on the empty vector.
    if (seconds.empty()) {
        return 0;
    }
    // The index of the lower middle: 1 for four times, 2 for five.
    const auto middle = seconds.begin() + static_cast<std::ptrdiff_t>((seconds.size() - 1) / 2);
    // Puts only the middle element in its sorted place, which is cheaper than a full sort. It
    // reorders the vector, which is why the parameter is a copy.
    std::nth_element(seconds.begin(), middle, seconds.end());
    return *middle;
}

// Counts each answer text over all the attempts, so an answer listed twice in one attempt counts
// twice. Texts are compared exactly, byte for byte: "3,5" and "3,50" are two answers.
std::vector<WrongAnswerCount> FrequentWrongAnswers(const std::vector<PupilAttempt> &attempts) {
    std::map<std::string, size_t> counts;
    for (const PupilAttempt &attempt : attempts) {
        for (const std::string &answer : attempt.entry.wrongAnswers) {
            ++counts[answer];
        }
    }
    std::vector<WrongAnswerCount> sorted;
    for (const auto &[answer, count] : counts) {
        sorted.push_back({answer, count});
    }
    // The map delivered the answers in byte order and the stable sort keeps that order among equal
    // counts, so which answers survive the cut below does not vary from run to run.
    std::stable_sort(
        sorted.begin(), sorted.end(),
        [](const WrongAnswerCount &a, const WrongAnswerCount &b) { return a.count > b.count; });
    if (sorted.size() > kMostFrequentWrongAnswers) {
        sorted.resize(kMostFrequentWrongAnswers);
    }
    return sorted;
}

// The attempts must not be empty, because back() is read at once. AnalyseProblemFile guarantees
// it: a number enters its map only together with a first attempt.
ExerciseStats StatsOf(int number, const std::vector<PupilAttempt> &attempts) {
    ExerciseStats stats;
    stats.number = number;
    // The last attempt in reading order gives the theme, statement and answer, so when pupils'
    // entries differ, those of the pupil read last are shown.
    const ExerciseEntry &last = attempts.back().entry;
    stats.theme = last.theme;
    stats.statement = last.statement;
    stats.expectedAnswer = last.expectedAnswer;
    std::set<std::string> pupils;
    std::vector<long long> seconds;
    for (const PupilAttempt &attempt : attempts) {
        // The set keeps a pupil who met the exercise several times from counting more than once;
        // shown counts each of those meetings.
        pupils.insert(attempt.pupilId);
        seconds.push_back(attempt.entry.seconds);
        // The two other outcomes are counted in neither field, so the two percentages need not add
        // up to 100.
        stats.firstTry += attempt.entry.outcome == ExerciseOutcome::FirstTry ? 1 : 0;
        stats.revealed += attempt.entry.outcome == ExerciseOutcome::Revealed ? 1 : 0;
    }
    stats.pupils = pupils.size();
    stats.shown = attempts.size();
    stats.medianSeconds = Median(std::move(seconds));
    stats.frequentWrongAnswers = FrequentWrongAnswers(attempts);
    return stats;
}

// An unreadable header gives an empty name rather than an error; the pupil still enters the
// analysis under the identifier. The two names are joined first and converted to UTF-8 together.
std::string PupilName(const ScoreFiles &scoreFiles, const std::string &id) {
    PupilHeader header;
    if (!scoreFiles.ReadPupilHeader(id, header).ok) {
        return {};
    }
    return Windows1252ToUtf8(header.name1 + ' ' + header.name2);
}

} // namespace

int ExerciseStats::FirstTryPercent() const {
    return Percent(firstTry, shown);
}

int ExerciseStats::RevealedPercent() const {
    return Percent(revealed, shown);
}

// The map is ordered by number, which gives the file order without sorting. A later success at the
// first try clears an earlier failure, as only the last outcome is stored.
std::vector<int> PupilExercises::Missed() const {
    std::vector<int> missed;
    for (const auto &[number, outcome] : lastOutcomes) {
        if (outcome != ExerciseOutcome::FirstTry) {
            missed.push_back(number);
        }
    }
    return missed;
}

// The pointer leads into the exercises vector: it is null for a number nobody met, and it must not
// be used after that vector changes or the analysis is gone.
const ExerciseStats *ProblemFileAnalysis::Exercise(int number) const {
    const auto found =
        std::find_if(exercises.begin(), exercises.end(),
                     [number](const ExerciseStats &s) { return s.number == number; });
    return found == exercises.end() ? nullptr : &*found;
}

// An unknown pupil and a known pupil who never met the exercise both give no value; the caller
// cannot tell them apart here.
std::optional<ExerciseOutcome> ProblemFileAnalysis::LastOutcome(const std::string &pupilId,
                                                                int number) const {
    for (const PupilExercises &pupil : pupils) {
        if (pupil.id == pupilId) {
            const auto found = pupil.lastOutcomes.find(number);
            if (found != pupil.lastOutcomes.end()) {
                return found->second;
            }
        }
    }
    return std::nullopt;
}

// A folder whose identifiers cannot be listed gives an empty analysis, just like a folder without
// pupils.
ProblemFileAnalysis AnalyseProblemFile(const std::string &dataFolder,
                                       const std::string &problemFile) {
    ProblemFileAnalysis analysis;
    analysis.problemFile = WithoutFolder(problemFile);
    const ScoreFiles scoreFiles(dataFolder, "");
    for (const std::string &id :
         zolte::ScoreFileIdsIn(dataFolder).value_or(std::vector<std::string>{})) {
        PupilExercises pupil;
        pupil.id = id;
        pupil.name = PupilName(scoreFiles, id);
        JournalScan scan;
        const bool read = ScanExerciseJournal(
            dataFolder, id,
            [&](ExerciseEntry &&entry) {
                // Journals mix the entries of several problem files; names are compared without
                // folder, hence the shortened name stored above.
                if (entry.problemFile != analysis.problemFile) {
                    return;
                }
                // Each later entry overwrites the earlier one, which leaves the outcome of the
                // last meeting in the journal. This must come before the entry is moved into the
                // attempts.
                pupil.lastOutcomes[entry.number] = entry.outcome;
                const int number = entry.number;
                analysis.attempts[number].push_back({id, pupil.name, std::move(entry)});
            },
            scan);
        // Entries already handed over before a failure stay in the analysis; the journal is only
        // listed so that the caller can report it.
        if (!read) {
            analysis.unreadJournals.push_back(ExerciseJournalFileName(id));
        }
        // The scan does not know which problem file is wanted, so this counts the damaged lines of
        // the whole journal.
        analysis.damagedLines += scan.damagedLines;
        // Pupils without an entry for this problem file are left out. The move is allowed here
        // because the attempts hold their own copies of the name.
        if (!pupil.lastOutcomes.empty()) {
            analysis.pupils.push_back(std::move(pupil));
        }
    }
    for (const auto &[number, attempts] : analysis.attempts) {
        analysis.exercises.push_back(StatsOf(number, attempts));
    }
    return analysis;
}

std::vector<std::string> AnalysedProblemFiles(const std::string &dataFolder) {
    std::set<std::string> files;
    for (const std::string &id :
         zolte::ScoreFileIdsIn(dataFolder).value_or(std::vector<std::string>{})) {
        // The scan's details and its result are both ignored: a journal that fails just adds the
        // names read so far.
        JournalScan scan;
        (void)ScanExerciseJournal(
            dataFolder, id, [&](ExerciseEntry &&entry) { files.insert(entry.problemFile); }, scan);
    }
    return {files.begin(), files.end()};
}

// The switch has no default, so a compiler that checks enumerations can point out a new outcome
// left without a word. A value outside the enumeration gives an empty text.
std::string OutcomeText(ExerciseOutcome outcome) {
    switch (outcome) {
    case ExerciseOutcome::FirstTry:
        return "premier essai";
    case ExerciseOutcome::AfterWrongAnswers:
        return "après erreurs";
    case ExerciseOutcome::Revealed:
        return "révélée";
    case ExerciseOutcome::Unsolved:
        return "non résolu";
    }
    return {};
}

// An empty list gives an empty text; the separator depends on the text being still empty, so the
// first answer gets no comma.
std::string WrongAnswersText(const std::vector<WrongAnswerCount> &answers) {
    std::string text;
    for (const WrongAnswerCount &answer : answers) {
        text += (text.empty() ? "« " : ", « ") + EscapedUtf8(answer.answer) + " » (" +
                std::to_string(answer.count) + ')';
    }
    return text;
}

std::string AnalysisCsv(const ProblemFileAnalysis &analysis) {
    // The titles must stay in the same order and number as the fields joined for each exercise
    // below.
    std::string csv = JoinCsvLine({"fichier", "numero", "theme", "reponse_attendue", "eleves",
                                   "fois", "premier_essai_pct", "revelees_pct", "temps_median_s",
                                   "reponses_fausses_frequentes"},
                                  ';') +
                      "\n";
    for (const ExerciseStats &stats : analysis.exercises) {
        std::vector<std::string> answers;
        for (const WrongAnswerCount &answer : stats.frequentWrongAnswers) {
            answers.push_back(answer.answer + " (" + std::to_string(answer.count) + ")");
        }
        // The wrong answers are first joined with '|' into a single field, such as 13 (3)|11 (2),
        // so that their varying number does not shift the columns.
        csv += JoinCsvLine({analysis.problemFile, std::to_string(stats.number), stats.theme,
                            stats.expectedAnswer, std::to_string(stats.pupils),
                            std::to_string(stats.shown), std::to_string(stats.FirstTryPercent()),
                            std::to_string(stats.RevealedPercent()),
                            std::to_string(stats.medianSeconds), JoinCsvLine(answers, '|')},
                           ';') +
               "\n";
    }
    return csv;
}

} // namespace zolte::teaching

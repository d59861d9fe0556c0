/*
 * Turns exercise entries into CSV lines and back, and appends or reads them through the shared
 * journal functions. Writing goes through AppendToExerciseJournal, which bounds each entry,
 * formats it and hands all the lines over as one string. Reading goes through ScanExerciseJournal,
 * whose callback parses each line and either passes the entry on or refuses the line, which then
 * counts as damaged. Parsing is strict: a line over the bounds that the writer applies by cutting
 * is refused, not cut.
 */
#include "ExerciseJournal.h"

#include "CsvLine.h"
#include "LocalTimeText.h"
#include "PupilId.h"

#include <array>
#include <charconv>

namespace zolte {
namespace {

// The order is the file format: ExerciseJournalLine writes the fields in it and
// ParseExerciseJournalLine reads them by index. The scan skips a title line only when it equals
// this one exactly, so with a changed title the first line of existing journals would count as
// damaged.
const std::vector<std::string> kTitles{"date",    "fichier",          "numero",           "theme",
                                       "enonce",  "reponse_attendue", "reponses_fausses", "issue",
                                       "duree_s", "calculs"};

constexpr char kSeparator = ';';
constexpr char kItemSeparator = '|';
// A hundred years of 365 days, 3,153,600,000 seconds: more than a 32-bit int holds, hence the LL.
constexpr long long kMaxSeconds = 100LL * 365 * 24 * 3600;

struct OutcomeWord {
    ExerciseOutcome outcome;
    std::string_view word;
};

// Searched in both directions, for writing and for reading. The words are stored in the journals,
// so lines holding a word changed here would no longer parse.
constexpr std::array<OutcomeWord, 4> kOutcomeWords{{
    {ExerciseOutcome::FirstTry, "premier_essai"},
    {ExerciseOutcome::AfterWrongAnswers, "apres_erreurs"},
    {ExerciseOutcome::Revealed, "revele"},
    {ExerciseOutcome::Unsolved, "non_resolu"},
}};

// The text cut to kMaxJournalTextSize bytes, never inside a UTF-8 character.
std::string BoundedText(std::string text) {
    if (text.size() <= kMaxJournalTextSize) {
        return text;
    }
    // text[end] is the first byte to be dropped. While it is a continuation byte (10xxxxxx) the
    // cut would split a character, so it moves back to the lead byte, which goes too: with a
    // two-byte character at 254 and 255, end goes from 255 to 254 and 254 bytes stay.
    size_t end = kMaxJournalTextSize;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) {
        --end;
    }
    text.resize(end);
    return text;
}

std::vector<std::string> BoundedList(std::vector<std::string> items, size_t maxItems) {
    if (items.size() > maxItems) {
        items.resize(maxItems);
    }
    for (std::string &item : items) {
        item = BoundedText(std::move(item));
    }
    return items;
}

// A list as one field. No item stands for an empty field, so an empty item is kept quoted.
std::string ListField(const std::vector<std::string> &items) {
    if (items.size() == 1 && items[0].empty()) {
        return "\"\"";
    }
    return JoinCsvLine(items, kItemSeparator);
}

// The items of a list field, each as it was before it was made safe for a spreadsheet.
std::optional<std::vector<std::string>> ListOfField(std::string_view field) {
    // Tested before splitting, as the counterpart of ListField: an empty field is a list without
    // items, not a list of one empty item.
    if (field.empty()) {
        return std::vector<std::string>{};
    }
    std::optional<std::vector<std::string>> items = SplitCsvLine(field, kItemSeparator);
    if (items) {
        for (std::string &item : *items) {
            item = WithoutSpreadsheetGuard(item);
        }
    }
    return items;
}

// A whole decimal number from min to max, digits only.
std::optional<long long> Number(std::string_view field, long long min, long long max) {
    long long value = 0;
    const char *end = field.data() + field.size();
    // from_chars takes no leading space or '+', and reports an overflow as an error. It does
    // accept '-', so the sign is tested apart, or "-0" would pass where min is 0. Comparing stop
    // with end refuses trailing characters, as in "12s".
    const auto [stop, error] = std::from_chars(field.data(), end, value);
    if (field.empty() || field[0] == '-' || error != std::errc() || stop != end || value < min ||
        value > max) {
        return std::nullopt;
    }
    return value;
}

bool WithinBounds(const std::vector<std::string> &items, size_t maxItems) {
    if (items.size() > maxItems) {
        return false;
    }
    for (const std::string &item : items) {
        if (item.size() > kMaxJournalTextSize) {
            return false;
        }
    }
    return true;
}

// Whether the wrong answers agree with the outcome: none at the first try, at least one before
// a late success or a reveal.
bool AgreesWithOutcome(const ExerciseEntry &entry) {
    switch (entry.outcome) {
    case ExerciseOutcome::FirstTry:
        return entry.wrongAnswers.empty();
    case ExerciseOutcome::AfterWrongAnswers:
    case ExerciseOutcome::Revealed:
        return !entry.wrongAnswers.empty();
    case ExerciseOutcome::Unsolved:
        // An exercise may be left with or without wrong answers, so both agree.
        return true;
    }
    return false;
}

} // namespace

std::string_view ExerciseOutcomeWord(ExerciseOutcome outcome) {
    for (const OutcomeWord &word : kOutcomeWords) {
        if (word.outcome == outcome) {
            return word.word;
        }
    }
    // A value outside the table gives an empty word, which ExerciseOutcomeOfWord does not
    // recognise.
    return {};
}

std::optional<ExerciseOutcome> ExerciseOutcomeOfWord(std::string_view text) {
    for (const OutcomeWord &word : kOutcomeWords) {
        if (word.word == text) {
            return word.outcome;
        }
    }
    return std::nullopt;
}

std::string ExerciseJournalFileName(const std::string &id) {
    return id.substr(0, kPupilIdLength) + ".exo";
}

// Cuts only the texts and lists; the date, number, outcome and seconds pass unchanged. Since a
// list keeps its first items, cutting never empties one, and the wrong answers still agree with
// the outcome.
ExerciseEntry BoundedEntry(ExerciseEntry entry) {
    entry.problemFile = BoundedText(std::move(entry.problemFile));
    entry.theme = BoundedText(std::move(entry.theme));
    entry.statement = BoundedList(std::move(entry.statement), kMaxStatementLines);
    entry.expectedAnswer = BoundedText(std::move(entry.expectedAnswer));
    entry.wrongAnswers = BoundedList(std::move(entry.wrongAnswers), kMaxWrongAnswersKept);
    entry.calculations = BoundedList(std::move(entry.calculations), kMaxCalculationsKept);
    return entry;
}

std::string ExerciseJournalTitleLine() {
    return JoinCsvLine(kTitles, kSeparator);
}

// Lists are joined twice: wrong answers 12 and 14 are first joined with '|', and the result
// becomes the seventh of the ten fields. The entry is written as given, so the caller bounds it
// first.
std::string ExerciseJournalLine(const ExerciseEntry &entry) {
    return JoinCsvLine({entry.dateTime, entry.problemFile, std::to_string(entry.number),
                        entry.theme, ListField(entry.statement), entry.expectedAnswer,
                        ListField(entry.wrongAnswers),
                        std::string(ExerciseOutcomeWord(entry.outcome)),
                        std::to_string(entry.seconds), ListField(entry.calculations)},
                       kSeparator);
}

std::optional<ExerciseEntry> ParseExerciseJournalLine(std::string_view line) {
    if (!IsJournalText(line)) {
        return std::nullopt;
    }
    const auto fields = SplitCsvLine(line, kSeparator);
    // The count must be checked before the fields are read by index below.
    if (!fields || fields->size() != kTitles.size()) {
        return std::nullopt;
    }
    std::vector<std::string> f = *fields;
    // The texts were written safe for a spreadsheet; the entry holds them as they are.
    for (const size_t text : {size_t{1}, size_t{3}, size_t{5}}) {
        // These are the file name, theme and expected answer; ListOfField does the same for the
        // items of the lists. It comes before the size checks so that they measure the text
        // itself, as BoundedText did.
        f[text] = WithoutSpreadsheetGuard(f[text]);
    }
    // The upper limit, 32767, also lets the number be narrowed to int below without loss.
    const auto number = Number(f[2], 1, INT16_MAX);
    const auto statement = ListOfField(f[4]);
    const auto wrongAnswers = ListOfField(f[6]);
    const auto outcome = ExerciseOutcomeOfWord(f[7]);
    const auto seconds = Number(f[8], 0, kMaxSeconds);
    const auto calculations = ListOfField(f[9]);
    // The optionals are tested ahead of the WithinBounds calls that dereference them. The file
    // name is required, while the theme and the expected answer may be empty.
    if (!IsLocalTimeText(f[0]) || f[1].empty() || !number || !statement || !wrongAnswers ||
        !outcome || !seconds || !calculations || f[1].size() > kMaxJournalTextSize ||
        f[3].size() > kMaxJournalTextSize || f[5].size() > kMaxJournalTextSize ||
        !WithinBounds(*statement, kMaxStatementLines) ||
        !WithinBounds(*wrongAnswers, kMaxWrongAnswersKept) ||
        !WithinBounds(*calculations, kMaxCalculationsKept)) {
        return std::nullopt;
    }
    ExerciseEntry entry{f[0],          f[1],       static_cast<int>(*number),
                        f[3],          *statement, f[5],
                        *wrongAnswers, *outcome,   *seconds,
                        *calculations};
    if (!AgreesWithOutcome(entry)) {
        return std::nullopt;
    }
    return entry;
}

IoResult AppendToExerciseJournal(const std::string &dataFolder, const std::string &id,
                                 const std::vector<ExerciseEntry> &entries) {
    // Returning here also keeps an empty list from creating a journal that holds only its title
    // line.
    if (!NamesPupil(id) || entries.empty()) {
        return {};
    }
    std::string lines;
    for (const ExerciseEntry &entry : entries) {
        lines += ExerciseJournalLine(BoundedEntry(entry)) + '\n';
    }
    // One string for all the entries means one write, which is cut off again as a whole if it
    // fails.
    return AppendJournalLines(dataFolder, ExerciseJournalFileName(id), ExerciseJournalTitleLine(),
                              lines);
}

bool ScanExerciseJournal(const std::string &dataFolder, const std::string &id,
                         const std::function<void(ExerciseEntry &&)> &onEntry, JournalScan &scan) {
    // Reset here too, because the early return below would otherwise leave the counts of an
    // earlier scan.
    scan = JournalScan{};
    if (!NamesPupil(id)) {
        return true;
    }
    // The callback runs with no lock held, so a slow onEntry does not hold up an append. A later
    // window may fail to read, so false can come after some entries were already given.
    return ScanJournalLines(
        dataFolder, ExerciseJournalFileName(id), ExerciseJournalTitleLine(), kMaxExerciseLineSize,
        [&](std::string_view line) {
            std::optional<ExerciseEntry> entry = ParseExerciseJournalLine(line);
            if (entry) {
                onEntry(std::move(*entry));
            }
            // Moving the entry out leaves the optional engaged, so this is still true for a line
            // that was taken.
            return entry.has_value();
        },
        scan);
}

} // namespace zolte

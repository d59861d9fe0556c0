/*
 * Collects the CPU time of each benchmark while the normal console report runs, then prints
 * comparison tables and a list of targets. ReportRuns fills times_ by row name, and Finalize
 * prints once the runs are over. The tables read the times through Time, which gives NaN for a row
 * that did not run; NaN passes through the arithmetic, prints as a dash and counts as a missed
 * target. A filtered run therefore still gives a full report. Names built here must equal those
 * used at registration.
 */
#include "RatioReporter.h"

#include "BenchExpressions.h"
#include "FormixBenchmarks.h"

#include <cmath>
#include <cstdio>
#include <iterator>
#include <ostream>

namespace bench {
namespace {

// The expressions without elementary functions, whose six-byte C++ figure is known.
constexpr const char *kFixedPartExpressions[] = {"e1", "e2", "e5", "e6"};

// Keeps about three significant digits: 1.234 gives 1.23, 45.67 gives 45.7 and 678.9 gives 679.
// The format is chosen before rounding, so 9.999 prints as 10.00.
std::string Figure(double value) {
    char text[32];
    if (std::isnan(value)) {
        return "-";
    }
    std::snprintf(text, sizeof text, value < 10 ? "%.2f" : value < 100 ? "%.1f" : "%.0f", value);
    return text;
}

// NaN on either side gives NaN, and so a dash.
std::string Ratio(double formix, double peer) {
    return Figure(formix / peer);
}

bool IsOneOf(const std::string &id, std::initializer_list<const char *> ids) {
    for (const char *candidate : ids) {
        // Compares characters, not addresses, because one side is a std::string.
        if (id == candidate) {
            return true;
        }
    }
    return false;
}

} // namespace

// Prefers medians to single runs. Without repetitions, each single run is stored. With them,
// single times are stored until the first median arrives; that median clears the map, and from
// then on only medians enter, so the tables do not mix the two kinds.
void RatioReporter::ReportRuns(const std::vector<Run> &runs) {
    ConsoleReporter::ReportRuns(runs);
    for (const Run &run : runs) {
        if (run.error_occurred) {
            // A failed run leaves no entry, so its figures become dashes instead of misleading
            // times.
            continue;
        }
        const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
        if (median && !hasMedians_) {
            hasMedians_ = true;
            times_.clear();
        }
        if (median || (!hasMedians_ && run.run_type == Run::RT_Iteration)) {
            // The key is the name without the median suffix, so lookups are the same for both
            // kinds of run. The time is in the unit of the row itself: nanoseconds for most rows,
            // but milliseconds for the DEFVAR growth. A repeated name overwrites the earlier time.
            times_[run.run_name.str()] = run.GetAdjustedCPUTime();
        }
    }
}

// Uses find because operator[] would add an entry of 0, which would look like a measured time, and
// cannot be called in a const method.
double RatioReporter::Time(const std::string &name) const {
    const auto found = times_.find(name);
    return found == times_.end() ? NAN : found->second;
}

void RatioReporter::PrintEvaluation(std::ostream &out) const {
    out << "\nEvaluation, ns per call (EVAL includes the DEFVAR of X)\n\n"
        << "| expr | FORMIX EVAL | muparser Eval | long double | double | six-byte C++ | "
           "EVAL / muparser | EVAL / long double | six-byte C++ / muparser |\n"
        << "|---|---:|---:|---:|---:|---:|---:|---:|---:|\n";
    for (const BenchExpression &e : Expressions()) {
        const std::string id = e.id;
        const double eval = Time("formix.EVAL/" + id);
        const double mu = Time("muparser.Eval/" + id);
        const double ld = Time("native.longdouble/" + id);
        // NaN for an expression without a six-byte version, which turns this column and its ratio
        // to muparser into dashes.
        const double sixByte = Time("native.sixbyte/" + id);
        out << "| " << id << " | " << Figure(eval) << " | " << Figure(mu) << " | " << Figure(ld)
            << " | " << Figure(Time("native.double/" + id)) << " | " << Figure(sixByte) << " | "
            << Ratio(eval, mu) << " | " << Ratio(eval, ld) << " | " << Ratio(sixByte, mu) << " |\n";
    }
}

void RatioReporter::PrintCompilation(std::ostream &out) const {
    out << "\nCompilation and one shot, ns per call (muparser parses in its first Eval)\n\n"
        << "| expr | FORMIX COMPILE | muparser SetExpr+Eval | COMPILE / muparser | "
           "COMPILE / long double | FORMIX CALC | muparser one shot | CALC / muparser | "
           "CALC / long double |\n"
        << "|---|---:|---:|---:|---:|---:|---:|---:|---:|\n";
    for (const BenchExpression &e : Expressions()) {
        const std::string id = e.id;
        // COMPILE and CALC are each set against the muparser row that does the same work, and also
        // against one native long double evaluation, which shows how many direct computations a
        // call costs.
        const double compile = Time("formix.COMPILE/" + id);
        const double calc = Time("formix.CALC/" + id);
        const double ld = Time("native.longdouble/" + id);
        const double muCompile = Time("muparser.Compile/" + id);
        const double muOneShot = Time("muparser.OneShot/" + id);
        out << "| " << id << " | " << Figure(compile) << " | " << Figure(muCompile) << " | "
            << Ratio(compile, muCompile) << " | " << Ratio(compile, ld) << " | " << Figure(calc)
            << " | " << Figure(muOneShot) << " | " << Ratio(calc, muOneShot) << " | "
            << Ratio(calc, ld) << " |\n";
    }
}

void RatioReporter::PrintOthers(std::ostream &out) const {
    const double sheet = Time("formix.Sheet/mix");
    const double muSheet = Time("muparser.Sheet/mix");
    const double format = Time("formix.FORMATEREAL/8");
    const double printf = Time("native.snprintf/8");
    const double evalOfX = Time("formix.EVAL/X");
    // The formula X has no muparser row of its own, so its peer is e1, 2*X+1.
    const double muE1 = Time("muparser.Eval/e1");
    out << "\n| operation | FORMIX | peer | FORMIX / peer |\n|---|---:|---:|---:|\n"
        << "| DEFVAR and EVAL of the formula X vs muparser Eval of e1 | " << Figure(evalOfX)
        << " | " << Figure(muE1) << " | " << Ratio(evalOfX, muE1) << " |\n"
        << "| sheet line (COMPILE, EVAL, message, DEFVAR REP) vs muparser | " << Figure(sheet)
        << " | " << Figure(muSheet) << " | " << Ratio(sheet, muSheet) << " |\n"
        << "| FORMATEREAL(x, 8) vs snprintf %.8Lf | " << Figure(format) << " | " << Figure(printf)
        << " | " << Ratio(format, printf) << " |\n";
}

void RatioReporter::PrintFixedPart(std::ostream &out) const {
    const double floor = Time("floor.StoreLoad");
    out << "\nThe fixed part of an evaluation, ns per call (floor: two exported calls that store "
           "and load six bytes)\n\n"
        << "| what | FORMIX | floor | six-byte C++ | FORMIX / floor | FORMIX / (floor + six-byte "
           "C++) |\n|---|---:|---:|---:|---:|---:|\n";
    const double evalOfX = Time("formix.EVAL/X");
    out << "| DEFVAR + EVAL of X | " << Figure(evalOfX) << " | " << Figure(floor) << " | - | "
        << Ratio(evalOfX, floor) << " | - |\n";
    // With a floor of 10 ns, six-byte C++ at 5 ns and EVAL at 18 ns, the ratios are 18 / 10 = 1.80
    // and 18 / (10 + 5) = 1.20. The second compares EVAL with the bare calls plus the bare
    // computing.
    for (const char *id : kFixedPartExpressions) {
        const double eval = Time(std::string("formix.EVAL/") + id);
        const double sixByte = Time(std::string("native.sixbyte/") + id);
        out << "| DEFVAR + EVAL of " << id << " | " << Figure(eval) << " | " << Figure(floor)
            << " | " << Figure(sixByte) << " | " << Ratio(eval, floor) << " | "
            << Ratio(eval, floor + sixByte) << " |\n";
    }
}

// 1e6 turns milliseconds into nanoseconds: 2 ms for 1000 names is 2000 ns per name. A change of
// unit in RegisterFormixDefvarGrowth must be followed here.
double RatioReporter::NanosecondsPerName(int count) const {
    // The growth rows are timed in milliseconds, for the whole table.
    return Time("formix.DEFVAR/names:" + std::to_string(count)) * 1e6 / count;
}

void RatioReporter::PrintDefvarGrowth(std::ostream &out) const {
    out << "\nDEFVAR of new names into one formula\n\n| names | ms in all | ns per name |\n"
           "|---:|---:|---:|\n";
    // Uses the same list as the registration, so a size added there gets its row here too.
    for (const int count : kDefvarNameCounts) {
        out << "| " << count << " | "
            << Figure(Time("formix.DEFVAR/names:" + std::to_string(count))) << " | "
            << Figure(NanosecondsPerName(count)) << " |\n";
    }
}

// Prints each target with its verdict and counts the misses. The count only appears in the text;
// nothing is returned to the caller.
void RatioReporter::PrintTargets(std::ostream &out) const {
    int missed = 0;
    const auto check = [&](const std::string &what, double ratio, double limit) {
        // Strictly below: a ratio equal to the limit misses. A comparison with NaN is false, so a
        // row that was not run is reported as not met.
        const bool met = ratio < limit;
        missed += met ? 0 : 1;
        // The verdict uses the full ratio but the text a rounded one: 0.0999 against 0.1 is met,
        // though both print as 0.10.
        out << (met ? "  met      " : "  NOT MET  ") << what << ": " << Figure(ratio)
            << " (needs below " << Figure(limit) << ")\n";
    };
    out << "\nTargets\n";
    for (const BenchExpression &e : Expressions()) {
        const std::string id = e.id;
        const bool short_ = id != "e7";
        // The short expressions must take less than a tenth of muparser's time; the long e7 must
        // only be faster.
        check("CALC / muparser one shot, " + id,
              Time("formix.CALC/" + id) / Time("muparser.OneShot/" + id), short_ ? 0.1 : 1);
        check("COMPILE / muparser SetExpr+Eval, " + id,
              Time("formix.COMPILE/" + id) / Time("muparser.Compile/" + id), short_ ? 0.1 : 1);
        const double eval = Time("formix.EVAL/" + id);
        // For e2, e5 and e6 EVAL must beat muparser; for e1, e3, e4 and e7 it may take up to just
        // under twice as long.
        check("EVAL / muparser Eval, " + id, eval / Time("muparser.Eval/" + id),
              IsOneOf(id, {"e2", "e5", "e6"}) ? 1 : 2);
        if (IsOneOf(id, {"e3", "e7"})) {
            check("EVAL / long double, " + id, eval / Time("native.longdouble/" + id), 1);
        }
    }
    check("sheet line / muparser", Time("formix.Sheet/mix") / Time("muparser.Sheet/mix"), 1);
    // Unlike check, a ratio equal to the limit passes here; NaN still misses.
    const auto checkAtMost = [&](const std::string &what, double ratio, double limit) {
        const bool met = ratio <= limit;
        missed += met ? 0 : 1;
        out << (met ? "  met      " : "  NOT MET  ") << what << ": " << Figure(ratio)
            << " (needs at most " << Figure(limit) << ")\n";
    };
    const double floor = Time("floor.StoreLoad");
    checkAtMost("DEFVAR + EVAL of X / floor", Time("formix.EVAL/X") / floor, 1.5);
    for (const char *id : kFixedPartExpressions) {
        // With a floor of 10 ns and six-byte C++ at 5 ns, EVAL may take up to 15 * 1.25 = 18.75
        // ns.
        checkAtMost(std::string("EVAL / (floor + six-byte C++), ") + id,
                    Time(std::string("formix.EVAL/") + id) /
                        (floor + Time(std::string("native.sixbyte/") + id)),
                    1.25);
    }
    checkAtMost("FORMATEREAL / snprintf %.8Lf",
                Time("formix.FORMATEREAL/8") / Time("native.snprintf/8"), 1.0);
    // Takes the last entry as the largest and the first as the smallest, so kDefvarNameCounts must
    // stay in rising order. For example, 2 ms for 1000 names and 300 ms for 100000 are 2000 and
    // 3000 ns per name, a ratio of 1.5, which is met; a cost per name that grew with the table
    // would give about 100.
    const int largest = kDefvarNameCounts[std::size(kDefvarNameCounts) - 1];
    checkAtMost("DEFVAR per name, " + std::to_string(largest) + " names / " +
                    std::to_string(kDefvarNameCounts[0]) + " names (linear growth)",
                NanosecondsPerName(largest) / NanosecondsPerName(kDefvarNameCounts[0]), 2.0);
    out << (missed == 0 ? "Every target is met.\n" : std::to_string(missed) + " missed.\n");
}

void RatioReporter::Finalize() {
    // The base class finishes its own output first, so the tables come after it. hasMedians_ is
    // final by now and tells which kind of time the tables hold.
    ConsoleReporter::Finalize();
    std::ostream &out = GetOutputStream();
    out << "\n" << (hasMedians_ ? "Medians of the repetitions" : "Single runs") << "\n";
    PrintEvaluation(out);
    PrintCompilation(out);
    PrintOthers(out);
    PrintFixedPart(out);
    PrintDefvarGrowth(out);
    PrintTargets(out);
}

} // namespace bench

// The pages on paper: each tab's page exported in PDF and printed, the PDF's text read back with
// pdftotext to check what it holds, in French, on A4 pages, under the school's name.
#include "AnalysisTab.h"
#include "ExerciseJournal.h"
#include "ExercisesTab.h"
#include "PupilsTab.h"
#include "ResultsTab.h"
#include "ScoreFileBytes.h"
#include "SeriesJournal.h"
#include "TeacherWindowFixture.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableView>

#include <sys/resource.h>

#include <csignal>
#include <ostream>

namespace {

// The text of the PDF's pages from first to last (0: to the end), as pdftotext reads it.
QString PdfText(const QString &path, int first = 1, int last = 0) {
    // Page numbers count from 1 and both ends are included, so PdfText(pdf, 2, 2) reads the second
    // page alone. With last at 0 no "-l" is passed and pdftotext reads on to the end.
    QProcess process;
    QStringList arguments{QStringLiteral("-f"), QString::number(first)};
    if (last > 0) {
        arguments << QStringLiteral("-l") << QString::number(last);
    }
    // The "-" sends the text to standard output, where QProcess collects it; without it pdftotext
    // would write a text file beside the PDF.
    arguments << path << QStringLiteral("-");
    process.start(QStringLiteral("pdftotext"), arguments);
    // EXPECT rather than ASSERT, because googletest's fatal assertions work only in functions
    // returning void. After a failure the function still returns whatever was read, and the
    // caller's own checks then fail on that text.
    EXPECT_TRUE(process.waitForFinished(20000));
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    // The font's ligatures come back as single characters.
    return QString::fromUtf8(process.readAllStandardOutput())
        .replace(QChar(0xFB01), QStringLiteral("fi"))
        .replace(QChar(0xFB02), QStringLiteral("fl"));
}

// The number of pages and their size in points, as pdfinfo reads them.
QString PdfInfo(const QString &path) {
    QProcess process;
    process.start(QStringLiteral("pdfinfo"), {path});
    EXPECT_TRUE(process.waitForFinished(20000));
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Selects the branch of ShowPage that prepares the window. A new kind needs a branch there and a
// row in kPageCases.
enum class PageKind { PupilReport, ClassSummary, Analysis, Worksheet };

struct PageCase {
    const char *name;
    PageKind kind;
    // Start of the object names of the page's two buttons: "report" gives reportPdfButton and
    // reportPrintButton.
    const char *buttonPrefix;
    QStringList firstPageHolds;
    QStringList lastPageHolds; // the answers' page of a worksheet; empty: one page
    QStringList firstPageLacks;
    // googletest finds this by argument-dependent lookup and prints the row's name in messages,
    // instead of dumping the bytes of the struct.
    friend void PrintTo(const PageCase &row, std::ostream *os) { *os << row.name; }
};

// The expected texts come from the data WriteClass puts in the folder: 75 is the score recorded
// for marie, "40 s" and « 13 » are the time and the wrong answer in her exercise journal, and 12
// and 1,25 are the answers in partages.dat. Change both together.
const PageCase kPageCases[] = {
    {"PupilReport",
     PageKind::PupilReport,
     "report",
     {"Bilan de Marie Dupont", "Identifiant : marie", "Séries", "partages", "75", "2024-06-01"},
     {},
     {}},
    {"ClassSummary",
     PageKind::ClassSummary,
     "class",
     {"La classe", "2 élèves.", "marie", "Dupont", "paul", "Roux", "Séries"},
     {},
     {}},
    {"Analysis",
     PageKind::Analysis,
     "analysis",
     {"Analyse de partages.dat", "Partages", "40 s", "« 13 »", "Exercices manqués",
      "Marie Dupont : 1"},
     {},
     {}},
    {"WorksheetWithAnswersApart",
     PageKind::Worksheet,
     "worksheet",
     {"Exercices : partages.dat", "Nom :", "1. Partages", "84 images pour 7 élèves.", "2. Monnaie",
      "Léa paie 3,75 € avec 5 €."},
     {"Réponses", "12", "1,25"},
     {"Réponses"}},
};

// Runs each row of kPageCases through the same three steps: WriteClass fills the folder, ShowPage
// brings up the tab, and ExpectPages reads the resulting PDF. Both the export test and the print
// test use them, so the two ways out are held to the same content.
class PrintedPagesTest : public TeacherWindowTest, public testing::WithParamInterface<PageCase> {
  protected:
    // Called before Open, so the window starts on a folder already filled. The ASSERTs here leave
    // only this helper: the test that called it goes on, though it is marked as failed.
    void WriteClass() {
        // The school's name that ExpectPages looks for on the first page of each kind.
        folder_.Write("config/selmanto.ini", "[ZOLTE]\nEcole=École Jules-Ferry, Lyon\n");
        // In each exercise the title comes first, then the answer, then the statement: 84 images
        // for 7 pupils give 12, and 5 € less 3,75 € gives 1,25.
        folder_.Write("partages.dat", "#Partages\r\n12\r\n84 images pour 7 élèves.\r\n"
                                      "#Monnaie\r\n1,25\r\nLéa paie 3,75 € avec 5 €.\r\n");
        folder_.Write("marie.sco",
                      zolte::test::PupilHeaderBytes("Marie", "Dupont", "") +
                          zolte::test::AsString(zolte::test::Record("partages", "zolte", 1, 75)));
        // A pupil with a header and no record, so the class page has a second row and counts "2
        // élèves."
        folder_.Write("paul.sco", zolte::test::PupilHeaderBytes("Paul", "Roux", ""));
        ASSERT_TRUE(zolte::AppendToJournal(
                        folder_.Path(), "marie",
                        {"2024-06-01T14:05:09+02:00", "partages.dat", "zolte", 75, 2, 1, 1, 0, 80})
                        .ok);
        // One exercise found after the wrong answer 13, in 40 seconds. It supplies the figures
        // expected on the analysis page, including "Marie Dupont : 1" under the missed exercises.
        ASSERT_TRUE(zolte::AppendToExerciseJournal(folder_.Path(), "marie",
                                                   {{"2024-06-01T14:05:09+02:00",
                                                     "partages.dat",
                                                     1,
                                                     "Partages",
                                                     {"84 images pour 7 élèves."},
                                                     "12",
                                                     {"13"},
                                                     zolte::ExerciseOutcome::AfterWrongAnswers,
                                                     40,
                                                     {"84/7=12"}}})
                        .ok);
    }

    // The window on the tab of the page, with what the page needs on show.
    void ShowPage(TeacherWindow &window, PageKind kind) {
        switch (kind) {
        case PageKind::PupilReport:
            window.ShowTab(window.Results());
            window.Results().ShowPupil("marie");
            // The journal is read while the event loop runs, so the button must not be clicked
            // before the reading ends. qWaitFor keeps processing events, for 20 seconds at the
            // longest.
            EXPECT_TRUE(
                QTest::qWaitFor([&] { return !window.Results().IsReadingJournal(); }, 20000));
            break;
        case PageKind::ClassSummary:
            window.ShowTab(window.Pupils());
            break;
        case PageKind::Analysis:
            window.ShowTab(window.Analysis());
            // Both conditions are needed: a tab that is not reading but holds no exercises yet
            // would otherwise end the wait with an empty analysis.
            EXPECT_TRUE(QTest::qWaitFor(
                [&] {
                    return !window.Analysis().IsReading() &&
                           !window.Analysis().Analysis().exercises.empty();
                },
                20000));
            break;
        case PageKind::Worksheet:
            window.ShowTab(window.Exercises());
            EXPECT_TRUE(window.Exercises().OpenFile(Path("partages.dat")));
            break;
        }
    }

    void ExpectPages(const QString &pdf, const PageCase &row) {
        const QString info = PdfInfo(pdf);
        // A4: 595 × 842 points.
        EXPECT_TRUE(info.contains(QStringLiteral("595.276 x 841.89 pts (A4)")) ||
                    info.contains(QStringLiteral("(A4)")))
            << info.toStdString();
        // Page 1 is read by itself, so that firstPageLacks can prove the answers are not printed
        // on the sheet given to pupils.
        const QString first = PdfText(pdf, 1, 1);
        EXPECT_TRUE(first.contains(QStringLiteral("École Jules-Ferry, Lyon")))
            << first.toStdString();
        for (const QString &text : row.firstPageHolds) {
            EXPECT_TRUE(first.contains(text)) << text.toStdString() << "\n" << first.toStdString();
        }
        for (const QString &text : row.firstPageLacks) {
            EXPECT_FALSE(first.contains(text)) << text.toStdString();
        }
        // A row without lastPageHolds skips this block, so its number of pages is not checked.
        if (!row.lastPageHolds.isEmpty()) {
            // Keeps what follows "Pages:" up to the end of that line, for example "   2", which
            // trims to 2. If the label is absent the text is empty, toInt gives 0 and the ASSERT
            // below stops the check.
            const QString pages = info.section(QStringLiteral("Pages:"), 1).section('\n', 0, 0);
            const int count = pages.trimmed().toInt();
            ASSERT_GE(count, 2) << info.toStdString();
            const QString last = PdfText(pdf, count, count);
            for (const QString &text : row.lastPageHolds) {
                EXPECT_TRUE(last.contains(text)) << text.toStdString() << "\n"
                                                 << last.toStdString();
            }
            // The statements must not run over onto the answers' page. The text is that of
            // partages.dat, so another worksheet row with other exercises would need its own.
            EXPECT_FALSE(last.contains(QStringLiteral("84 images"))) << last.toStdString();
        }
    }
};

TEST_P(PrintedPagesTest, ExportedPdfHoldsThePage) {
    const PageCase &row = GetParam();
    WriteClass();
    TeacherWindow &window = Open();
    ShowPage(window, row.kind);
    const QString pdf = Path("page.pdf");
    // Set before the click, since the export asks for its destination during it.
    services_.chosenFile = pdf;
    FindControl<QPushButton>(window, (std::string(row.buttonPrefix) + "PdfButton").c_str())
        ->click();
    EXPECT_TRUE(services_.errors.isEmpty()) << services_.errors.join('\n').toStdString();
    // Fatal, because the next line reads element 0.
    ASSERT_EQ(services_.suggestedNames.size(), 1);
    EXPECT_TRUE(services_.suggestedNames[0].endsWith(QStringLiteral(".pdf")));
    ExpectPages(pdf, row);
}

TEST_P(PrintedPagesTest, PrintedPagesHoldThePageToo) {
    const PageCase &row = GetParam();
    WriteClass();
    TeacherWindow &window = Open();
    ShowPage(window, row.kind);
    // Here the printed pages are written to a PDF, so ExpectPages can read them just like an
    // export.
    services_.printedTo = Path("printed.pdf");
    FindControl<QPushButton>(window, (std::string(row.buttonPrefix) + "PrintButton").c_str())
        ->click();
    EXPECT_EQ(services_.prints, 1);
    ExpectPages(services_.printedTo, row);
}

// The row's name becomes the end of the test's name, so it must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Pages, PrintedPagesTest, testing::ValuesIn(kPageCases),
                         [](const auto &paramInfo) { return std::string(paramInfo.param.name); });

// A worksheet of exercises that draw their numbers: each printed with one draw, its answer that
// of the same draw, and the exercise that no draw gives left out. Each export draws anew.
TEST_F(TeacherWindowTest, WorksheetPrintsOneDrawOfEachExercise) {
    // The statement shows n*q images for n pupils and the answer is q, so the two can be compared
    // whatever the draw: with n = 4 and q = 9 the sheet says 36 images for 4 pupils and the answer
    // must be 9. In "Jamais", a is 2 and the condition a > 2 cannot hold, so no draw ever suits
    // it.
    folder_.Write("tirages.dat", "#Partages\n"
                                 ";= n = 3 + ENT(HASARD(7))\n"
                                 ";= q = 6 + ENT(HASARD(10))\n"
                                 "{q}\n"
                                 "Le maître partage {n*q} images entre {n} élèves.\n"
                                 "#Jamais\n"
                                 ";= a = 2\n"
                                 ";? a > 2\n"
                                 "{a}\n"
                                 "Jamais tiré : {a}.\n"
                                 "#Monnaie\n"
                                 "1,25\n"
                                 "Léa paie 3,75 € avec 5 €.\n");
    TeacherWindow &window = Open();
    window.ShowTab(window.Exercises());
    ASSERT_TRUE(window.Exercises().OpenFile(Path("tirages.dat")));
    const QRegularExpression statement(QStringLiteral("partage (\\d+) images entre (\\d+) élèves"));
    // The \s+ also spans line breaks, so the two answers may stand on one line or on two.
    const QRegularExpression answers(QStringLiteral("1\\.\\s*(\\d+)\\s+2\\.\\s*1,25"));
    // Three exports from the same open file, as a single draw could agree with its answer by luck.
    for (const char *exportName : {"first", "second", "third"}) {
        SCOPED_TRACE(exportName);
        const QString pdf = Path(std::string(exportName) + ".pdf");
        services_.chosenFile = pdf;
        FindControl<QPushButton>(window, "worksheetPdfButton")->click();
        ASSERT_TRUE(services_.errors.isEmpty()) << services_.errors.join('\n').toStdString();
        const QString text = PdfText(pdf);
        // Splits the text at the last "Réponses": statements before it, answers after it.
        // lastIndexOf gives -1 when the heading is absent, hence the ASSERT.
        const qsizetype answersAt = text.lastIndexOf(QStringLiteral("Réponses"));
        ASSERT_GE(answersAt, 0) << text.toStdString();
        const QString sheet = text.left(answersAt);
        const QString answerPage = text.mid(answersAt);
        // A brace left in the text would mean an expression printed without being replaced by its
        // value.
        EXPECT_FALSE(text.contains('{')) << text.toStdString();
        EXPECT_FALSE(text.contains(QStringLiteral("Jamais"))) << text.toStdString();
        // Monnaie is third in the file but numbered 2: the exercise left out leaves no gap in the
        // numbering.
        EXPECT_TRUE(sheet.contains(QStringLiteral("2. Monnaie"))) << sheet.toStdString();
        const QRegularExpressionMatch numbers = statement.match(sheet);
        ASSERT_TRUE(numbers.hasMatch()) << sheet.toStdString();
        const int total = numbers.captured(1).toInt();
        const int pupils = numbers.captured(2).toInt();
        // The least n the formula gives. Being fatal, it also keeps the divisions below from
        // dividing by zero.
        ASSERT_GE(pupils, 3);
        EXPECT_EQ(total % pupils, 0);
        const QRegularExpressionMatch answer = answers.match(answerPage);
        ASSERT_TRUE(answer.hasMatch()) << answerPage.toStdString();
        EXPECT_EQ(answer.captured(1).toInt(), total / pupils) << text.toStdString();
    }
}

// A PDF export that cannot be written whole: where it goes and why it fails.
struct FailedExportCase {
    const char *name;
    const char *target;   // in the class folder
    const char *oldBytes; // a file already at the target; nullptr: none
    rlim_t fileSizeLimit; // the largest file the test may write, in bytes; 0: no limit
    const char *reason;   // at the end of the message
    friend void PrintTo(const FailedExportCase &row, std::ostream *os) { *os << row.name; }
};

// The limit of 2048 bytes must stay below the size of the exported page, or the export would
// succeed and the second case would prove nothing.
const FailedExportCase kFailedExportCases[] = {
    {"FolderMissing", "absent/classe.pdf", nullptr, 0, "le dossier n'existe pas"},
    // The disk fills up halfway through: the old PDF must survive whole.
    {"DiskFullOverAnOldPdf", "classe.pdf", "%PDF-1.4 ancienne version de la page", 2048,
     "l'écriture a échoué (disque plein ?)"},
};

// Lets the test write no file larger than a limit while it lives, as a full disk would.
class FileSizeLimit {
  public:
    // With 0 the object does nothing, neither here nor in the destructor, so the test can create
    // it for every row.
    explicit FileSizeLimit(rlim_t bytes) : active_(bytes > 0) {
        if (active_) {
            getrlimit(RLIMIT_FSIZE, &saved_);
            // Writing past the limit raises SIGXFSZ, which by default ends the process. Once
            // ignored, the write fails with an error instead, which the export can report. This
            // must be done before the limit is lowered.
            oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
            // Only the soft limit is lowered. An unprivileged process cannot raise its hard limit
            // again, so lowering that one would make the destructor's restoring impossible.
            const rlimit limit{bytes, saved_.rlim_max};
            EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
        }
    }
    ~FileSizeLimit() {
        if (active_) {
            // The limit goes back before the handler, so at no time is the low limit in force with
            // the default action of SIGXFSZ.
            setrlimit(RLIMIT_FSIZE, &saved_);
            std::signal(SIGXFSZ, oldHandler_);
        }
    }
    // A copy would restore the limit a second time, perhaps while another object still needs it
    // lowered.
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

  private:
    bool active_;
    rlimit saved_{};
    void (*oldHandler_)(int) = SIG_DFL;
};

class FailedExportTest : public TeacherWindowTest,
                         public testing::WithParamInterface<FailedExportCase> {};

TEST_P(FailedExportTest, LeavesTheOldFileAndSaysWhy) {
    const FailedExportCase &row = GetParam();
    folder_.Write("marie.sco", zolte::test::PupilHeaderBytes("Marie", "Dupont", ""));
    if (row.oldBytes != nullptr) {
        folder_.Write(row.target, row.oldBytes);
    }
    TeacherWindow &window = Open();
    window.ShowTab(window.Pupils());
    const QString target = Path(row.target);
    services_.chosenFile = target;
    {
        // The limit holds for the whole process, so this scope covers the click alone; the files
        // of the setup are written before it.
        const FileSizeLimit limit(row.fileSizeLimit);
        FindControl<QPushButton>(window, "classPdfButton")->click();
    }
    EXPECT_EQ(services_.errors, QStringList{QStringLiteral("Impossible d'écrire ") + target +
                                            QStringLiteral(" : ") + QString::fromUtf8(row.reason)});
    if (row.oldBytes != nullptr) {
        // Compared byte for byte: a failed export must not truncate the old file or replace part
        // of it.
        EXPECT_EQ(zolte::test::ReadBytes(target.toStdString()), row.oldBytes);
    } else {
        EXPECT_FALSE(QFileInfo::exists(target));
    }
    // Nothing half-written beside it either.
    const QStringList left = QDir(QFileInfo(target).path()).entryList({QStringLiteral("*.pdf*")});
    // The pattern ends in a star to catch a leftover such as classe.pdf.tmp as well. For the
    // missing folder entryList gives an empty list, as expected there.
    EXPECT_EQ(left,
              row.oldBytes != nullptr ? QStringList{QFileInfo(target).fileName()} : QStringList{});
}

INSTANTIATE_TEST_SUITE_P(Exports, FailedExportTest, testing::ValuesIn(kFailedExportCases),
                         [](const auto &paramInfo) { return std::string(paramInfo.param.name); });

TEST_F(TeacherWindowTest, ReportWithoutAChosenPupilSaysSo) {
    TeacherWindow &window = Open();
    window.ShowTab(window.Results());
    // A valid destination is given, so the missing pupil is the only thing that can stop the
    // export.
    services_.chosenFile = Path("page.pdf");
    FindControl<QPushButton>(window, "reportPdfButton")->click();
    EXPECT_EQ(services_.errors, QStringList{"Choisissez d'abord un élève dans le tableau."});
    EXPECT_FALSE(QFileInfo::exists(Path("page.pdf")));
}

} // namespace

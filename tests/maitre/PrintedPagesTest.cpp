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

#include <QProcess>
#include <QPushButton>
#include <QTableView>

#include <ostream>

namespace {

// The text of the PDF's pages from first to last (0: to the end), as pdftotext reads it.
QString PdfText(const QString &path, int first = 1, int last = 0) {
    QProcess process;
    QStringList arguments{QStringLiteral("-f"), QString::number(first)};
    if (last > 0) {
        arguments << QStringLiteral("-l") << QString::number(last);
    }
    arguments << path << QStringLiteral("-");
    process.start(QStringLiteral("pdftotext"), arguments);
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

enum class PageKind { PupilReport, ClassSummary, Analysis, Worksheet };

struct PageCase {
    const char *name;
    PageKind kind;
    const char *buttonPrefix;
    QStringList firstPageHolds;
    QStringList lastPageHolds; // the answers' page of a worksheet; empty: one page
    QStringList firstPageLacks;
    friend void PrintTo(const PageCase &row, std::ostream *os) { *os << row.name; }
};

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

class PrintedPagesTest : public TeacherWindowTest, public testing::WithParamInterface<PageCase> {
  protected:
    void WriteClass() {
        folder_.Write("config/selmanto.ini", "[ZOLTE]\nEcole=École Jules-Ferry, Lyon\n");
        folder_.Write("partages.dat", "#Partages\r\n12\r\n84 images pour 7 élèves.\r\n"
                                      "#Monnaie\r\n1,25\r\nLéa paie 3,75 € avec 5 €.\r\n");
        folder_.Write("marie.sco",
                      zolte::test::PupilHeaderBytes("Marie", "Dupont", "") +
                          zolte::test::AsString(zolte::test::Record("partages", "zolte", 1, 75)));
        folder_.Write("paul.sco", zolte::test::PupilHeaderBytes("Paul", "Roux", ""));
        ASSERT_TRUE(zolte::AppendToJournal(
                        folder_.Path(), "marie",
                        {"2024-06-01T14:05:09+02:00", "partages.dat", "zolte", 75, 2, 1, 1, 0, 80})
                        .ok);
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
            EXPECT_TRUE(
                QTest::qWaitFor([&] { return !window.Results().IsReadingJournal(); }, 20000));
            break;
        case PageKind::ClassSummary:
            window.ShowTab(window.Pupils());
            break;
        case PageKind::Analysis:
            window.ShowTab(window.Analysis());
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
        const QString first = PdfText(pdf, 1, 1);
        EXPECT_TRUE(first.contains(QStringLiteral("École Jules-Ferry, Lyon")))
            << first.toStdString();
        for (const QString &text : row.firstPageHolds) {
            EXPECT_TRUE(first.contains(text)) << text.toStdString() << "\n" << first.toStdString();
        }
        for (const QString &text : row.firstPageLacks) {
            EXPECT_FALSE(first.contains(text)) << text.toStdString();
        }
        if (!row.lastPageHolds.isEmpty()) {
            const QString pages = info.section(QStringLiteral("Pages:"), 1).section('\n', 0, 0);
            const int count = pages.trimmed().toInt();
            ASSERT_GE(count, 2) << info.toStdString();
            const QString last = PdfText(pdf, count, count);
            for (const QString &text : row.lastPageHolds) {
                EXPECT_TRUE(last.contains(text)) << text.toStdString() << "\n"
                                                 << last.toStdString();
            }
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
    services_.chosenFile = pdf;
    FindControl<QPushButton>(window, (std::string(row.buttonPrefix) + "PdfButton").c_str())
        ->click();
    EXPECT_TRUE(services_.errors.isEmpty()) << services_.errors.join('\n').toStdString();
    ASSERT_EQ(services_.suggestedNames.size(), 1);
    EXPECT_TRUE(services_.suggestedNames[0].endsWith(QStringLiteral(".pdf")));
    ExpectPages(pdf, row);
}

TEST_P(PrintedPagesTest, PrintedPagesHoldThePageToo) {
    const PageCase &row = GetParam();
    WriteClass();
    TeacherWindow &window = Open();
    ShowPage(window, row.kind);
    services_.printedTo = Path("printed.pdf");
    FindControl<QPushButton>(window, (std::string(row.buttonPrefix) + "PrintButton").c_str())
        ->click();
    EXPECT_EQ(services_.prints, 1);
    ExpectPages(services_.printedTo, row);
}

INSTANTIATE_TEST_SUITE_P(Pages, PrintedPagesTest, testing::ValuesIn(kPageCases),
                         [](const auto &paramInfo) { return std::string(paramInfo.param.name); });

TEST_F(TeacherWindowTest, ReportWithoutAChosenPupilSaysSo) {
    TeacherWindow &window = Open();
    window.ShowTab(window.Results());
    services_.chosenFile = Path("page.pdf");
    FindControl<QPushButton>(window, "reportPdfButton")->click();
    EXPECT_EQ(services_.errors, QStringList{"Choisissez d'abord un élève dans le tableau."});
    EXPECT_FALSE(QFileInfo::exists(Path("page.pdf")));
}

} // namespace

// The teacher's window as a whole: its title, folder and tabs, the keyboard's way to every
// tab, names for the screen reader, and the player's zoom.
#include "ExercisesTab.h"
#include "InstallationDataFolder.h"
#include "LockedFile.h"
#include "QtText.h"
#include "ResultsTab.h"
#include "ScoreFile.h"
#include "SeriesJournal.h"
#include "SimulatedScreen.h"
#include "TeacherWindowFixture.h"
#include "WindowLooks.h"
#include "WindowZoom.h"
#include "ZoomKeys.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QChart>
#include <QChartView>
#include <QHeaderView>
#include <QLabel>
#include <QLegend>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

#include <filesystem>

namespace {

TEST_F(TeacherWindowTest, TitleFolderAndTabs) {
    TeacherWindow &window = Open();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("ZOLTE – Espace enseignant"));
    // "essai" is the text that Open hands to the window's constructor; the label shows it in
    // brackets after the folder.
    EXPECT_EQ(FindControl<QLabel>(window, "folderLabel")->text(),
              QStringLiteral("Dossier des élèves : ") + Path("") + QStringLiteral(" (essai)"));
    const QTabWidget &tabs = window.Tabs();
    ASSERT_EQ(tabs.count(), 4);
    // The & marks the letter that Alt goes with: Alt+L here, then R, S and N. The four letters
    // must stay distinct for each key to reach its own tab.
    EXPECT_EQ(tabs.tabText(0), QStringLiteral("É&lèves"));
    EXPECT_EQ(tabs.tabText(1), QStringLiteral("Exe&rcices"));
    EXPECT_EQ(tabs.tabText(2), QStringLiteral("Ré&sultats"));
    EXPECT_EQ(tabs.tabText(3), QStringLiteral("A&nalyse"));
}

TEST_F(TeacherWindowTest, EveryTabByItsKey) {
    TeacherWindow &window = Open();
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // The first tab comes last, so that Alt+L is pressed from the fourth and has to bring about a
    // change to pass.
    for (const auto &[key, index] :
         {std::pair{Qt::Key_R, 1}, {Qt::Key_S, 2}, {Qt::Key_N, 3}, {Qt::Key_L, 0}}) {
        QTest::keyClick(&window, key, Qt::AltModifier);
        EXPECT_EQ(window.Tabs().currentIndex(), index) << index;
    }
}

// Without a settings file, the window says that the data folder is the program's own, why,
// and where the settings file was looked for, in the words of the tools.
TEST_F(TeacherWindowTest, ProgramFolderWithoutSettingsIsExplained) {
    // The fixture already moves XDG_CONFIG_HOME into the temporary folder. Moving the system-wide
    // folders too keeps a settings file installed on the machine from being found.
    environment_.Set("XDG_CONFIG_DIRS", folder_.File("systeme"));
    // The program's path is passed in rather than taken from the running test, so the expected
    // data folder is the "bin/" that holds it.
    const std::optional<InstallationDataFolder> found =
        FindInstallationDataFolder(zolte::ProcessEnvironment, folder_.File("bin/zolte-maitre"));
    ASSERT_TRUE(found.has_value());
    // Built without Open: the label is checked with no window shown and no reading awaited, so the
    // constructor has to fill it.
    window_ =
        std::make_unique<TeacherWindow>(found->path, FromSystemPath(OriginText(*found)), services_);
    // The folders searched are named in order, the user's "config" before "systeme".
    EXPECT_EQ(FindControl<QLabel>(*window_, "folderLabel")->text(),
              QStringLiteral("Dossier des élèves : ") + Path("bin/") +
                  QStringLiteral(" (dossier du programme : aucun fichier selmanto.ini trouvé "
                                 "dans ") +
                  Path("config") + QStringLiteral(", ") + Path("systeme") + QStringLiteral(")"));
}

TEST_F(TeacherWindowTest, EveryControlHasANameOrText) {
    TeacherWindow &window = Open();
    for (QWidget *control : window.findChildren<QWidget *>()) {
        // Widgets that cannot take the focus are skipped, as are those whose names start with
        // "qt_", the prefix Qt gives to its internal parts.
        if (control->focusPolicy() == Qt::NoFocus ||
            control->objectName().startsWith(QLatin1String("qt_"))) {
            continue;
        }
        const auto *button = qobject_cast<QAbstractButton *>(control);
        // A button's own text serves as its name for a screen reader; a field, an editor or a list
        // has no such text and needs an accessible name.
        const bool named = !control->accessibleName().isEmpty() ||
                           (button != nullptr && !button->text().isEmpty());
        // Only line edits, text editors, item views and buttons are held to the rule; any other
        // focusable widget passes unchecked.
        if (qobject_cast<QLineEdit *>(control) || qobject_cast<QPlainTextEdit *>(control) ||
            qobject_cast<QAbstractItemView *>(control) || button != nullptr) {
            EXPECT_TRUE(named) << control->metaObject()->className() << " "
                               << control->objectName().toStdString();
        }
    }
}

// The question on unsaved changes offers Enregistrer, Ne pas enregistrer and Annuler.
struct CloseCase {
    // The answer's effect is described by two results, because closing and saving are separate:
    // "DontSave" closes without writing, while "Cancel" does neither.
    const char *name;
    int choice; // the index of the teacher's answer
    bool closes;
    bool saved;
    friend void PrintTo(const CloseCase &row, std::ostream *os) { *os << row.name; }
};

class UnsavedTextOnClose : public TeacherWindowTest,
                           public testing::WithParamInterface<CloseCase> {};

TEST_P(UnsavedTextOnClose, IsGivenUpOnlyWhenTheTeacherSaysSo) {
    TeacherWindow &window = Open();
    window.show();
    // The keys are sent to the editor itself, so its tab need not be in front. The text makes the
    // new file count as modified, which is what brings up the question.
    QTest::keyClicks(FindControl<QPlainTextEdit>(window, "editor"), QStringLiteral("#Nouveau"));
    // Both answers must be set before close(), because the question and the file dialog are
    // answered from within that call.
    services_.choice = GetParam().choice;
    services_.chosenFile = Path("nouveau.dat");
    window.close();
    // Exactly one question is expected, and the check is fatal because front() needs a list that
    // is not empty.
    ASSERT_EQ(services_.questions.size(), 1);
    EXPECT_EQ(services_.questions.front(),
              QStringLiteral("Le nouveau fichier a des modifications non enregistrées."));
    EXPECT_EQ(services_.offered,
              (QStringList{QStringLiteral("Enregistrer"), QStringLiteral("Ne pas enregistrer"),
                           QStringLiteral("Annuler")}));
    // A refused close leaves the window visible, so visibility tells whether the answer was
    // obeyed.
    EXPECT_EQ(window.isVisible(), !GetParam().closes);
    // nouveau.dat is offered in all three cases, but must be written only when the answer is to
    // save.
    EXPECT_EQ(std::filesystem::exists(folder_.File("nouveau.dat")), GetParam().saved);
}

INSTANTIATE_TEST_SUITE_P(Answers, UnsavedTextOnClose,
                         testing::Values(CloseCase{"Save", 0, true, true},
                                         CloseCase{"DontSave", 1, true, false},
                                         CloseCase{"Cancel", 2, false, false}),
                         [](const auto &row) { return std::string(row.param.name); });

TEST_F(TeacherWindowTest, ZoomKeysAsInThePlayer) {
    TeacherWindow &window = Open();
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // A font is sized in pixels or in points, and Qt returns -1 for the unit not in use; the
    // positive one is taken.
    const int before = FindControl<QLabel>(window, "folderLabel")->font().pixelSize() > 0
                           ? FindControl<QLabel>(window, "folderLabel")->font().pixelSize()
                           : FindControl<QLabel>(window, "folderLabel")->font().pointSize();
    QTest::keyClick(&window, Qt::Key_Plus, Qt::ControlModifier);
    // The expected value comes from the zoom's own steps, so the test holds if the step after 100
    // is changed.
    EXPECT_EQ(window.Zoom().Percent(), WindowZoom::NextStep(100));
    // The new zoom must be remembered as soon as the key is pressed, without waiting for the
    // window to close.
    EXPECT_EQ(WindowZoom::RememberedPercent(QString::fromLatin1(kTeacherZoomKey)),
              window.Zoom().Percent());
    // The pupil's zoom in the player stays as it was.
    EXPECT_EQ(WindowZoom::RememberedPercent(QString::fromLatin1(kPlayerZoomKey)), std::nullopt);
    const QFont zoomed = FindControl<QLabel>(window, "folderLabel")->font();
    // Compared in whichever unit is set, as above; this relies on the zoom keeping the font in the
    // same unit.
    EXPECT_GT(zoomed.pixelSize() > 0 ? zoomed.pixelSize() : zoomed.pointSize(), before);
    // Ctrl+0 goes straight to 100, however many steps were climbed.
    QTest::keyClick(&window, Qt::Key_0, Qt::ControlModifier);
    EXPECT_EQ(window.Zoom().Percent(), 100);
}

// The teacher's window with pupils, one of whom has a journal, its tables filled and their
// first rows chosen, so that the chart shows a pupil's series.
class TeacherZoomTest : public TeacherWindowTest {
  protected:
    void SetUp() override {
        WritePupil("elodie", "\x06\xC9lodie", "\x0BLefran\xE7ois");
        WritePupil("marie", "\x05Marie",
                   "\x06"
                   "Dupont");
        const zolte::ScoreFiles scoreFiles(folder_.Path(), "zolte");
        // Two series on two days give elodie's chart a line between two points. She comes before
        // marie in the table, so choosing the first row brings up her chart.
        for (const int day : {3, 4}) {
            ASSERT_TRUE(scoreFiles.RecordSeriesScore("elodie", "exocalc.dat", 70).ok);
            ASSERT_TRUE(
                zolte::AppendToJournal(folder_.Path(), "elodie",
                                       {"2024-06-0" + std::to_string(day) + "T09:15:00+02:00",
                                        "exocalc.dat", "zolte", 70, 10, 5, 2, 0, 300})
                    .ok);
        }
        // A problem file in the data folder, for the exercises' tab. The î is the single byte EE;
        // the t after it is not a hexadecimal digit, so the escape ends there.
        folder_.Write("exocalc.dat", "#Partages\n12\nLa ma\xEEtresse partage 84 images.\n");
    }

    void WritePupil(const std::string &id, const std::string &name1, const std::string &name2) {
        // The same 53-byte header as in the results' tests, with the names at bytes 0 and 21; a
        // name is its length byte followed by its letters.
        std::string header(53, '\0');
        header.replace(0, name1.size(), name1);
        header.replace(21, name2.size(), name2);
        folder_.Write(id + ".sco", header);
    }

    // Must be called before the window is built. The file lies under the "config" folder that
    // XDG_CONFIG_HOME points to, and the write replaces all that it held.
    void RememberZoom(int percent) {
        folder_.Write("config/zolte/zolte.conf",
                      "[maitre]\nzoom=" + std::to_string(percent) + "\n");
    }

    // Shown, with every table filled and its first row chosen, every tab laid out once.
    TeacherWindow &OpenFilled() {
        TeacherWindow &window = Open();
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        // Waits at most 50 times 100 ms, that is 5 s, until some table shows both pupils; the
        // check after the loop reports a wait that ran out.
        for (int wait = 0; wait < 50 && FilledRows(window) < 2; ++wait) {
            QTest::qWait(100);
        }
        EXPECT_GE(FilledRows(window), 2);
        // Goes from the last tab down to 0, so the window is left with its first tab in front,
        // whatever the number of tabs.
        for (int tab = window.Tabs().count() - 1; tab >= 0; --tab) {
            window.Tabs().setCurrentIndex(tab);
            for (QAbstractItemView *view :
                 window.Tabs().widget(tab)->findChildren<QAbstractItemView *>()) {
                // A view may have no model or no rows yet, and then there is no first row to
                // choose.
                if (view->model() != nullptr && view->model()->rowCount() > 0) {
                    view->setCurrentIndex(view->model()->index(0, 0));
                }
            }
            // Lets the tab just shown be laid out, and its choice take effect, before the next one
            // hides it.
            QApplication::processEvents();
        }
        return window;
    }

    static int FilledRows(const TeacherWindow &window) {
        int rows = 0;
        for (const QTableView *view : window.findChildren<QTableView *>()) {
            // The largest row count of any one table, not the sum: two tables of one row each
            // still give 1. A view without a model counts as 0.
            rows = std::max(rows, view->model() ? view->model()->rowCount() : 0);
        }
        return rows;
    }

    // What the window's parts look like, the fonts of its charts too.
    static zolte::test::WindowLooks LooksWithCharts(const TeacherWindow &window) {
        zolte::test::WindowLooks looks = zolte::test::LooksOf(window);
        // A chart's title, legend and axes are drawn as graphics items, not as widgets, so their
        // fonts are gathered separately here.
        for (const QChartView *view : window.findChildren<QChartView *>()) {
            QStringList fonts{view->chart()->titleFont().toString(),
                              view->chart()->legend()->font().toString()};
            for (const QAbstractAxis *axis : view->chart()->axes()) {
                fonts << axis->labelsFont().toString() << axis->titleFont().toString();
            }
            // The view's name is the key, and a second entry under the same key would replace the
            // first, so chart views need distinct names.
            looks.insert(QStringLiteral("chart ") + view->objectName(),
                         fonts.join(QLatin1Char('|')));
        }
        return looks;
    }
};

void ExpectOnTheScreen(const QWidget &window) {
    // The available area leaves out the desktop's panels, and the frame counts the title bar and
    // borders, so this is stricter than checking the window's contents against the full screen.
    const QRect area = window.screen()->availableGeometry();
    const QRect frame = window.frameGeometry();
    EXPECT_TRUE(area.contains(frame))
        << frame.x() << "," << frame.y() << " " << frame.width() << "x" << frame.height();
}

// Every row as high as its text, every header in the font of its view.
void ExpectRowsAndHeadersFollowTheFont(const QWidget &window) {
    for (const QTableView *view : window.findChildren<QTableView *>()) {
        SCOPED_TRACE(view->objectName().toStdString());
        const QFontMetrics metrics(view->font());
        // The default height is checked even for an empty table, because rows added later will
        // take it; the height of a real row is checked only if there is one.
        EXPECT_GE(view->verticalHeader()->defaultSectionSize(), metrics.height());
        if (view->model() != nullptr && view->model()->rowCount() > 0) {
            EXPECT_GE(view->rowHeight(0), metrics.height());
        }
        // Compared as standard strings so that a failure prints both fonts in readable form.
        EXPECT_EQ(view->horizontalHeader()->font().toString().toStdString(),
                  view->font().toString().toStdString());
    }
}

struct TeacherScreenCase {
    const char *name;
    QSize screen;
    friend void PrintTo(const TeacherScreenCase &row, std::ostream *os) { *os << row.name; }
};

class TeacherScreenZoomTest : public TeacherZoomTest,
                              public testing::WithParamInterface<TeacherScreenCase> {};

// Climbs eight steps, comes down two and resets, then climbs eight again and resets from there.
// After each reset the frame, the widgets and the chart fonts must match those recorded at the
// start.
TEST_P(TeacherScreenZoomTest, EveryStepStaysOnTheScreenAndCtrlZeroGivesTheFirstLayoutBack) {
    // When this returns false, the rest of the test is not run here.
    if (!zolte::test::OnSimulatedScreen(GetParam().screen)) {
        return;
    }
    RememberZoom(100);
    TeacherWindow &window = OpenFilled();
    QApplication::processEvents();
    // The reference for both resets, taken after the tables are filled and all tabs laid out, so
    // that later differences come from the zoom alone.
    const zolte::test::WindowLooks first = LooksWithCharts(window);
    const QRect firstFrame = window.frameGeometry();
    ExpectOnTheScreen(window);
    int previous = window.Zoom().Percent();
    for (int press = 0; press < 8; ++press) {
        QTest::keyClick(&window, Qt::Key_Plus, Qt::ControlModifier);
        QApplication::processEvents();
        SCOPED_TRACE(window.Zoom().Percent());
        // Equal is allowed, because at the top step a further press cannot raise the zoom.
        EXPECT_GE(window.Zoom().Percent(), previous);
        ExpectOnTheScreen(window);
        // Checked at each step, not just at the end, so a row height that lags behind its font is
        // caught at the zoom where it happens.
        ExpectRowsAndHeadersFollowTheFont(window);
        previous = window.Zoom().Percent();
    }
    // The loop would pass even if the keys did nothing; this makes sure that the zoom did grow.
    EXPECT_GT(window.Zoom().Percent(), 100);
    QTest::keyClick(&window, Qt::Key_Minus, Qt::ControlModifier);
    QTest::keyClick(&window, Qt::Key_Minus, Qt::ControlModifier);
    ExpectOnTheScreen(window);
    // On a French keyboard the key of the 0 gives à without Shift, so Ctrl with that key has to
    // reset the zoom like Ctrl+0.
    QTest::keyClick(&window, Qt::Key_Agrave, Qt::ControlModifier);
    QApplication::processEvents();
    EXPECT_EQ(window.Zoom().Percent(), 100);
    EXPECT_EQ(window.frameGeometry(), firstFrame);
    // An empty text means no difference; otherwise the failure message lists what differs.
    EXPECT_EQ(zolte::test::DifferencesBetween(first, LooksWithCharts(window)).toStdString(), "");
    // Straight back from the top step, whose size the screen bounded.
    for (int press = 0; press < 8; ++press) {
        QTest::keyClick(&window, Qt::Key_Plus, Qt::ControlModifier);
        QApplication::processEvents();
    }
    // The plain 0 key this time, with no step down first.
    QTest::keyClick(&window, Qt::Key_0, Qt::ControlModifier);
    QApplication::processEvents();
    EXPECT_EQ(window.Zoom().Percent(), 100);
    EXPECT_EQ(window.frameGeometry(), firstFrame);
    EXPECT_EQ(zolte::test::DifferencesBetween(first, LooksWithCharts(window)).toStdString(), "");
}

// The smallest screen leaves the least room for the window to grow, the largest the most; each
// runs the whole climb.
INSTANTIATE_TEST_SUITE_P(Screens, TeacherScreenZoomTest,
                         testing::Values(TeacherScreenCase{"Laptop1366x768", QSize(1366, 768)},
                                         TeacherScreenCase{"FullHd1920x1080", QSize(1920, 1080)},
                                         TeacherScreenCase{"Uhd3840x2160", QSize(3840, 2160)}),
                         [](const auto &row) { return std::string(row.param.name); });

// A font's size, in pixels or points.
double FontSize(const QString &font) {
    // The text is one made by QFont::toString, so fromString gives the font back. pointSizeF keeps
    // a fraction of a point, which pointSize would round away.
    QFont parsed;
    parsed.fromString(font);
    return parsed.pixelSize() > 0 ? parsed.pixelSize() : parsed.pointSizeF();
}

// Opens the window twice on the same data, at a remembered 100 and then 200, and compares the two
// part by part: fonts, fixed sizes and row heights must all have doubled.
TEST_F(TeacherZoomTest, RememberedZoomReachesEveryPart) {
    if (!zolte::test::OnSimulatedScreen(QSize(3840, 2160))) {
        return;
    }
    RememberZoom(100);
    QMap<QString, QString> plainFonts;
    QMap<QString, QSize> plainFixed;
    QMap<QString, int> plainSections;
    // Fills three maps keyed by object name, so that the parts of two separate windows can be
    // matched with each other.
    const auto collect = [](const TeacherWindow &window, QMap<QString, QString> &fonts,
                            QMap<QString, QSize> &fixed, QMap<QString, int> &sections) {
        for (const QWidget *part : window.findChildren<QWidget *>()) {
            const QString name = part->objectName();
            // A part without a name could not be found again in the other window, and Qt's
            // internal ones are left out.
            if (name.isEmpty() || name.startsWith(QLatin1String("qt_"))) {
                continue;
            }
            fonts.insert(name, part->font().toString());
            // A minimum equal to the maximum means a fixed size, which does not follow the font by
            // itself and has to be scaled.
            if (part->minimumSize() == part->maximumSize()) {
                fixed.insert(name, part->minimumSize());
            }
            if (const auto *view = qobject_cast<const QTableView *>(part)) {
                sections.insert(name + QStringLiteral(" rows"),
                                view->verticalHeader()->defaultSectionSize());
                fonts.insert(name + QStringLiteral(" header"),
                             view->horizontalHeader()->font().toString());
            }
        }
        for (const QChartView *view : window.findChildren<QChartView *>()) {
            fonts.insert(view->objectName() + QStringLiteral(" title"),
                         view->chart()->titleFont().toString());
            for (const QAbstractAxis *axis : view->chart()->axes()) {
                // An axis is told apart by its title, so the titles must be the same in both
                // windows for the keys to match.
                fonts.insert(view->objectName() + QStringLiteral(" axis ") + axis->titleText(),
                             axis->labelsFont().toString());
            }
        }
    };
    collect(OpenFilled(), plainFonts, plainFixed, plainSections);
    // The first window is destroyed before the settings are rewritten, so that the second starts
    // from the remembered 200 with no other window left open.
    window_.reset();
    RememberZoom(200);
    QMap<QString, QString> fonts;
    QMap<QString, QSize> fixed;
    QMap<QString, int> sections;
    TeacherWindow &window = OpenFilled();
    // If the zoom had been held below 200, each comparison with a factor of 2 would be wrong, so
    // the test stops here.
    ASSERT_EQ(window.Zoom().Percent(), 200);
    collect(window, fonts, fixed, sections);
    // The same keys on both sides are needed first: looking up a missing name in a QMap would
    // quietly give an empty font.
    ASSERT_EQ(fonts.keys(), plainFonts.keys());
    for (const QString &name : plainFonts.keys()) {
        SCOPED_TRACE(name.toStdString());
        // The margin allows for rounding to a whole size: 12.75 doubled is 25.5, which may be set
        // as 26, half a unit away.
        EXPECT_NEAR(FontSize(fonts[name]), 2 * FontSize(plainFonts[name]), 0.51);
    }
    ASSERT_EQ(fixed.keys(), plainFixed.keys());
    for (const QString &name : plainFixed.keys()) {
        SCOPED_TRACE(name.toStdString());
        // Goes through the window's own scaling function, so both sides round in the same way.
        EXPECT_EQ(fixed[name], WindowZoom::Scaled(plainFixed[name], 200));
    }
    for (const QString &name : plainSections.keys()) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_EQ(sections[name], 2 * plainSections[name]);
    }
    ExpectRowsAndHeadersFollowTheFont(window);
}

struct LaterTabCase {
    const char *name;
    int percent;
    friend void PrintTo(const LaterTabCase &row, std::ostream *os) { *os << row.name; }
};

class LaterTabZoomTest : public TeacherZoomTest, public testing::WithParamInterface<LaterTabCase> {
  protected:
    // Each tab shown in turn, so that every part has its place.
    static void VisitTabs(TeacherWindow &window) {
        // Ends on the first tab, so that two windows visited this way are compared in the same
        // state.
        for (int tab = window.Tabs().count() - 1; tab >= 0; --tab) {
            window.Tabs().setCurrentIndex(tab);
            QApplication::processEvents();
        }
    }

    // The looks of the tabs that the window makes after its first paint.
    static zolte::test::WindowLooks LaterTabsLooks(const TeacherWindow &window) {
        zolte::test::WindowLooks looks;
        // The casts give the two tabs one common type, which the braced list needs.
        for (const QWidget *tab : {static_cast<const QWidget *>(&window.Exercises()),
                                   static_cast<const QWidget *>(&window.Results())}) {
            const zolte::test::WindowLooks tabLooks = zolte::test::LooksOf(*tab);
            for (auto look = tabLooks.begin(); look != tabLooks.end(); ++look) {
                // The tab's name goes in front, so that parts with the same name in the two tabs
                // do not replace each other.
                looks.insert(tab->objectName() + QLatin1Char('/') + look.key(), look.value());
            }
            // A hidden header's sections too: a table's rows take its default section.
            for (const QHeaderView *header : tab->findChildren<QHeaderView *>()) {
                // A header is named after the table it belongs to, and its orientation keeps the
                // table's two headers apart.
                looks.insert(tab->objectName() + QLatin1Char('/') + header->parent()->objectName() +
                                 QStringLiteral(" header %1").arg(header->orientation()),
                             QString::number(header->defaultSectionSize()));
            }
        }
        return looks;
    }
};

// The tabs behind the first are made after the window's first paint: at a remembered zoom
// they look as they do when made at 100 % and zoomed, and Ctrl+0 gives their plain look back.
TEST_P(LaterTabZoomTest, MadeAfterTheFirstPaintTheyFollowTheRememberedZoom) {
    if (!zolte::test::OnSimulatedScreen(QSize(3840, 2160))) {
        return;
    }
    const LaterTabCase &row = GetParam();
    RememberZoom(100);
    TeacherWindow &plain = OpenFilled();
    const zolte::test::WindowLooks plainLooks = LaterTabsLooks(plain);
    // Set in one go, without climbing the steps by key. The check that follows makes sure the zoom
    // was taken in full, since the looks recorded next are the reference.
    plain.Zoom().Apply(row.percent);
    ASSERT_EQ(plain.Zoom().Percent(), row.percent);
    VisitTabs(plain);
    const zolte::test::WindowLooks zoomedLooks = LaterTabsLooks(plain);
    window_.reset();

    RememberZoom(row.percent);
    // Open is not used, because the tabs must be looked for between the window's construction and
    // its first showing.
    window_ = std::make_unique<TeacherWindow>(folder_.Path(), QStringLiteral("essai"), services_);
    TeacherWindow &window = *window_;
    // If the tabs were there already, the rest would not test tabs made later. The search goes
    // through the window's children and not through its accessors.
    EXPECT_EQ(window.findChild<ExercisesTab *>(), nullptr);
    EXPECT_EQ(window.findChild<QChartView *>(), nullptr);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // The pointer found serves as the condition: null while the tab has not been made.
    EXPECT_TRUE(QTest::qWaitFor([&window] { return window.findChild<ExercisesTab *>(); }, 5000));
    EXPECT_TRUE(QTest::qWaitFor(
        [&window] { return window.Reader().HasRead() && !window.Reader().IsReading(); }, 20000));
    // The reading being over is not enough; the tables must hold both pupils too, as they did when
    // the reference was taken.
    EXPECT_TRUE(QTest::qWaitFor([&window] { return FilledRows(window) >= 2; }, 5000));
    ASSERT_EQ(window.Zoom().Percent(), row.percent);
    VisitTabs(window);
    EXPECT_EQ(zolte::test::DifferencesBetween(zoomedLooks, LaterTabsLooks(window)).toStdString(),
              "");

    QTest::keyClick(&window, Qt::Key_Agrave, Qt::ControlModifier);
    ASSERT_EQ(window.Zoom().Percent(), 100);
    VisitTabs(window);
    // Compared with the window opened at 100, so tabs first made at 150 or 250 must come down to
    // the very same sizes, without leftover rounding.
    EXPECT_EQ(zolte::test::DifferencesBetween(plainLooks, LaterTabsLooks(window)).toStdString(),
              "");
}

INSTANTIATE_TEST_SUITE_P(Steps, LaterTabZoomTest,
                         testing::Values(LaterTabCase{"Percent150", 150},
                                         LaterTabCase{"Percent250", 250}),
                         [](const auto &row) { return std::string(row.param.name); });

// A pupil's file held locked by another program, as on a busy share: the folder is read off
// the window's thread, which goes on answering with the reading shown, and the pupil comes
// once the lock goes.
TEST_F(TeacherWindowTest, LockedFileNeverStopsTheWindow) {
    TeacherWindow &window = Open();
    // 6 bytes of name and 47 zeros make the 53-byte header; the second name is left empty.
    folder_.Write("marie.sco", std::string("\x05Marie", 6) + std::string(47, '\0'));
    // Kept in a unique_ptr so that the test chooses when the lock is released.
    auto held = std::make_unique<zolte::LockedFile>(
        folder_.Path(), "marie.sco", zolte::FileAccess::ReadWrite, zolte::FileLock::Exclusive);
    ASSERT_TRUE(held->IsOpen());
    window.Reader().Read();
    // Read without running the event loop, so the label must be set by the time Read returns.
    EXPECT_EQ(FindControl<QLabel>(window, "readingLabel")->text(),
              QStringLiteral("lecture du dossier..."));
    // The window answers the teacher while the reading waits for the lock.
    QTest::qWait(300);
    // Shows that the lock really holds the reading up; without this, the key presses below would
    // prove nothing.
    EXPECT_TRUE(window.Reader().IsReading());
    // Two different tabs are asked for, so the window must handle each key while the reading is
    // still blocked.
    QTest::keyClick(&window, Qt::Key_S, Qt::AltModifier);
    EXPECT_EQ(window.Tabs().currentIndex(), 2);
    QTest::keyClick(&window, Qt::Key_R, Qt::AltModifier);
    EXPECT_EQ(window.Tabs().currentIndex(), 1);

    // Releases the lock; the same reading must then finish, as no second one is asked for.
    held.reset();
    WaitForFolder(window);
    EXPECT_TRUE(FindControl<QLabel>(window, "readingLabel")->text().isEmpty());
    const QAbstractItemModel &pupils = *FindControl<QTableView>(window, "pupilsTable")->model();
    // Fatal, because the next line reads row 0.
    ASSERT_EQ(pupils.rowCount(), 1);
    EXPECT_EQ(pupils.index(0, 1).data().toString(), QStringLiteral("Marie"));
}

// The folder's entries changing, a pupil added by another program, make one reading.
TEST_F(TeacherWindowTest, NewPupilFileIsShownWithoutAsking) {
    TeacherWindow &window = Open();
    // The model is held by reference across the reading, so the window has to refill the same
    // model and not replace it.
    const QAbstractItemModel &pupils = *FindControl<QTableView>(window, "pupilsTable")->model();
    ASSERT_EQ(pupils.rowCount(), 0);
    // 4 bytes of name and 49 zeros, 53 in all.
    folder_.Write("luc.sco", std::string("\x03Luc", 4) + std::string(49, '\0'));
    // Read is not called: the window has to notice the new file by itself, within 10 s.
    EXPECT_TRUE(QTest::qWaitFor([&pupils] { return pupils.rowCount() == 1; }, 10000));
}

} // namespace

// Long themes and long pupil names: cut at their end, never under the next control, whole in
// their tool tip and for a screen reader, at every step of the zoom.
#include "WindowFixture.h"

#include "ElidedLabel.h"
#include "SimulatedScreen.h"
#include "StatementArea.h"
#include "WindowFonts.h"
#include "WindowZoom.h"
#include "Windows1252Text.h"

#include <QAccessible>
#include <QApplication>
#include <QFontMetricsF>
#include <QTest>

namespace {

// Checks that labels too long for their place are cut cleanly and lose nothing. The first suite
// writes a row's theme and pupil name to disk, starts the window, then goes through
// WindowZoom::kSteps and compares both labels' geometry, shown text, tool tip and accessible name
// with the row. The second suite needs no window: it compares the width given by
// zolte::TextWidthAt100 with Qt's own metrics for the same label. Test texts stay Windows-1252
// bytes until FromWindows1252 turns them into a QString for the Qt side.
struct LongTextCase {
    const char *name;
    std::string theme;     // Windows-1252
    std::string pupilName; // Windows-1252, the two names in one
    bool themeCut;
    bool nameCut;
};

// GoogleTest finds PrintTo by argument-dependent lookup, so it has to stay in the namespace of its
// type; otherwise a failing row is printed as raw bytes.
void PrintTo(const LongTextCase &row, std::ostream *out) {
    *out << row.name;
}

class LongTextTest : public WindowTest, public testing::WithParamInterface<LongTextCase> {};

// text() must give the whole string even when the label is cut. The tool tip exists only for a cut
// label: one that fits must have an empty tip.
void ExpectWholeForTheReader(const ElidedLabel &label, const QString &whole, bool cut) {
    EXPECT_EQ(label.text(), whole);
    EXPECT_EQ(label.IsCut(), cut);
    EXPECT_EQ(label.toolTip(), cut ? whole : QString());
    if (cut) {
        // Cut at its end: its beginning stays.
        EXPECT_TRUE(label.ShownText().endsWith(QChar(0x2026))) << label.ShownText().toStdString();
        // chopped(1) removes the ellipsis, a single UTF-16 unit. The rest must be a prefix of the
        // whole text, so "Thème : Les fra…" passes and an ellipsis in the middle fails.
        EXPECT_TRUE(whole.startsWith(label.ShownText().chopped(1)))
            << label.ShownText().toStdString();
    }
}

TEST_P(LongTextTest, CutAtTheirEndAndWholeInTheirToolTip) {
    if (!zolte::test::OnSimulatedScreen(QSize(3840, 2160))) {
        return;
    }
    const LongTextCase &row = GetParam();
    WriteProblemFile("work/exocalc.dat", {{row.theme, "12", "Combien de billes ?"}});
    // The first blank separates the two names: "Marie-Christine-Anne de La Rochefoucauld" gives
    // "Marie-Christine-Anne" and "de La Rochefoucauld". Each row needs a blank, since with npos
    // both substr calls would return the full name.
    const size_t blank = row.pupilName.find(' ');
    WritePupil("prog", "eleve", row.pupilName.substr(0, blank), row.pupilName.substr(blank + 1));
    MainWindow &form = Start({"eleve"});
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    const auto *theme = static_cast<ElidedLabel *>(ThemeLabel(form));
    const auto *pupil = static_cast<ElidedLabel *>(PupilLabel(form));
    const QString wholeTheme = QStringLiteral("Thème : ") + FromWindows1252(row.theme);
    const QString wholeName = FromWindows1252(row.pupilName);
    for (const int step : WindowZoom::kSteps) {
        SCOPED_TRACE(step);
        WindowZoom::Of(&form)->Apply(step);
        // Lets the layout changes posted by the zoom take effect before any geometry is read.
        QApplication::processEvents();
        ASSERT_EQ(WindowZoom::Of(&form)->Percent(), step);
        // Nothing runs under the position label.
        EXPECT_LT(theme->geometry().right(), PositionLabel(form)->geometry().left());
        // QRect::right() is the last column inside the rectangle. The pupil label may therefore
        // reach the tool bar's last column, while the theme above has to end before the first
        // column of the position label.
        EXPECT_LE(pupil->geometry().right(), ToolBar(form)->contentsRect().right());
        ExpectWholeForTheReader(*theme, wholeTheme, row.themeCut);
        ExpectWholeForTheReader(*pupil, wholeName, row.nameCut);
        // The const_cast is there because queryAccessibleInterface takes a non-const QObject.
        EXPECT_EQ(QAccessible::queryAccessibleInterface(const_cast<ElidedLabel *>(theme))
                      ->text(QAccessible::Name),
                  wholeTheme);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, LongTextTest,
    testing::Values(LongTextCase{"Short", "Partages",
                                 "L\xE9"
                                 "a Moreau",
                                 false, false},
                    LongTextCase{"LongTheme", "Les fractions de la pizza du dimanche",
                                 "L\xE9"
                                 "a Moreau",
                                 true, false},
                    LongTextCase{"LongName", "Partages", "Marie-Christine-Anne de La Rochefoucauld",
                                 false, true}),
    [](const testing::TestParamInfo<LongTextCase> &paramInfo) { return paramInfo.param.name; });

struct ThemeWidthCase {
    const char *name;
    std::string theme; // Windows-1252
};

void PrintTo(const ThemeWidthCase &row, std::ostream *out) {
    *out << row.name;
}

class ThemeWidthTest : public testing::TestWithParam<ThemeWidthCase> {};

// The teacher's tools measure a theme as the window's face does, so that both agree on what shows
// whole.
TEST_P(ThemeWidthTest, ToolsMeasureAsTheWindowsFace) {
    const QFont face = SansSerifFont(13);
    // QFontInfo reports the font really matched, not the one asked for. With another face in its
    // place the widths below would not be comparable.
    ASSERT_EQ(QFontInfo(face).family(), QStringLiteral("DejaVu Sans"));
    // The escape \xE8 ends before "m", which is no hexadecimal digit. The names above break the
    // literal after \xE9 because the "a" that follows would be read as part of the escape.
    const std::string label = "Th\xE8me : " + GetParam().theme;
    EXPECT_NEAR(zolte::TextWidthAt100(label),
                QFontMetricsF(face).horizontalAdvance(FromWindows1252(label)), 1.5);
}

// In "Signs", byte 0x80 is the euro sign in Windows-1252 but a control character in Latin-1, so
// this row tells the two encodings apart.
INSTANTIATE_TEST_SUITE_P(
    Themes, ThemeWidthTest,
    testing::Values(ThemeWidthCase{"Partages", "Partages"},
                    ThemeWidthCase{"Accents", "P\xE9rim\xE8tre et \xE2ge du ma\xEEtre"},
                    ThemeWidthCase{"Long", "Les fractions de la pizza du dimanche"},
                    ThemeWidthCase{"Wide", "WWW MMM"}, ThemeWidthCase{"Narrow", "iiil;:,."},
                    ThemeWidthCase{"Signs", "Prix en \x80 et 50 %"}),
    [](const testing::TestParamInfo<ThemeWidthCase> &paramInfo) { return paramInfo.param.name; });

} // namespace

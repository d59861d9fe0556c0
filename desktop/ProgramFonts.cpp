#include "ProgramFonts.h"

#include "WindowZoom.h"

#include <QApplication>

#include <optional>
#include <utility>
#include <vector>

namespace {

// The kinds of widgets to which a desktop's theme may give fonts of their own.
constexpr const char *kThemedClasses[] = {
    "QMenu",       "QMenuBar",    "QMenuItem",      "QMessageBox",           "QLabel",
    "QTipLabel",   "QStatusBar",  "QTitleBar",      "QMdiSubWindowTitleBar", "QDockWidgetTitle",
    "QPushButton", "QCheckBox",   "QRadioButton",   "QToolButton",           "QAbstractItemView",
    "QListView",   "QHeaderView", "QComboMenuItem", "QComboLineEdit",        "QSmallFont",
    "QMiniFont"};

struct RecordedFonts {
    QFont base;
    std::vector<std::pair<const char *, QFont>> themed;
};

std::optional<RecordedFonts> &Recorded() {
    static std::optional<RecordedFonts> recorded;
    return recorded;
}

RecordedFonts Record() {
    RecordedFonts fonts;
    fonts.base = QApplication::font();
    for (const char *kind : kThemedClasses) {
        const QFont font = QApplication::font(kind);
        // Tool tips are always kept: QToolTip::setFont gives them a font of their own.
        if (font != fonts.base || qstrcmp(kind, "QTipLabel") == 0) {
            fonts.themed.emplace_back(kind, font);
        }
    }
    return fonts;
}

void SetFonts(const RecordedFonts &fonts, int percent) {
    // The default font first: setting it drops the fonts of the kinds of widgets.
    QApplication::setFont(WindowZoom::ScaledFont(fonts.base, percent));
    for (const auto &[kind, font] : fonts.themed) {
        QApplication::setFont(WindowZoom::ScaledFont(font, percent), kind);
    }
}

} // namespace

namespace ProgramFonts {

QFont BaseFont() {
    return Recorded() ? Recorded()->base : QApplication::font();
}

void Scale(int percent) {
    if (!Recorded()) {
        Recorded() = Record();
    }
    SetFonts(*Recorded(), percent);
}

void Restore() {
    if (Recorded()) {
        SetFonts(*Recorded(), WindowZoom::kSteps.front());
        Recorded().reset();
    }
}

} // namespace ProgramFonts

// F1 in the teacher's window: the help opens, from any tab, and holds what a teacher looks for.
#include "TeacherHelp.h"
#include "TeacherWindowFixture.h"

#include <QLineEdit>
#include <QTabWidget>

#include <ostream>

namespace {

struct HelpCase {
    const char *name;
    int tab;
    QStringList holds;
    friend void PrintTo(const HelpCase &row, std::ostream *os) { *os << row.name; }
};

// The four cases start from tabs 0 to 3, so F1 is also tried once from each tab. The help's whole
// text is searched, whatever the tab.
const HelpCase kHelpCases[] = {
    {"TheTabs", 0, {"Élèves (Alt+L)", "Exercices (Alt+R)", "Résultats (Alt+S)", "Analyse (Alt+N)"}},
    {"TheProblemFileFormat",
     1,
     {"une ligne qui commence par #", "la réponse attendue",
      "; Exercices de calcul pour le cycle 3", "#Monnaie"}},
    {"TheImportsColumns",
     2,
     {"« Nom;Prénom »", "« Identifiant;Nom;Prénom »", "l'initiale du prénom suivie du nom",
      "lmartin2"}},
    {"WhatTheJournalsHold",
     3,
     {"ID.jnl", "ID.exo", "chaque réponse fausse dans l'ordre", "feuille de calcul",
      "Ecole=École Jules-Ferry"}},
};

class TeacherHelpTest : public TeacherWindowTest, public testing::WithParamInterface<HelpCase> {};

TEST_P(TeacherHelpTest, F1OpensTheHelp) {
    const HelpCase &row = GetParam();
    TeacherWindow &window = Open();
    window.Tabs().setCurrentIndex(row.tab);
    window.activateWindow();
    // The key goes to the widget holding the tab's focus, as a real key press would, so a field or
    // editor must let F1 through. focusWidget is null when nothing in the tab has had the focus
    // yet, and the window then gets the key.
    QWidget *focus = window.Tabs().currentWidget()->focusWidget();
    QTest::keyClick(focus != nullptr ? focus : &window, Qt::Key_F1);
    // Fatal, because the lines below dereference the help's window.
    ASSERT_NE(window.Help(), nullptr);
    EXPECT_TRUE(window.Help()->isVisible());
    const QString text = window.Help()->Text();
    for (const QString &piece : row.holds) {
        EXPECT_TRUE(text.contains(piece)) << piece.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Topics, TeacherHelpTest, testing::ValuesIn(kHelpCases),
                         [](const auto &paramInfo) { return std::string(paramInfo.param.name); });

} // namespace

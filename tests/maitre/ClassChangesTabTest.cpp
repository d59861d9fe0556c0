// The pupils' tab changing the class: the pupil chosen in the table renamed, archived after
// the teacher's yes, and restored, the table read again after each change.
#include "FolderNames.h"
#include "ScoreFileBytes.h"
#include "TeacherWindowFixture.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

namespace {

using ClassChangesTabTest = TeacherWindowTest;
using zolte::test::SortedFileNames;

// Column 0 of the model holds the identifier. The list keeps the order of the rows, so comparing
// it with a fixed list checks the table's order as well as its pupils.
QStringList Ids(const QTableView &table) {
    QStringList ids;
    for (int row = 0; row < table.model()->rowCount(); ++row) {
        ids << table.model()->index(row, 0).data().toString();
    }
    return ids;
}

// Chooses the pupil of that identifier in the table.
void Choose(QTableView &table, const QString &id) {
    // An identifier that is not in the table leaves the current row as it was, and nothing fails
    // here: the steps after it would then act on the pupil chosen before.
    for (int row = 0; row < table.model()->rowCount(); ++row) {
        if (table.model()->index(row, 0).data().toString() == id) {
            table.setCurrentIndex(table.model()->index(row, 0));
        }
    }
}

TEST_F(ClassChangesTabTest, RenameArchiveAndRestoreTheChosenPupil) {
    // The literal is cut after \xE9 because a hex escape takes in each hex digit that follows: the
    // "a" of the name would become part of it.
    folder_.Write("lea.sco", zolte::test::PupilHeaderBytes("L\xE9"
                                                           "a",
                                                           "Martin", ""));
    folder_.Write("lea.jnl", "journal\n");
    folder_.Write("paul.sco", zolte::test::PupilHeaderBytes("Paul", "Roux", ""));
    TeacherWindow &window = Open();
    QTableView &table = *FindControl<QTableView>(window, "pupilsTable");
    Choose(table, QStringLiteral("lea"));
    EXPECT_EQ(FindControl<QLineEdit>(window, "newName1Edit")->text(), QStringLiteral("Léa"));
    // Only the identifier and the second name are typed. The first name stays as the choice of the
    // row filled it in, and the header compared below must still hold it.
    FindControl<QLineEdit>(window, "newIdEdit")->setText(QStringLiteral("lmartin"));
    FindControl<QLineEdit>(window, "newName2Edit")->setText(QStringLiteral("Martin-Roux"));
    FindControl<QPushButton>(window, "renameButton")->click();
    WaitForFolder(window);
    EXPECT_EQ(FindControl<QLabel>(window, "messageLabel")->text(),
              QStringLiteral("Élève renommé : lmartin."));
    EXPECT_EQ(Ids(table), (QStringList{"lmartin", "paul"}));
    EXPECT_EQ(zolte::test::ReadBytes(folder_.File("lmartin.jnl")), "journal\n");
    // Both sides are cut to their first 42 bytes, so a difference further on does not fail the
    // test.
    EXPECT_EQ(zolte::test::ReadBytes(folder_.File("lmartin.sco")).substr(0, 42),
              zolte::test::PupilHeaderBytes("L\xE9"
                                            "a",
                                            "Martin-Roux", "")
                  .substr(0, 42));

    Choose(table, QStringLiteral("paul"));
    // This differs from the existing "lmartin" in case alone, and must still be refused as taken.
    FindControl<QLineEdit>(window, "newIdEdit")->setText(QStringLiteral("LMARTIN"));
    FindControl<QPushButton>(window, "renameButton")->click();
    WaitForFolder(window);
    EXPECT_TRUE(FindControl<QLabel>(window, "messageLabel")
                    ->text()
                    .startsWith(QStringLiteral("Rien n'a changé : l'identifiant « LMARTIN »")));
    EXPECT_EQ(Ids(table), (QStringList{"lmartin", "paul"}));

    Choose(table, QStringLiteral("lmartin"));
    // The first click is answered no: one question is asked and the score file stays. The second
    // click, answered yes, does the archiving.
    services_.answer = false;
    FindControl<QPushButton>(window, "archiveButton")->click();
    EXPECT_EQ(services_.questions.size(), 1);
    EXPECT_TRUE(std::filesystem::exists(folder_.File("lmartin.sco")));
    services_.answer = true;
    FindControl<QPushButton>(window, "archiveButton")->click();
    WaitForFolder(window);
    EXPECT_EQ(Ids(table), (QStringList{"paul"}));
    // The journal must move together with the score file. The names come sorted, so the order in
    // which the folder lists them does not matter.
    EXPECT_EQ(SortedFileNames(folder_.File("archives")),
              (std::vector<std::string>{"lmartin.jnl", "lmartin.sco"}));
    QComboBox &archived = *FindControl<QComboBox>(window, "archivedChoice");
    ASSERT_EQ(archived.count(), 1);
    EXPECT_EQ(archived.itemText(0), QStringLiteral("lmartin"));

    FindControl<QPushButton>(window, "restoreButton")->click();
    WaitForFolder(window);
    EXPECT_EQ(Ids(table), (QStringList{"lmartin", "paul"}));
    EXPECT_EQ(archived.count(), 0);
    // With the last archived pupil restored, the choice is empty and the button has nothing to act
    // on.
    EXPECT_FALSE(FindControl<QPushButton>(window, "restoreButton")->isEnabled());
}

} // namespace

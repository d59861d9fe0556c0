// The problem files' tab on real files: the live findings, the preview of the exercise under
// the caret, and saving in the file's own encoding, atomically, with its ".bak".
#include "ExercisesTab.h"
#include "FolderNames.h"
#include "LineNumberedEditor.h"
#include "ProblemFile.h"
#include "ProblemFileHighlighter.h"
#include "ProblemFileReport.h"
#include "TeacherWindowFixture.h"
#include "Utf16Bytes.h"

#include <QLabel>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

#include <algorithm>
#include <filesystem>
#include <set>

namespace {

using zolte::test::ReadBytes;

// "é" is 0x82 in code page 850.
const std::string kCodePage850File =
    "#Partages\r\n12\r\nOn partage 24 billes en deux tas \x82gaux.\r\n"
    "#Courses\r\n3,5\r\nUn kilo co\x96te 3,5 \x80.\r\n";

using ExercisesTabTest = TeacherWindowTest;

// Waits for the checks that follow a pause in typing.
void WaitForChecks(const TeacherWindow &window) {
    // qWaitFor runs the event loop, without which the timer of the checks could not fire. It
    // returns as soon as no check is pending; 5000 ms is only the limit after which the
    // expectation fails.
    EXPECT_TRUE(QTest::qWaitFor([&window] { return !window.Exercises().CheckPending(); }, 5000));
}

// The findings as the list shows them, without waiting for a check.
QStringList ShownFindings(const TeacherWindow &window) {
    // Nothing here runs the event loop, so a check that is still pending stays so, and the list is
    // read as it stands before that check.
    const QAbstractItemModel &model = *FindControl<QListView>(window, "findingsList")->model();
    QStringList texts;
    for (int row = 0; row < model.rowCount(); ++row) {
        texts << model.index(row, 0).data().toString();
    }
    return texts;
}

// What the list shows for a file without any finding.
const QStringList kNoFinding{QStringLiteral("Aucune remarque.")};

// The findings once the checks have followed the last change.
QStringList Findings(const TeacherWindow &window) {
    // With no check pending the wait ends at once, so a test may call this several times in a row
    // for the same text and get the same list.
    WaitForChecks(window);
    return ShownFindings(window);
}

QPlainTextEdit *Editor(const TeacherWindow &window) {
    return FindControl<QPlainTextEdit>(window, "editor");
}

// Replaces the text of a line, from 1, as the teacher would by selecting it and typing.
void ReplaceLine(QPlainTextEdit *editor, int line, const QString &text) {
    QTextCursor cursor(editor->document()->findBlockByNumber(line - 1));
    // The selection stops before the line's end, so the text that replaces it leaves the number of
    // lines, and the numbers of those below, unchanged.
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    editor->setTextCursor(cursor);
    // Key presses for ASCII; the test library has no key for the other characters.
    bool ascii = true;
    // One character from 0x80 up sends the whole text down the other path: "12,5" is typed key by
    // key, "12 ‰" is inserted in one step.
    for (const QChar c : text) {
        ascii = ascii && c.unicode() < 0x80;
    }
    if (ascii) {
        // The first key replaces the selected line and the next ones add to it, so the editor's
        // text changes at each character, as in real typing.
        QTest::keyClicks(editor, text);
    } else {
        // textCursor() returns a copy, but it carries the same selection and edits the same
        // document, so the selected line is replaced.
        editor->textCursor().insertText(text);
    }
}

using Kind = ProblemFileHighlighter::LineKind;

// The kind that the colouring gives each line of the editor.
std::vector<Kind> ColouredKinds(const QPlainTextEdit &editor) {
    // One entry for each block, blank lines included, so that the position in the result is the
    // line number less one.
    std::vector<Kind> kinds;
    for (QTextBlock block = editor.document()->begin(); block.isValid(); block = block.next()) {
        // The colours are extra formats laid over the block's layout. They are not part of the
        // text's own character formats, so a cursor's charFormat() would not show them.
        const QList<QTextLayout::FormatRange> formats = block.layout()->formats();
        // Only the first range of the line is looked at. A line without a range keeps the default
        // format and counts as Text.
        const QTextCharFormat format = formats.isEmpty() ? QTextCharFormat() : formats[0].format;
        Kind kind = Kind::Text;
        // Draw is not among the candidates, so a line coloured as a draw comes out as Text here.
        // The test of the drawn numbers' lines compares the formats itself for that reason.
        for (const Kind candidate : {Kind::Theme, Kind::Answer, Kind::Comment}) {
            if (!formats.isEmpty() && format == ProblemFileHighlighter::FormatOf(candidate)) {
                kind = candidate;
            }
        }
        kinds.push_back(kind);
    }
    return kinds;
}

TEST_F(ExercisesTabTest, ColoursThemeAnswerAndCommentLines) {
    TeacherWindow &window = Open();
    // The answer is the first line after the theme that is neither blank nor a comment: "12" is
    // found past both. "#Vide" is followed at once by another theme, so it has no answer, and
    // "3,5" belongs to "#Courses".
    Editor(window)->setPlainText(QStringLiteral(
        "' En-tête\n#Partages\n; avant la réponse\n\n12\nEnoncé\n#Vide\n#Courses\n3,5\nTexte"));
    EXPECT_EQ(
        ColouredKinds(*Editor(window)),
        (std::vector<Kind>{Kind::Comment, Kind::Theme, Kind::Comment, Kind::Text, Kind::Answer,
                           Kind::Text, Kind::Theme, Kind::Theme, Kind::Answer, Kind::Text}));
}

TEST_F(ExercisesTabTest, FindingAppearsAndGoesAsTheTeacherTypes) {
    TeacherWindow &window = Open();
    folder_.Write("exo.dat", "#Partages\n12\nOn partage 24 billes.\n");
    ASSERT_TRUE(window.Exercises().OpenFile(Path("exo.dat")));
    EXPECT_EQ(Findings(window), kNoFinding) << Findings(window).join('\n').toStdString();

    // "‰" is not ASCII, so this line is inserted in one step; the other replacements of this test
    // are typed key by key.
    ReplaceLine(Editor(window), 2, QStringLiteral("12 ‰"));
    ASSERT_EQ(Findings(window).size(), 1);
    EXPECT_TRUE(Findings(window)[0].startsWith(
        QStringLiteral("ligne 2 : avertissement : la réponse attendue « 12 ‰ » contient « ‰ », "
                       "qu'un clavier français n'a pas")))
        << Findings(window)[0].toStdString();

    // A decimal point is no finding: the answer rule reads it as the comma.
    ReplaceLine(Editor(window), 2, QStringLiteral("12.5"));
    EXPECT_EQ(Findings(window), kNoFinding) << Findings(window).join('\n').toStdString();

    // 2 digits, 6 + 6 + 2 + 6 letters and 4 spaces make the 26 characters that the finding must
    // name.
    ReplaceLine(Editor(window), 2, QStringLiteral("12 billes rouges et bleues"));
    ASSERT_EQ(Findings(window).size(), 1);
    EXPECT_TRUE(Findings(window)[0].contains(QStringLiteral("a 26 caractères")))
        << Findings(window)[0].toStdString();

    ReplaceLine(Editor(window), 2, QStringLiteral("12,5"));
    EXPECT_EQ(Findings(window), kNoFinding);
    EXPECT_TRUE(window.Exercises().IsModified());
}

// Typing restarts one timer: the text is checked once, after the pause, not at each key.
TEST_F(ExercisesTabTest, ChecksWaitForAPauseInTyping) {
    TeacherWindow &window = Open();
    folder_.Write("exo.dat", "#Partages\n12\nOn partage 24 billes.\n");
    ASSERT_TRUE(window.Exercises().OpenFile(Path("exo.dat")));
    // Opening a file checks it at once: nothing may be pending before the first key, or the
    // expectation after the typing would prove nothing.
    ASSERT_FALSE(window.Exercises().CheckPending());
    ReplaceLine(Editor(window), 2, QStringLiteral(" 12"));
    EXPECT_TRUE(window.Exercises().CheckPending());
    // The text already begins with a blank, but the list still shows the result of the check made
    // before the typing.
    EXPECT_EQ(ShownFindings(window), kNoFinding);
    const QStringList findings = Findings(window);
    ASSERT_EQ(findings.size(), 1);
    // Of the two spaces after the opening guillemet, one belongs to the quotation and the other is
    // the blank that begins the answer.
    EXPECT_TRUE(findings[0].startsWith(QStringLiteral(
        "ligne 2 : avertissement : la réponse attendue «  12 » commence par des blancs")))
        << findings[0].toStdString();
}

// The warning of a statement that the pupil will scroll is a finding too, at its '#' line.
TEST_F(ExercisesTabTest, StatementThatNeedsScrollingIsAFinding) {
    TeacherWindow &window = Open();
    QString statement;
    // Nine short lines against the seven that the area shows. The line end after the ninth adds no
    // tenth line to the count in the message.
    for (int i = 1; i <= 9; ++i) {
        statement += QStringLiteral("Ligne %1.\n").arg(i);
    }
    Editor(window)->setPlainText(QStringLiteral("#Court\n1\nUne ligne.\n#Long\n2\n") + statement);
    // The whole list is compared, so the first exercise, with its statement of one line, must
    // bring no finding of its own.
    EXPECT_EQ(Findings(window),
              QStringList{QStringLiteral(
                  "ligne 4 : avertissement : l'énoncé prend environ 9 lignes à l'écran et la "
                  "zone de l'énoncé en montre 7 à 100 % : l'élève devra le faire défiler")});
}

TEST_F(ExercisesTabTest, ClickOnFindingGoesToItsLine) {
    TeacherWindow &window = Open();
    Editor(window)->setPlainText(QStringLiteral("#A\n1\nEnoncé\n#B\n\n' fin\n#C\n2\nAutre\n"));
    const QStringList findings = Findings(window);
    ASSERT_EQ(findings.size(), 1) << findings.join('\n').toStdString();
    EXPECT_EQ(findings[0], QStringLiteral("ligne 4 : avertissement : exercice sans réponse "
                                          "attendue : ZOLTE le laisse de côté"));
    auto *list = FindControl<QListView>(window, "findingsList");
    // visualRect gives a place in the viewport's coordinates, which is why the click below is sent
    // to the viewport and not to the list itself.
    const QRect place = list->visualRect(list->model()->index(0, 0));
    window.show();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, place.center());
    // blockNumber counts from 0 and the finding's line from 1.
    EXPECT_EQ(Editor(window)->textCursor().blockNumber() + 1, 4);
}

TEST_F(ExercisesTabTest, PreviewShowsTheExerciseUnderTheCaret) {
    TeacherWindow &window = Open();
    QString longStatement;
    for (int i = 1; i <= 12; ++i) {
        longStatement += QStringLiteral("Ligne %1 de l'énoncé\n").arg(i);
    }
    Editor(window)->setPlainText(
        QStringLiteral("#Partages\n12\nOn partage 24 billes.\n#Long\n7\n") + longStatement);
    WaitForChecks(window);
    // The caret is on the statement and not on the theme: being on one of the exercise's lines is
    // enough to show it whole.
    window.Exercises().GoToLine(3);
    EXPECT_EQ(FindControl<QLabel>(window, "previewTheme")->text(),
              QStringLiteral("Thème : Partages"));
    // The statement ends before the next theme and carries no line end of its own.
    EXPECT_EQ(FindControl<QPlainTextEdit>(window, "previewStatement")->toPlainText(),
              QStringLiteral("On partage 24 billes."));
    EXPECT_EQ(FindControl<QLabel>(window, "previewAnswer")->text(),
              QStringLiteral("Réponse attendue : 12"));
    EXPECT_TRUE(FindControl<QLabel>(window, "previewWarning")->text().isEmpty());

    window.Exercises().GoToLine(6);
    EXPECT_EQ(FindControl<QLabel>(window, "previewTheme")->text(), QStringLiteral("Thème : Long"));
    // The position counts exercises from 1 in the order of the file.
    EXPECT_EQ(FindControl<QLabel>(window, "previewPosition")->text(),
              QStringLiteral("Exercice 2 sur 2 du fichier"));
    EXPECT_TRUE(FindControl<QLabel>(window, "previewWarning")
                    ->text()
                    .contains(QStringLiteral("faire défiler")));

    // A long line wraps: three area lines, which fit; four such lines, twelve, do not.
    Editor(window)->setPlainText(QStringLiteral("#Large\n1\n") + QString(120, QLatin1Char('M')));
    WaitForChecks(window);
    window.Exercises().GoToLine(3);
    EXPECT_TRUE(FindControl<QLabel>(window, "previewWarning")->text().isEmpty());
    // Each copy ends with a line end, so the four wrap separately: 4 lines of 120 letters at three
    // area lines each give the 12 of the message.
    const QString wide = QString(120, QLatin1Char('M')) + QLatin1Char('\n');
    Editor(window)->setPlainText(QStringLiteral("#Large\n1\n") + wide + wide + wide + wide);
    WaitForChecks(window);
    window.Exercises().GoToLine(3);
    // The sentence is the one that the findings list shows, but with a capital and a full stop,
    // since it stands alone under the preview. It gives screen lines, not the four lines of the
    // text.
    EXPECT_EQ(FindControl<QLabel>(window, "previewWarning")->text(),
              QStringLiteral("L'énoncé prend environ 12 lignes à l'écran et la zone de l'énoncé en "
                             "montre 7 à 100 % : l'élève devra le faire défiler."));
}

TEST_F(ExercisesTabTest, CodePage850FileStaysCodePage850WithItsBackup) {
    const std::string path = folder_.Write("exo.dat", kCodePage850File);
    TeacherWindow &window = Open();
    ASSERT_TRUE(window.Exercises().OpenFile(Path("exo.dat")));
    EXPECT_EQ(window.Exercises().Encoding(), zolte::TextEncoding::CodePage850);
    // The "é" comes from the byte 0x82, so this holds only if the file was decoded with the right
    // table.
    EXPECT_TRUE(Editor(window)->toPlainText().contains(QStringLiteral("deux tas égaux.")));
    ReplaceLine(Editor(window), 2, QStringLiteral("12 billes"));
    FindControl<QPushButton>(window, "saveButton")->click();

    // The new line is plain ASCII, which code page 850 has, so the save has nothing to ask.
    EXPECT_TRUE(services_.questions.isEmpty());
    EXPECT_TRUE(services_.errors.isEmpty()) << services_.errors.join('\n').toStdString();
    std::string expected = kCodePage850File;
    // The six characters replaced are the answer with the line ends around it. Including them pins
    // the match to a whole line and checks that the save writes \r\n back.
    expected.replace(expected.find("\r\n12\r\n"), 6, "\r\n12 billes\r\n");
    EXPECT_EQ(ReadBytes(path), expected);
    // The backup holds the bytes from before this save, not those just written.
    EXPECT_EQ(ReadBytes(path + ".bak"), kCodePage850File);
    EXPECT_FALSE(window.Exercises().IsModified());

    // Opening the file again shows that the saved bytes are still recognised as code page 850, and
    // that the new answer was read back from the disk and not left over in the editor.
    ASSERT_TRUE(window.Exercises().OpenFile(Path("exo.dat")));
    EXPECT_EQ(window.Exercises().Encoding(), zolte::TextEncoding::CodePage850);
    EXPECT_EQ(Editor(window)->document()->findBlockByNumber(1).text(), QStringLiteral("12 billes"));
}

// Files as Notepad saves them: read in their own encoding, named beside the file's name, and
// written back in it.
struct NotepadFile {
    // One file as it lies on the disk, the encoding it must be recognised in, and the exact bytes
    // expected once its second line has become "2,35 €".
    const char *name;
    std::string bytes;
    zolte::TextEncoding encoding;
    // Only a part of the label, looked for inside its text, which also names the file.
    QString shownEncoding;
    std::string savedAfterEdit;
    // GoogleTest finds this friend through the type of its argument and prints the row's name when
    // a test fails; otherwise it would dump the bytes of the struct.
    friend void PrintTo(const NotepadFile &row, std::ostream *os) { *os << row.name; }
};

class NotepadFileTest : public TeacherWindowTest,
                        public testing::WithParamInterface<NotepadFile> {};

// Opens the file, checks how it was decoded, changes one line and saves. Comparing all the bytes
// afterwards shows that the encoding, the line ends and the lines left alone survive together.
TEST_P(NotepadFileTest, KeepsItsEncoding) {
    const NotepadFile &row = GetParam();
    const std::string path = folder_.Write("exo.dat", row.bytes);
    TeacherWindow &window = Open();
    ASSERT_TRUE(window.Exercises().OpenFile(Path("exo.dat")));
    EXPECT_EQ(window.Exercises().Encoding(), row.encoding);
    EXPECT_TRUE(FindControl<QLabel>(window, "fileLabel")->text().contains(row.shownEncoding))
        << FindControl<QLabel>(window, "fileLabel")->text().toStdString();
    // Both rows contain these two words, whose accents come out right only when the bytes are read
    // in the row's encoding.
    EXPECT_TRUE(Editor(window)->toPlainText().contains(QStringLiteral("Léa achète")));
    ReplaceLine(Editor(window), 2, QStringLiteral("2,35 €"));
    EXPECT_TRUE(window.Exercises().Save());
    // Both encodings have the euro sign, so the save goes through without the question about UTF-8
    // that a file in code page 850 brings.
    EXPECT_TRUE(services_.questions.isEmpty());
    EXPECT_EQ(ReadBytes(path), row.savedAfterEdit);
}

// The euro sign shows that each encoding is really used in writing: it is the single byte 0x80 in
// Windows-1252 and the unit 20AC in UTF-16.
INSTANTIATE_TEST_SUITE_P(
    Files, NotepadFileTest,
    testing::Values(
        NotepadFile{"Windows1252",
                    "#Achats\r\n2,35\r\nL\xE9"
                    "a ach\xE8te un cahier.\r\n",
                    zolte::TextEncoding::Windows1252, QStringLiteral("(Windows-1252)"),
                    "#Achats\r\n2,35 \x80\r\nL\xE9"
                    "a ach\xE8te un cahier.\r\n"},
        NotepadFile{"Utf16", zolte::test::Utf16(u"#Achats\r\n2,35\r\nL\u00E9a ach\u00E8te.", true),
                    zolte::TextEncoding::Utf16LittleEndian, QStringLiteral("(UTF-16)"),
                    zolte::test::Utf16(u"#Achats\r\n2,35 \u20AC\r\nL\u00E9a ach\u00E8te.", true)}),
    [](const auto &row) { return std::string(row.param.name); });

// The teacher's yes or no to saving in UTF-8. The same value is what Save() must return.
struct Utf8Question {
    const char *name;
    bool answer;
    friend void PrintTo(const Utf8Question &row, std::ostream *os) { *os << row.name; }
};

class CharacterOutsideCodePage850 : public TeacherWindowTest,
                                    public testing::WithParamInterface<Utf8Question> {};

TEST_P(CharacterOutsideCodePage850, AsksBeforeUtf8) {
    const std::string path = folder_.Write("exo.dat", kCodePage850File);
    TeacherWindow &window = Open();
    ASSERT_TRUE(window.Exercises().OpenFile(Path("exo.dat")));
    ReplaceLine(Editor(window), 6, QStringLiteral("Un kilo coûte 3,5 €."));
    services_.answer = GetParam().answer;
    EXPECT_EQ(window.Exercises().Save(), GetParam().answer);
    ASSERT_EQ(services_.questions.size(), 1);
    // The question names what code page 850 lacks ("û" it has).
    EXPECT_EQ(services_.questions[0],
              QStringLiteral("Ce fichier est en page de code 850, qui n'a pas ces caractères du "
                             "texte : « € ». L'enregistrer en UTF-8 ?"));
    // After a no, nothing may have reached the disk, not even a backup, and the text must still
    // count as modified so that the teacher's work is not taken for saved.
    if (!GetParam().answer) {
        EXPECT_EQ(ReadBytes(path), kCodePage850File);
        EXPECT_FALSE(std::filesystem::exists(path + ".bak"));
        EXPECT_TRUE(window.Exercises().IsModified());
        return;
    }
    // The backup keeps the old encoding: it is a copy of the former bytes, not the former text
    // written in UTF-8.
    EXPECT_EQ(ReadBytes(path + ".bak"), kCodePage850File);
    const std::string saved = ReadBytes(path);
    EXPECT_NE(saved.find("Un kilo co\xC3\xBBte 3,5 \xE2\x82\xAC.\r\n"), std::string::npos);
    // This line was not edited. Its "é", one byte in the old file, must become two, since a file
    // half in each encoding could not be read again.
    EXPECT_NE(saved.find("deux tas \xC3\xA9gaux.\r\n"), std::string::npos);
    ASSERT_TRUE(window.Exercises().OpenFile(Path("exo.dat")));
    EXPECT_EQ(window.Exercises().Encoding(), zolte::TextEncoding::Utf8);
    EXPECT_EQ(Editor(window)->document()->findBlockByNumber(5).text(),
              QStringLiteral("Un kilo coûte 3,5 €."));
}

INSTANTIATE_TEST_SUITE_P(Answers, CharacterOutsideCodePage850,
                         testing::Values(Utf8Question{"Yes", true}, Utf8Question{"No", false}),
                         [](const auto &row) { return std::string(row.param.name); });

TEST_F(ExercisesTabTest, NewFileIsSavedInUtf8) {
    TeacherWindow &window = Open();
    FindControl<QPushButton>(window, "newButton")->click();
    // The teacher writes over the template.
    Editor(window)->selectAll();
    // The template is selected whole, so the first key typed replaces it all.
    QTest::keyClicks(Editor(window), QStringLiteral("#Fractions"));
    QTest::keyClick(Editor(window), Qt::Key_Return);
    QTest::keyClicks(Editor(window), QStringLiteral("1/2"));
    QTest::keyClick(Editor(window), Qt::Key_Return);
    Editor(window)->textCursor().insertText(QStringLiteral("La moitié d'un gâteau."));
    // A new file has no name yet, so Save() has to ask for one; the answer must be set before the
    // call.
    services_.chosenFile = Path("fractions.dat");
    ASSERT_TRUE(window.Exercises().Save());
    // The exact bytes pin three things besides UTF-8: no byte order mark at the start, \n alone
    // between the lines, and no line end added after the last.
    EXPECT_EQ(ReadBytes(folder_.File("fractions.dat")),
              "#Fractions\n1/2\nLa moiti\xC3\xA9 d'un g\xC3\xA2teau.");
    // There was no earlier file, hence nothing to back up.
    EXPECT_FALSE(std::filesystem::exists(folder_.File("fractions.dat.bak")));
    EXPECT_EQ(window.Exercises().FilePath(), Path("fractions.dat"));
}

// Makes the backup impossible and checks that a save which fails at that step changes nothing:
// neither the file, nor the names in the folder, nor the state of the text in the editor.
TEST_F(ExercisesTabTest, FailedSaveLeavesTheOldFileWhole) {
    const std::string path = folder_.Write("exo.dat", kCodePage850File);
    // The backup cannot take its place: the save stops before the file is touched.
    folder_.Write("exo.dat.bak/keep", "x");
    TeacherWindow &window = Open();
    ASSERT_TRUE(window.Exercises().OpenFile(Path("exo.dat")));
    ReplaceLine(Editor(window), 2, QStringLiteral("13"));
    EXPECT_FALSE(window.Exercises().Save());
    ASSERT_EQ(services_.errors.size(), 1);
    EXPECT_TRUE(services_.errors[0].contains(QStringLiteral("le fichier reste tel qu'il était")));
    EXPECT_EQ(ReadBytes(path), kCodePage850File);
    // No file of the save is left beside it.
    std::vector<std::string> names = zolte::test::SortedNames(folder_.Path());
    // The folder's "config" entry has nothing to do with the save, so it is taken out before the
    // names are compared.
    std::erase(names, "config");
    // The names are compared as a whole list: a temporary file left by the failed save would show
    // as a third one.
    EXPECT_EQ(names, (std::vector<std::string>{"exo.dat", "exo.dat.bak"}));
    // The text still counts as modified, so the teacher's change is not taken for saved.
    EXPECT_TRUE(window.Exercises().IsModified());
}

// A colleague saved the file while the teacher edited it: saving asks, and does what the
// teacher chose.
struct ColleagueChoice {
    // One answer to the question, and the state expected after it in three places: the file, its
    // backup and the editor.
    const char *name;
    int choice; // 0 keep theirs and reload, 1 replace it, 2 cancel
    bool saved;
    std::string file;    // the file's bytes afterwards
    std::string backup;  // the ".bak", empty when there is none
    QString editorLine2; // the editor's second line afterwards
    bool modified;       // the editor's text afterwards
    friend void PrintTo(const ColleagueChoice &row, std::ostream *os) { *os << row.name; }
};

// The answer tells the versions apart: 12 in the file as opened, 13 as the teacher typed it, 24
// here. The editor's second line is thus enough to know which version it holds.
const std::string kTheirs = "#Partages\r\n24\r\nOn partage 48 billes.\r\n";

class ColleaguesChange : public TeacherWindowTest,
                         public testing::WithParamInterface<ColleagueChoice> {};

TEST_P(ColleaguesChange, IsNotOverwrittenInSilence) {
    const ColleagueChoice &row = GetParam();
    const std::string path = folder_.Write("exo.dat", kCodePage850File);
    TeacherWindow &window = Open();
    ASSERT_TRUE(window.Exercises().OpenFile(Path("exo.dat")));
    ReplaceLine(Editor(window), 2, QStringLiteral("13"));
    // The other version must be written after the file was opened and before the save. Written
    // before the opening, it would simply be the file that the teacher edits.
    folder_.Write("exo.dat", kTheirs);
    services_.choice = row.choice;

    EXPECT_EQ(window.Exercises().Save(), row.saved);

    ASSERT_EQ(services_.questions.size(), 1);
    EXPECT_EQ(services_.questions[0],
              QStringLiteral("Le fichier ") + Path("exo.dat") +
                  QStringLiteral(" a changé sur le disque depuis que vous l'avez ouvert, sans "
                                 "doute enregistré par un collègue."));
    // The place in this list is the number that the row's choice stands for, so changing the order
    // of the buttons changes what 0, 1 and 2 mean.
    EXPECT_EQ(services_.offered,
              (QStringList{QStringLiteral("Garder l'autre version (recharger le fichier)"),
                           QStringLiteral("La remplacer par la vôtre (l'autre version reste "
                                          "dans le .bak)"),
                           QStringLiteral("Annuler")}));
    EXPECT_EQ(ReadBytes(path), row.file);
    // An empty backup in the row means that no ".bak" may exist at all, not that it exists and is
    // empty.
    EXPECT_EQ(std::filesystem::exists(path + ".bak"), !row.backup.empty());
    if (!row.backup.empty()) {
        EXPECT_EQ(ReadBytes(path + ".bak"), row.backup);
    }
    EXPECT_EQ(Editor(window)->document()->findBlockByNumber(1).text(), row.editorLine2);
    // After a reload the editor holds what is on the disk and counts as unmodified, although
    // Save() returned false.
    EXPECT_EQ(window.Exercises().IsModified(), row.modified);
    EXPECT_TRUE(services_.errors.isEmpty()) << services_.errors.join('\n').toStdString();
}

// The file as the teacher's save must write it: the original bytes with the answer 12 changed to
// 13, in the same code page and with the same line ends.
std::string Mine() {
    std::string mine = kCodePage850File;
    mine.replace(mine.find("\r\n12\r\n"), 6, "\r\n13\r\n");
    return mine;
}

// Keeping the other version drops the 13 and writes nothing, so there is no backup. Replacing it
// puts the colleague's bytes in the ".bak", not those first opened. Cancelling leaves the disk to
// the colleague and the 13, still unsaved, in the editor.
INSTANTIATE_TEST_SUITE_P(
    Choices, ColleaguesChange,
    testing::Values(ColleagueChoice{"KeepTheirs", 0, false, kTheirs, "", "24", false},
                    ColleagueChoice{"ReplaceTheirs", 1, true, Mine(), kTheirs, "13", false},
                    ColleagueChoice{"Cancel", 2, false, kTheirs, "", "13", true}),
    [](const auto &row) { return std::string(row.param.name); });

// A file that is not there is named with the reason.
TEST_F(ExercisesTabTest, MissingFileSaysWhy) {
    TeacherWindow &window = Open();
    EXPECT_FALSE(window.Exercises().OpenFile(Path("absent.dat")));
    // The whole list is compared, so a failed opening must report exactly one error, with the full
    // path and the reason.
    EXPECT_EQ(services_.errors,
              QStringList{QStringLiteral("impossible d'ouvrir ") + Path("absent.dat") +
                          QStringLiteral(" : le fichier n'existe pas")});
}

// Enregistrer sous (Ctrl+Maj+S) writes the text under another name and goes on with it; the
// first file stays as it was.
TEST_F(ExercisesTabTest, SaveAsWritesAnotherFile) {
    const std::string first = folder_.Write("exo.dat", kCodePage850File);
    TeacherWindow &window = Open();
    // The command is given by its keyboard shortcut, and Qt runs a widget's shortcut only when its
    // window is active and the widget visible. Hence the waits for the window and the tab brought
    // to the front.
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    window.ShowTab(window.Exercises());
    ASSERT_TRUE(window.Exercises().OpenFile(Path("exo.dat")));
    ReplaceLine(Editor(window), 2, QStringLiteral("13"));
    services_.chosenFile = Path("copie.dat");
    // The key goes to the editor, which has the caret while the teacher types, and still has to
    // reach the command.
    QTest::keyClick(Editor(window), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    // A button's key clicks it a moment later, as it shows itself pressed.
    EXPECT_TRUE(QTest::qWaitFor([&window] { return !window.Exercises().IsModified(); }, 5000));
    // The dialog must open on the present file's own path, so that the teacher has only the name
    // to change. The strings are joined without a separator because the folder's path already ends
    // with one.
    EXPECT_EQ(services_.saveDialogOpenedOn, QString::fromStdString(folder_.Path()) + "exo.dat");
    EXPECT_EQ(ReadBytes(first), kCodePage850File);
    std::string expected = kCodePage850File;
    expected.replace(expected.find("\r\n12\r\n"), 6, "\r\n13\r\n");
    // The copy takes over the code page and the line ends of the file it comes from, unlike a new
    // file, which is written in UTF-8.
    EXPECT_EQ(ReadBytes(folder_.File("copie.dat")), expected);
    EXPECT_EQ(window.Exercises().FilePath(), Path("copie.dat"));
    EXPECT_FALSE(window.Exercises().IsModified());
}

// The installed sample cannot be changed: saving it offers Enregistrer sous in the data folder,
// on the sample's name, instead of only failing.
struct ReadOnlyCase {
    // The teacher's choice, 0 or 1 in the order of the buttons offered, and whether a copy must
    // then exist in the data folder.
    const char *name;
    int choice;
    bool savedInTheDataFolder;
    friend void PrintTo(const ReadOnlyCase &row, std::ostream *os) { *os << row.name; }
};

class ReadOnlySample : public TeacherWindowTest,
                       public testing::WithParamInterface<ReadOnlyCase> {};

TEST_P(ReadOnlySample, OffersSaveAsInTheDataFolder) {
    // A second temporary folder plays the installation, so that the sample lies outside the data
    // folder and the two places cannot be confused.
    const zolte::test::TempFolder installation;
    const std::string sample =
        installation.Write("share/zolte/exocalc.dat", "#Partages\n12\nOn partage 24 billes.\n");
    // The right to write is taken away only after the sample has been written, and for owner,
    // group and others alike.
    std::filesystem::permissions(sample, std::filesystem::perms::owner_read |
                                             std::filesystem::perms::group_read |
                                             std::filesystem::perms::others_read);
    TeacherWindow &window = Open();
    ASSERT_TRUE(window.Exercises().OpenFile(QString::fromStdString(sample)));
    ReplaceLine(Editor(window), 2, QStringLiteral("13"));
    services_.choice = GetParam().choice;
    // The file name is ready for both rows. After a cancel it must go unused, which the check for
    // a missing "exocalc.dat" shows.
    services_.chosenFile = Path("exocalc.dat");
    EXPECT_EQ(window.Exercises().Save(), GetParam().savedInTheDataFolder);
    ASSERT_EQ(services_.questions.size(), 1);
    EXPECT_TRUE(services_.questions[0].contains(QStringLiteral("est en lecture seule")))
        << services_.questions[0].toStdString();
    EXPECT_EQ(services_.offered,
              (QStringList{QStringLiteral("Enregistrer sous…"), QStringLiteral("Annuler")}));
    EXPECT_EQ(ReadBytes(sample), "#Partages\n12\nOn partage 24 billes.\n");
    EXPECT_TRUE(services_.errors.isEmpty()) << services_.errors.join('\n').toStdString();
    // After a cancel no copy exists and the change stays unsaved in the editor.
    if (!GetParam().savedInTheDataFolder) {
        EXPECT_FALSE(std::filesystem::exists(folder_.File("exocalc.dat")));
        EXPECT_TRUE(window.Exercises().IsModified());
        return;
    }
    // The dialog proposes the sample's name but in the data folder: the sample's own folder would
    // only lead back to a place that cannot be written.
    EXPECT_EQ(services_.saveDialogOpenedOn, QString::fromStdString(folder_.Path()) + "exocalc.dat");
    EXPECT_EQ(ReadBytes(folder_.File("exocalc.dat")), "#Partages\n13\nOn partage 24 billes.\n");
    // From here on the editor works on the copy, so the next save no longer meets the file that
    // cannot be changed.
    EXPECT_EQ(window.Exercises().FilePath(), Path("exocalc.dat"));
}

INSTANTIATE_TEST_SUITE_P(Answers, ReadOnlySample,
                         testing::Values(ReadOnlyCase{"SaveAs", 0, true},
                                         ReadOnlyCase{"Cancel", 1, false}),
                         [](const auto &row) { return std::string(row.param.name); });

// A text of plain ASCII saved as UTF-8 opens again as UTF-8, not as code page 850.
TEST_F(ExercisesTabTest, AsciiSavedAsUtf8ReopensAsUtf8) {
    TeacherWindow &window = Open();
    Editor(window)->setPlainText(QStringLiteral("#Partages\n12\nOn partage 24 billes.\n"));
    services_.chosenFile = Path("ascii.dat");
    ASSERT_TRUE(window.Exercises().Save());
    EXPECT_EQ(window.Exercises().Encoding(), zolte::TextEncoding::Utf8);
    ASSERT_TRUE(window.Exercises().OpenFile(Path("ascii.dat")));
    // ASCII characters have the same bytes in UTF-8 and in code page 850, so the text alone cannot
    // settle the encoding: this pins the choice made when both would fit.
    EXPECT_EQ(window.Exercises().Encoding(), zolte::TextEncoding::Utf8);
    EXPECT_EQ(Editor(window)->toPlainText(),
              QStringLiteral("#Partages\n12\nOn partage 24 billes.\n"));
    // The player reads it the same.
    const zolte::ProblemFileReport report = zolte::ReportProblemFile(folder_.File("ascii.dat"));
    // An assertion and not an expectation, since the next line reads the first element.
    ASSERT_EQ(report.exercises.size(), 1u);
    EXPECT_EQ(report.exercises[0].theme, "Partages");
}

// A new file starts from the short template, which the checks find nothing in.
TEST_F(ExercisesTabTest, NewFileStartsFromTheTemplate) {
    TeacherWindow &window = Open();
    FindControl<QPushButton>(window, "newButton")->click();
    EXPECT_TRUE(Editor(window)->toPlainText().startsWith(QStringLiteral("; Fichier de problèmes")));
    // The template was put there by the program, so a new file left untouched does not count as
    // the teacher's unsaved work.
    EXPECT_FALSE(window.Exercises().IsModified());
    EXPECT_EQ(Findings(window), kNoFinding);
    // The template is therefore a complete exercise that can be played, not just comment lines.
    EXPECT_EQ(FindControl<QLabel>(window, "summaryLabel")->text(),
              QStringLiteral("ZOLTE joue ce fichier : 1 exercice."));
}

// The line numbers stand in the editor's margin, beside their lines, with room for the
// largest; a long finding wraps within the list.
TEST_F(ExercisesTabTest, LineNumbersInTheMarginAndFindingsWrap) {
    TeacherWindow &window = Open();
    // A fixed size, so that the wrapping measured at the end does not depend on the size the
    // window would choose for itself.
    window.resize(1366, 768);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.ShowTab(window.Exercises());
    auto *editor = FindControl<LineNumberedEditor>(window, "editor");
    editor->setPlainText(QStringLiteral("#A\n1\nUn kilo de pommes coûte 3.5 F et un kilo de poires "
                                        "coûte 4 F.\nCombien ?\n"));
    const int small = editor->MarginWidth();
    EXPECT_GT(small, 0);
    // QRect::right() is the last column inside the rectangle: a margin that starts at 1 and is 30
    // wide has its right at 30, and the text area must begin at 31. This allows neither a gap nor
    // an overlap.
    EXPECT_EQ(editor->viewport()->geometry().left(), editor->Margin().geometry().right() + 1);
    EXPECT_TRUE(editor->Margin().isVisible());
    const QTextBlock third = editor->document()->findBlockByNumber(2);
    // cursorRect is in the viewport's coordinates, the ones LineAt is given here. The middle of
    // the caret's height keeps the point away from the border between two lines.
    const int y = editor->cursorRect(QTextCursor(third)).center().y();
    EXPECT_EQ(editor->LineAt(y), 3);

    QString many;
    // Line numbers go from one digit to four, which the margin has to make room for.
    for (int i = 0; i < 1200; ++i) {
        many += QStringLiteral("' ligne\n");
    }
    editor->setPlainText(many);
    EXPECT_GT(editor->MarginWidth(), small);

    editor->setPlainText(
        QStringLiteral("#A\n12 billes rouges et bleues\nOn partage 24 billes en deux.\n"));
    // CheckNow does not wait for the pause in typing. The short wait after it lets the list be
    // laid out again before its first row is measured.
    window.Exercises().CheckNow();
    QTest::qWait(50);
    auto *list = FindControl<QListView>(window, "findingsList");
    ASSERT_TRUE(
        list->model()->index(0, 0).data().toString().contains(QStringLiteral("caractères")));
    const QRect shape = list->visualRect(list->model()->index(0, 0));
    // A row no wider than the viewport and at least two text lines high has wrapped. The width
    // alone would also pass for a text that is cut off.
    EXPECT_LE(shape.width(), list->viewport()->width());
    EXPECT_GE(shape.height(), 2 * list->fontMetrics().height())
        << "one line of " << list->fontMetrics().height() << " px for " << shape.height();
}

} // namespace

namespace {

const char kDrawnSharing[] = "#Partages\n"
                             ";= n = 3 + ENT(HASARD(6))        les élèves : de 3 à 8\n"
                             ";= q = 4 + ENT(HASARD(9))\n"
                             ";= t = n*q\n"
                             ";? t <= 80\n"
                             "{q} images\n"
                             "La maîtresse partage {t} images entre\n"
                             "les {n} élèves de l'atelier de dessin.\n"
                             "#Fixe\n"
                             "12\n"
                             "Un {mot} entre accolades.\n";

// Whether the characters [from, from + length) of a line of that kind have the fields' colour.
bool ColouredAsField(const QPlainTextEdit &editor, int line, Kind kind, int from, int length) {
    // The range must match exactly in start, length and format. A colour that runs one character
    // too far, or that is meant for another kind of line, counts as not coloured.
    const QTextBlock block = editor.document()->findBlockByNumber(line - 1);
    for (const QTextLayout::FormatRange &range : block.layout()->formats()) {
        if (range.start == from && range.length == length &&
            range.format == ProblemFileHighlighter::FieldFormat(kind)) {
            return true;
        }
    }
    return false;
}

// The line counts from 1 and the first character from 0. The braces belong to the field, so "{q}"
// has the length 3.
struct FieldColourCase {
    const char *name;
    int line;
    Kind kind;
    int from;
    int length;
    bool coloured;
    friend void PrintTo(const FieldColourCase &row, std::ostream *os) { *os << row.name; }
};

class DrawColourTest : public TeacherWindowTest,
                       public testing::WithParamInterface<FieldColourCase> {};

TEST_P(DrawColourTest, ColoursFieldsOfExercisesThatDraw) {
    TeacherWindow &window = Open();
    // Decoding from UTF-8 first makes each accented letter one character, which is what the
    // positions in the rows count.
    Editor(window)->setPlainText(QString::fromUtf8(kDrawnSharing));
    const FieldColourCase &row = GetParam();
    EXPECT_EQ(ColouredAsField(*Editor(window), row.line, row.kind, row.from, row.length),
              row.coloured);
}

INSTANTIATE_TEST_SUITE_P(
    Fields, DrawColourTest,
    testing::Values(FieldColourCase{"Answer", 6, Kind::Answer, 0, 3, true},
                    FieldColourCase{"StatementField", 7, Kind::Text, 21, 3, true},
                    FieldColourCase{"AfterAccents", 8, Kind::Text, 4, 3, true},
                    FieldColourCase{"ExerciseWithoutVariable", 11, Kind::Text, 3, 5, false}),
    [](const auto &paramInfo) { return std::string(paramInfo.param.name); });

TEST_F(TeacherWindowTest, ColoursTheLinesOfDrawnNumbers) {
    TeacherWindow &window = Open();
    Editor(window)->setPlainText(QString::fromUtf8(kDrawnSharing));
    // Twelve kinds for eleven lines of text: the line end after the last one opens an empty block,
    // which counts as Text.
    const std::vector<Kind> expected = {Kind::Theme, Kind::Draw,   Kind::Draw, Kind::Draw,
                                        Kind::Draw,  Kind::Answer, Kind::Text, Kind::Text,
                                        Kind::Theme, Kind::Answer, Kind::Text, Kind::Text};
    int line = 0;
    for (QTextBlock block = Editor(window)->document()->begin(); block.isValid();
         block = block.next(), ++line) {
        // Stops the test before the list is read past its end, should the editor hold more lines
        // than expected.
        ASSERT_LT(line, static_cast<int>(expected.size()));
        SCOPED_TRACE(block.text().toStdString());
        const QList<QTextLayout::FormatRange> formats = block.layout()->formats();
        const QTextCharFormat wanted = ProblemFileHighlighter::FormatOf(expected[line]);
        // A line of drawn numbers may carry several ranges, so the format is looked for in all of
        // them and not just the first. For a Text line the wanted format is the default one and
        // nothing is checked; its fields have their own test.
        EXPECT_TRUE(
            wanted == QTextCharFormat() ||
            std::any_of(formats.begin(), formats.end(), [&](const QTextLayout::FormatRange &range) {
                return range.format == wanted;
            }));
    }
}

// A ";=" or ";?" line that reads as no variable or condition is a comment to the player, and
// coloured as one; the fields after it stay text in an exercise without a variable.
TEST_F(TeacherWindowTest, ColoursUnreadLinesOfDrawnNumbersAsComments) {
    TeacherWindow &window = Open();
    // ";======" begins like a variable, "2a" is no name for one, and "a" alone compares nothing.
    // Since none of the three counts, "12" is still found as the answer below them.
    Editor(window)->setPlainText(QStringLiteral("#Essai\n;======\n;= 2a = 3\n;? a\n12\n{a}"));
    EXPECT_EQ(ColouredKinds(*Editor(window)),
              (std::vector<Kind>{Kind::Theme, Kind::Comment, Kind::Comment, Kind::Comment,
                                 Kind::Answer, Kind::Text}));
    // No variable was read, so "{a}" is not a field even though its name appears in the lines
    // above.
    EXPECT_FALSE(ColouredAsField(*Editor(window), 6, Kind::Text, 0, 3));
}

// The numbers of the sharing problem's preview: t images, n pupils, and the answer q.
struct PreviewNumbers {
    int t = 0;
    int n = 0;
    int q = 0;
};

// Reads the numbers back from the texts that the preview shows. The tests can so compare the
// statement with the answer without knowing what was drawn.
PreviewNumbers NumbersOf(const TeacherWindow &window) {
    PreviewNumbers numbers;
    const QString statement =
        FindControl<QPlainTextEdit>(window, "previewStatement")->toPlainText();
    // The pattern runs across the line end between the two statement lines, so it also checks that
    // the preview keeps them apart.
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("partage (\\d+) images entre\\nles (\\d+) élèves"))
            .match(statement);
    // An assertion cannot be used in a function that returns a value. Without a match the captures
    // are empty and convert to 0.
    EXPECT_TRUE(match.hasMatch()) << statement.toStdString();
    numbers.t = match.captured(1).toInt();
    numbers.n = match.captured(2).toInt();
    const QString answer = FindControl<QLabel>(window, "previewAnswer")->text();
    // Anchored at both ends: the field must be replaced and the word after it kept, with nothing
    // else in the label.
    numbers.q = QRegularExpression(QStringLiteral("^Réponse attendue : (\\d+) images$"))
                    .match(answer)
                    .captured(1)
                    .toInt();
    return numbers;
}

TEST_F(TeacherWindowTest, PreviewShowsOneDrawAndDrawsAgain) {
    TeacherWindow &window = Open();
    window.show();
    Editor(window)->setPlainText(QString::fromUtf8(kDrawnSharing));
    WaitForChecks(window);
    window.Exercises().GoToLine(7);
    auto *again = FindControl<QPushButton>(window, "newDrawButton");
    EXPECT_TRUE(again->isEnabled());
    // The "&" marks the letter of the button's keyboard access and is not shown, so it is removed
    // before the comparison.
    EXPECT_EQ(again->text().remove(QLatin1Char('&')), QStringLiteral("Nouveau tirage"));
    const PreviewNumbers first = NumbersOf(window);
    // The statement gives t and n, the answer gives q. The product holds only if the two labels
    // were filled from the same draw.
    EXPECT_EQ(first.t, first.n * first.q);
    EXPECT_LE(first.t, 80);

    // Moving in the same exercise keeps its draw.
    window.Exercises().GoToLine(2);
    const PreviewNumbers moved = NumbersOf(window);
    EXPECT_EQ(moved.t, first.t);
    EXPECT_EQ(moved.n, first.n);

    // The pair of t and n is enough to know a draw, since q follows from them. The set keeps each
    // different draw once.
    std::set<std::pair<int, int>> draws{{first.t, first.n}};
    for (int click = 0; click < 10; ++click) {
        again->click();
        const PreviewNumbers drawn = NumbersOf(window);
        EXPECT_EQ(drawn.t, drawn.n * drawn.q);
        draws.insert({drawn.t, drawn.n});
    }
    // F5 must do the same as the button, here with the keyboard in the editor.
    QTest::keyClick(Editor(window), Qt::Key_F5);
    const PreviewNumbers byKey = NumbersOf(window);
    draws.insert({byKey.t, byKey.n});
    // Draws may repeat by chance, so not all twelve have to differ. Of the 54 pairs of n and q,
    // three give more than 80 (7 × 12, 8 × 11, 8 × 12), which leaves 51: four different ones in
    // twelve draws is a low bar.
    EXPECT_GT(draws.size(), 3u);

    // An exercise that does not draw has nothing to draw again.
    window.Exercises().GoToLine(11);
    EXPECT_FALSE(again->isEnabled());
    EXPECT_EQ(FindControl<QPlainTextEdit>(window, "previewStatement")->toPlainText(),
              QStringLiteral("Un {mot} entre accolades."));
}

struct DrawKeyCase {
    const char *name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    friend void PrintTo(const DrawKeyCase &row, std::ostream *os) { *os << row.name; }
};

class DrawKeyTest : public TeacherWindowTest, public testing::WithParamInterface<DrawKeyCase> {};

// On the problem files' tab the key draws again; the folder's "Actualiser" keeps F5 on the
// folder's tabs only, so that the two never share it.
TEST_P(DrawKeyTest, DrawsAgainOnTheExercisesTab) {
    TeacherWindow &window = Open();
    auto *refresh = FindControl<QPushButton>(window, "refreshButton");
    // The window opens on one of the folder's tabs, so F5 belongs to the folder at the start.
    EXPECT_EQ(refresh->shortcut(), QKeySequence(QKeySequence::Refresh));
    window.ShowTab(window.Exercises());
    // Giving the key up is necessary: Qt treats a key held by two active shortcuts of one window
    // as ambiguous and runs neither as usual.
    EXPECT_TRUE(refresh->shortcut().isEmpty());
    Editor(window)->setPlainText(QString::fromUtf8(kDrawnSharing));
    WaitForChecks(window);
    window.Exercises().GoToLine(7);
    const PreviewNumbers first = NumbersOf(window);
    std::set<std::pair<int, int>> draws{{first.t, first.n}};
    auto *again = FindControl<QPushButton>(window, "newDrawButton");
    for (int press = 0; press < 10; ++press) {
        // The key goes to the editor each time, so it must act on the button without the focus
        // leaving the text.
        QTest::keyClick(Editor(window), GetParam().key, GetParam().modifiers);
        // A button's own key presses it for a moment, and it clicks as it comes up.
        EXPECT_TRUE(QTest::qWaitFor([again] { return !again->isDown(); }, 5000));
        const PreviewNumbers drawn = NumbersOf(window);
        EXPECT_EQ(drawn.t, drawn.n * drawn.q);
        draws.insert({drawn.t, drawn.n});
    }
    // Eleven draws with the first one; two different ones are enough to show that the key draws at
    // all.
    EXPECT_GT(draws.size(), 1u);
    // Going back to the first tab must give F5 back to the folder, not leave it without an owner.
    window.Tabs().setCurrentIndex(0);
    EXPECT_EQ(refresh->shortcut(), QKeySequence(QKeySequence::Refresh));
}

INSTANTIATE_TEST_SUITE_P(Keys, DrawKeyTest,
                         testing::Values(DrawKeyCase{"F5", Qt::Key_F5, Qt::NoModifier},
                                         DrawKeyCase{"AltT", Qt::Key_T, Qt::AltModifier}),
                         [](const auto &row) { return std::string(row.param.name); });

TEST_F(TeacherWindowTest, PreviewSaysWhenNoDrawGivesTheExercise) {
    TeacherWindow &window = Open();
    // a is fixed at 2 and the condition asks for more than 2, so no draw can ever meet it, however
    // often it is tried.
    Editor(window)->setPlainText(QStringLiteral("#Jamais\n;= a = 2\n;? a > 2\n{a}\nTexte\n"));
    WaitForChecks(window);
    window.Exercises().GoToLine(4);
    EXPECT_EQ(FindControl<QLabel>(window, "previewTheme")->text(),
              QStringLiteral("Thème : Jamais"));
    // The theme is still shown, and the reason takes the place of the answer, which has no value
    // without a draw.
    EXPECT_EQ(FindControl<QLabel>(window, "previewAnswer")->text(),
              QStringLiteral("Aucun tirage ne donne cet exercice : ZOLTE le laisse de côté."));
}

TEST_F(TeacherWindowTest, FindingsOfTheDrawAppearAsTheTeacherTypes) {
    TeacherWindow &window = Open();
    folder_.Write("exo.dat", "#Partages\n;= a = 2\n{a}\nOn partage {a} billes.\n");
    ASSERT_TRUE(window.Exercises().OpenFile(Path("exo.dat")));
    // The list is compared whole: a variable that cannot vary brings a note and nothing else, and
    // the exercise is still played.
    EXPECT_EQ(Findings(window), QStringList{QStringLiteral("ligne 2 : note : a vaut toujours 2")});

    ReplaceLine(Editor(window), 2, QStringLiteral(";= a = b"));
    EXPECT_TRUE(Findings(window).contains(QStringLiteral(
        "ligne 2 : avertissement : la formule « b » ne se calcule pas : Mot inconnu.")))
        << Findings(window).join('\n').toStdString();
    EXPECT_TRUE(Findings(window).contains(
        QStringLiteral("fichier : erreur : aucun exercice avec une réponse attendue")))
        << Findings(window).join('\n').toStdString();
    // The summary follows the same check as the findings: with no exercise left, it must say that
    // the file is refused and quote the message.
    EXPECT_EQ(FindControl<QLabel>(window, "summaryLabel")->text(),
              QStringLiteral("ZOLTE refuse ce fichier (« Fichier de données absent ou non "
                             "valide. »)."));
}

} // namespace

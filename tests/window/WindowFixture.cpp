/*
 * Builds a throwaway installation for one test and runs the main window inside it. SetUp creates
 * the folders, points the configuration variables at them and makes "work" the current folder, so
 * that a window from Start finds those files and not the user's. Tests write further files first,
 * then call Start, then drive the window through its controls. TearDown destroys the window and
 * restores the previous folder.
 */
#include "WindowFixture.h"

#include "Windows1252Text.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QTest>

const std::vector<TestExercise> WindowTest::kThreeExercises = {
    {"Partages", "12", "La maîtresse partage 84 images entre 7 élèves."},
    {"Monnaie", "1,25", "Léa paie 3,75 € avec un billet de 5 €."},
    {"Multiplication", "360", "Quinze boîtes de 24 œufs."}};

void WindowTest::SetUp() {
    ASSERT_TRUE(root_.isValid());
    for (const char *folder : {"config", "prog", "work", "nowhere"}) {
        ASSERT_TRUE(QDir(root_.path()).mkpath(QString::fromLatin1(folder)));
    }
    // Only the temporary configuration folder may hold the settings file.
    environment_.Set("XDG_CONFIG_HOME", SystemPath("config"));
    // Qt also looks in these folders for system-wide settings, so they point to an empty one.
    environment_.Set("XDG_CONFIG_DIRS", SystemPath("nowhere"));
    previousFolder_ = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(Path("work")));
    WriteProblemFile("work/exocalc.dat", kThreeExercises);
    // The windows are laid out at 100 % whatever the screen, unless a test chooses otherwise.
    WriteFile(QStringLiteral("config/zolte/zolte.conf"), "[General]\nzoom=100\n");
}

void WindowTest::TearDown() {
    // The window goes first, while the temporary folder is still the current one.
    form_.reset();
    QDir::setCurrent(previousFolder_);
}

QString WindowTest::Path(const QString &relative) const {
    return root_.filePath(relative);
}

std::string WindowTest::SystemPath(const QString &relative) const {
    return QFile::encodeName(Path(relative)).toStdString();
}

// Replaces the whole file and creates its parent folders. A failed ASSERT leaves only this
// function, so the calling test goes on, already marked as failed.
void WindowTest::WriteFile(const QString &relative, const std::string &bytes) const {
    QDir().mkpath(QFileInfo(Path(relative)).path());
    QFile file(Path(relative));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes.data(), static_cast<qint64>(bytes.size())),
              static_cast<qint64>(bytes.size()));
}

void WindowTest::WriteProblemFile(const QString &relative,
                                  const std::vector<TestExercise> &exercises) const {
    std::string text = "; Exercices pour les essais\n";
    for (const TestExercise &exercise : exercises) {
        text += "#" + exercise.theme + "\n" + exercise.answer + "\n" + exercise.statement + "\n";
    }
    WriteFile(relative, text);
}

void WindowTest::WritePupil(const QString &folder, const std::string &id, const std::string &name1,
                            const std::string &name2) const {
    WriteFile(folder + QLatin1Char('/') + QString::fromStdString(id) + QStringLiteral(".sco"),
              PupilHeaderBytes(name1, name2, "CM2"));
}

void WindowTest::WriteSettings(const std::string &text) const {
    WriteFile(QStringLiteral("config/selmanto.ini"), text);
}

std::string WindowTest::ReadFile(const QString &relative) const {
    QFile file(Path(relative));
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return file.readAll().toStdString();
}

// The new window is built before the assignment destroys the old one, so both exist for a moment.
// References from an earlier Start are then dangling.
MainWindow &WindowTest::Start(const QStringList &parameters, WindowServices *services,
                              StatementVoice *voice) {
    form_ = std::make_unique<MainWindow>(LaunchArguments{parameters, Path("prog/zolte")},
                                         generator_, services != nullptr ? *services : services_,
                                         voice != nullptr ? *voice : voice_);
    return *form_;
}

void WindowTest::Answer(const QString &text) {
    AnswerEdit(*form_)->clear();
    QTest::keyClicks(AnswerEdit(*form_), text);
    QTest::keyClick(AnswerEdit(*form_), Qt::Key_Return);
}

QString WindowTest::ExpectedAnswer() const {
    const zolte::Series &series = form_->Series();
    // The position counts places in the play order, not in the file: if the entry at position 0
    // holds index 2, the third exercise is on show.
    const int16_t index = series.PlayOrder()[series.CurrentPos()].ExerciseIndex;
    return FromWindows1252(series.ExerciseSet()[index].expectedAnswer);
}

// The start of the player on an installed tree, as a desktop's menu starts it: from a folder
// that holds no problem file (the pupil's home folder) and without parameters. The build is
// installed into a temporary prefix for each row; the window runs in this process on the
// offscreen platform with its boxes and dialogs recorded.
#include "MainWindow.h"
#include "PlayOrder.h"
#include "RecordingServices.h"
#include "RecordingVoice.h"
#include "ScopedEnvironment.h"
#include "TempFolder.h"

#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>

namespace fs = std::filesystem;

namespace {

// Where a problem file may be: the three places where a row puts one of its own, the installed
// sample, and the file that the open dialog picks.
enum class Place { CurrentFolder, DataFolder, ProgramFolder, InstalledSample, Chosen };

struct StartCase {
    const char *name;
    std::vector<Place> places;   // each given a file of its own
    bool keepInstalledSample;    // share/zolte/exocalc.dat stays
    bool dialogPicksFile;        // what the open dialog answers when it is shown
    std::optional<Place> loaded; // nothing: no file loads
    int dialogs;                 // how often the open dialog is shown
};

void PrintTo(const StartCase &row, std::ostream *out) {
    *out << row.name;
}

std::string ProblemFile(const std::string &theme) {
    return "#" + theme + "\n1\nUn exercice.\n";
}

class InstalledStartTest : public testing::TestWithParam<StartCase> {
  protected:
    void SetUp() override {
        prefix_ = fs::path(root_.File("prefix"));
        QProcess install;
        install.start(QStringLiteral(CMAKE_PROGRAM),
                      {QStringLiteral("--install"), QStringLiteral(BUILD_FOLDER),
                       QStringLiteral("--prefix"), QString::fromStdString(prefix_.string())});
        ASSERT_TRUE(install.waitForFinished(60000));
        ASSERT_EQ(install.exitCode(), 0) << install.readAllStandardError().toStdString();
        ASSERT_TRUE(fs::is_regular_file(prefix_ / "share/zolte/exocalc.dat"));

        fs::create_directories(root_.File("home"));
        fs::create_directories(root_.File("config"));
        environment_.Set("XDG_CONFIG_HOME", root_.File("config"));
        environment_.Set("XDG_CONFIG_DIRS", root_.File("config"));
        root_.Write("config/zolte/zolte.conf", "[General]\nzoom=100\n");
        // The installation's data folder is elsewhere than the program.
        root_.Write("config/selmanto.ini", "[Installation]\nDossier=" + root_.File("ecole") + "\n");
        fs::create_directories(root_.File("ecole/Exer6"));
        previousFolder_ = fs::current_path();
        fs::current_path(root_.File("home"));
    }
    void TearDown() override {
        form_.reset();
        fs::current_path(previousFolder_);
    }

    std::string PlaceFile(Place place) const {
        switch (place) {
        case Place::CurrentFolder:
            return root_.File("home/exocalc.dat");
        case Place::DataFolder:
            return root_.File("ecole/Exer6/exocalc.dat");
        case Place::ProgramFolder:
            return (prefix_ / "bin/exocalc.dat").string();
        case Place::InstalledSample:
            return (prefix_ / "share/zolte/exocalc.dat").string();
        case Place::Chosen:
            return root_.File("ailleurs/choisi.dat");
        }
        return {};
    }
    // The name under which the player opens the file: the one of the current folder bare.
    std::string OpenedName(Place place) const {
        return place == Place::CurrentFolder ? "exocalc.dat" : PlaceFile(place);
    }

    zolte::test::TempFolder root_;
    zolte::test::ScopedEnvironment environment_;
    fs::path prefix_;
    fs::path previousFolder_;
    zolte::OrderGenerator generator_{20240917};
    RecordingServices services_;
    RecordingVoice voice_;
    std::unique_ptr<MainWindow> form_;
};

TEST_P(InstalledStartTest, FindsTheDefaultProblemFile) {
    const StartCase &row = GetParam();
    for (const Place place : row.places) {
        root_.Write(fs::relative(PlaceFile(place), root_.Path()).string(),
                    ProblemFile("Place " + std::to_string(static_cast<int>(place))));
    }
    if (!row.keepInstalledSample) {
        fs::remove(prefix_ / "share/zolte/exocalc.dat");
    }
    if (row.dialogPicksFile) {
        services_.chosenFile =
            QString::fromStdString(root_.Write("ailleurs/choisi.dat", ProblemFile("Choisi")));
    }

    form_ = std::make_unique<MainWindow>(
        LaunchArguments{{}, QString::fromStdString((prefix_ / "bin/zolte").string())}, generator_,
        services_, voice_);

    EXPECT_EQ(services_.dialogs, row.dialogs);
    if (!row.loaded) {
        // The file that was looked for last is the one named.
        EXPECT_EQ(
            services_.informations,
            QStringList{QStringLiteral("Fichier de données absent ou non valide.\nexocalc.dat")})
            << services_.informations.join('|').toStdString();
        EXPECT_EQ(services_.programEnds, 1);
        EXPECT_FALSE(form_->Series().HasExerciseSet());
        return;
    }
    EXPECT_TRUE(services_.informations.isEmpty()) << services_.informations.join('|').toStdString();
    EXPECT_EQ(services_.programEnds, 0);
    EXPECT_TRUE(form_->Series().HasExerciseSet());
    EXPECT_EQ(form_->Series().ProblemFileName(), OpenedName(*row.loaded));
}

INSTANTIATE_TEST_SUITE_P(
    Places, InstalledStartTest,
    testing::Values(
        StartCase{"CurrentFolder",
                  {Place::CurrentFolder, Place::DataFolder, Place::ProgramFolder},
                  true,
                  false,
                  Place::CurrentFolder,
                  0},
        StartCase{"DataFolder",
                  {Place::DataFolder, Place::ProgramFolder},
                  true,
                  false,
                  Place::DataFolder,
                  0},
        StartCase{"ProgramFolder", {Place::ProgramFolder}, true, false, Place::ProgramFolder, 0},
        StartCase{"InstalledShareFolder", {}, true, false, Place::InstalledSample, 0},
        StartCase{"NowhereDialogCancelled", {}, false, false, std::nullopt, 1},
        StartCase{"NowhereDialogPicksFile", {}, false, true, Place::Chosen, 1}),
    [](const testing::TestParamInfo<StartCase> &paramInfo) { return paramInfo.param.name; });

} // namespace

// Tests that run on screens of given sizes. Qt's offscreen platform takes its screens from a
// file when the program starts, so the test program runs the test again in a child process whose
// screen has that size, and the test in the parent passes when the child's does.
#ifndef ZOLTE_TESTS_SIMULATEDSCREEN_H
#define ZOLTE_TESTS_SIMULATEDSCREEN_H

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QSize>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

namespace zolte::test {

inline constexpr char kSimulatedScreenVariable[] = "ZOLTE_TEST_SCREEN";

inline QByteArray ScreenNames(const std::vector<QSize> &sizes) {
    QByteArray names;
    for (const QSize &size : sizes) {
        names += (names.isEmpty() ? "" : "+") + QByteArray::number(size.width()) + 'x' +
                 QByteArray::number(size.height());
    }
    return names;
}

// True in the child process, whose screens have the sizes, side by side from the left, the
// first the primary one: the test goes on there. False in the parent, once the child ran the
// test and its result was checked.
inline bool OnSimulatedScreens(const std::vector<QSize> &sizes) {
    if (qgetenv(kSimulatedScreenVariable) == ScreenNames(sizes)) {
        const QList<QScreen *> screens = QGuiApplication::screens();
        EXPECT_EQ(screens.size(), static_cast<qsizetype>(sizes.size()));
        bool asked = screens.size() == static_cast<qsizetype>(sizes.size());
        for (qsizetype index = 0; asked && index < screens.size(); ++index) {
            EXPECT_EQ(screens[index]->availableGeometry().size(),
                      sizes[static_cast<size_t>(index)]);
            asked = screens[index]->availableGeometry().size() == sizes[static_cast<size_t>(index)];
        }
        return asked;
    }
    QTemporaryDir folder;
    const QString configuration = folder.filePath(QStringLiteral("screen.json"));
    QFile file(configuration);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    QByteArray screens;
    int left = 0;
    for (const QSize &size : sizes) {
        screens += (screens.isEmpty() ? "" : ", ") + QByteArray(R"({"name": "essai)") +
                   QByteArray::number(left) + R"(", "x": )" + QByteArray::number(left) +
                   R"(, "y": 0, "width": )" + QByteArray::number(size.width()) + R"(, "height": )" +
                   QByteArray::number(size.height()) +
                   R"(, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1})";
        left += size.width();
    }
    file.write(R"({"screens": [)" + screens + "]}");
    file.close();
    const testing::TestInfo *test = testing::UnitTest::GetInstance()->current_test_info();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"),
                       QStringLiteral("offscreen:configfile=") + configuration);
    environment.insert(QString::fromLatin1(kSimulatedScreenVariable),
                       QString::fromLatin1(ScreenNames(sizes)));
    QProcess child;
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=%1.%2")
                     .arg(QString::fromLatin1(test->test_suite_name()),
                          QString::fromLatin1(test->name()))});
    const bool finished = child.waitForFinished(180000);
    const QString output = QString::fromLocal8Bit(child.readAll());
    EXPECT_TRUE(finished) << output.toStdString();
    EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
    // The child ran this test, and only it.
    EXPECT_TRUE(output.contains(QStringLiteral("[  PASSED  ] 1 test."))) << output.toStdString();
    return false;
}

// The same on one screen of the size.
inline bool OnSimulatedScreen(const QSize &size) {
    return OnSimulatedScreens({size});
}

} // namespace zolte::test

#endif

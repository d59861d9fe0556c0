// Tests that run on a screen of a given size. Qt's offscreen platform takes its screens from a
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

namespace zolte::test {

inline constexpr char kSimulatedScreenVariable[] = "ZOLTE_TEST_SCREEN";

inline QByteArray ScreenName(const QSize &size) {
    return QByteArray::number(size.width()) + 'x' + QByteArray::number(size.height());
}

// True in the child process, whose screen has the size: the test goes on there. False in the
// parent, once the child ran the test and its result was checked.
inline bool OnSimulatedScreen(const QSize &size) {
    if (qgetenv(kSimulatedScreenVariable) == ScreenName(size)) {
        const QScreen *screen = QGuiApplication::primaryScreen();
        EXPECT_NE(screen, nullptr);
        EXPECT_EQ(screen ? screen->availableGeometry().size() : QSize(), size);
        return screen != nullptr && screen->availableGeometry().size() == size;
    }
    QTemporaryDir folder;
    const QString configuration = folder.filePath(QStringLiteral("screen.json"));
    QFile file(configuration);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(R"({"screens": [{"name": "essai", "x": 0, "y": 0, "width": )" +
               QByteArray::number(size.width()) + R"(, "height": )" +
               QByteArray::number(size.height()) +
               R"(, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    file.close();
    const testing::TestInfo *test = testing::UnitTest::GetInstance()->current_test_info();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"),
                       QStringLiteral("offscreen:configfile=") + configuration);
    environment.insert(QString::fromLatin1(kSimulatedScreenVariable),
                       QString::fromLatin1(ScreenName(size)));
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

} // namespace zolte::test

#endif

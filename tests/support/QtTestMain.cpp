// Runs a test program's tests inside a widget application, under the C locale.
#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char **argv) {
    // Listing the tests at build time needs an application too, without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // The C locale whatever the machine's, so that the French that the tests see comes from the
    // programs and their translations, not from the locale they happen to run under.
    qputenv("LANG", "C.UTF-8");
    qputenv("LC_ALL", "C.UTF-8");
    qunsetenv("LANGUAGE");
    QApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

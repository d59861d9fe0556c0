// The least that a Qt Widgets program does to show a window with a line of text: the measure
// of the player's start-up. The text counts: every window that a user meets shows some, and a
// window without any never loads a font (on the offscreen platform nothing else does), which
// would leave the font database, the first cost of any real window, out of the measure.
#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char **argv) {
    QApplication application(argc, argv);
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    layout->addWidget(new QLabel(QStringLiteral("Bonjour !"), &window));
    window.resize(640, 480);
    window.show();
    return QApplication::exec();
}

// The second yardstick for start-up, a window with the menu bar alone: what a hand-written Qt
// program needs to show a window of the calculator's size with the calculator's whole menu bar
// (File, Edit with its items, Help) and no control in it.
#include "bench/bare/bare_menu_bar.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QMainWindow window;
    window.setWindowTitle("Lomvera");
    lomvera::bench::AddBareMenuBar(window);

    auto* content = new QWidget(&window);
    content->setFixedSize(506, 276);
    window.setCentralWidget(content);
    window.setFixedSize(506, 276 + window.menuBar()->sizeHint().height());
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame(QPoint(), window.size());
        frame.moveCenter(screen->availableGeometry().center());
        window.move(frame.topLeft());
    }
    window.show();
    return application.exec();
}

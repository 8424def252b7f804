// The yardstick for start-up: what a hand-written Qt program needs to show a window of the
// calculator's size with the calculator's menu bar, and nothing in it.
#include <QApplication>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>

// The application object has to exist before any widget, and being declared first it also outlives
// the window, which is destroyed before it on return.
int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QMainWindow window;
    window.setWindowTitle("Lomvera");

    QMenu* file = window.menuBar()->addMenu("&File");
    QAction* quit = file->addAction("&Quit");
    quit->setShortcut(QKeySequence("Ctrl+Q"));
    quit->setMenuRole(QAction::QuitRole);
    QObject::connect(quit, &QAction::triggered, &application, &QApplication::quit);

    QMenu* edit = window.menuBar()->addMenu("&Edit");
    // The Edit actions get only a text and a shortcut; no handler is connected to them, so
    // triggering one changes nothing.
    edit->addAction("&Undo")->setShortcut(QKeySequence("Ctrl+Z"));
    edit->addSeparator();
    edit->addAction("Cu&t")->setShortcut(QKeySequence("Ctrl+X"));
    edit->addAction("&Copy")->setShortcut(QKeySequence("Ctrl+C"));
    edit->addAction("&Paste")->setShortcut(QKeySequence("Ctrl+V"));
    edit->addAction("&Delete");
    edit->addSeparator();
    edit->addAction("Select &All")->setShortcut(QKeySequence("Ctrl+A"));

    window.menuBar()->addMenu("&Help");

    auto* content = new QWidget(&window);
    content->setFixedSize(506, 276);
    window.setCentralWidget(content);
    // The content keeps its full 276 because the menu bar's height is added: a bar 22 high gives a
    // window of 506 by 298.
    window.setFixedSize(506, 276 + window.menuBar()->sizeHint().height());
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        // The fixed size is already known here, so the window can be placed before it is first
        // shown.
        QRect frame(QPoint(), window.size());
        frame.moveCenter(screen->availableGeometry().center());
        window.move(frame.topLeft());
    }
    window.show();
    return application.exec();
}

// The start-up reference: an empty Qt Widgets window, maximised, with the
// default background and nothing in it. With --print-background it prints
// that background as RRGGBB and exits, so the start-up bench knows which
// colour to wait for.

#include <QApplication>
#include <QWidget>

#include <cstdio>
#include <cstring>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    if (argc > 1 && std::strcmp(argv[1], "--print-background") == 0) {
        std::printf("%06x\n", window.palette().color(window.backgroundRole()).rgb() & 0xFFFFFFu);
        return 0;
    }
    window.showMaximized();
    return app.exec();
}

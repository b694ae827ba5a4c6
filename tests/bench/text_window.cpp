// The floor under any Qt Widgets window that shows text: a maximised window
// with text and nothing else. With no argument it holds one label of one
// line; with a FILE, that file's text (UTF-8) in a plain text box filling the
// window. Like tcm-viewer it reads the font configuration on a second thread
// while Qt connects to the display, so the floor has the head start the viewer
// has. With --print-background it prints the window's background as RRGGBB
// and exits, as the empty window does, so the benches know which colour to
// wait for.

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>
#include <QWidget>

#include <fontconfig/fontconfig.h>

#include <cstdio>
#include <cstring>
#include <thread>

int main(int argc, char** argv)
{
    std::thread fontConfiguration([] { FcInit(); });
    QApplication app(argc, argv);
    fontConfiguration.join();
    QWidget window;
    if (argc > 1 && std::strcmp(argv[1], "--print-background") == 0) {
        std::printf("%06x\n", window.palette().color(window.backgroundRole()).rgb() & 0xFFFFFFu);
        return 0;
    }
    if (argc > 1) {
        QFile file(QString::fromLocal8Bit(argv[1]));
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "text_window: cannot read %s\n", argv[1]);
            return 1;
        }
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(new QPlainTextEdit(QString::fromUtf8(file.readAll())));
        window.showMaximized();
        return app.exec();
    }
    // One line at the top left; the window's middle stays background.
    QLabel label(QStringLiteral("Hello, world"), &window);
    label.move(10, 10);
    window.showMaximized();
    return app.exec();
}

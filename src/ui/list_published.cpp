// tcm-list-published OUTPUT: writes what the main window's class publishes,
// from its Published table, one entry a line: its class, each field with the
// class of control it holds, each handler. The build hands the listing to
// the form compiler, so the description creates exactly the window's
// controls and a stored OnClick names only a handler the window has.

#include "ui/Unit1.h"

#include <fstream>
#include <iostream>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: tcm-list-published OUTPUT\n";
        return 2;
    }
    const tcm::toolkit::PublishedTable& published = tcm::ui::TForm1::Published;
    std::ofstream out(argv[1], std::ios::trunc);
    out << "class " << published.className << "\n";
    for (const tcm::toolkit::PublishedField& field : published.fields)
        out << "field " << field.name << " " << field.className() << "\n";
    for (const tcm::toolkit::PublishedMethod& method : published.methods)
        out << "handler " << method.name << "\n";
    out.close();
    if (!out) {
        std::cerr << "tcm-list-published: cannot write " << argv[1] << "\n";
        return 1;
    }
    return 0;
}

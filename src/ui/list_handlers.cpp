// tcm-list-handlers OUTPUT: writes the main window's handler methods, one a
// line, as its meta-object lists them. The build hands the list to the form
// compiler, so a stored OnClick names only a method the window has.

#include "toolkit/controls/handlers.h"
#include "ui/Unit1.h"

#include <fstream>
#include <iostream>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: tcm-list-handlers OUTPUT\n";
        return 2;
    }
    std::ofstream out(argv[1], std::ios::trunc);
    for (const std::string& name : tcm::toolkit::handlerNames(tcm::ui::TForm1::staticMetaObject))
        out << name << "\n";
    out.close();
    if (!out) {
        std::cerr << "tcm-list-handlers: cannot write " << argv[1] << "\n";
        return 1;
    }
    return 0;
}

#include "run_generator.h"

#include <QGuiApplication>

#include <exception>
#include <iostream>

namespace tcm::tools {

int runGenerator(const Generator& generator, int argc, char** argv)
{
    if (argc != generator.arguments + 1) {
        std::cerr << generator.usage;
        return 2;
    }
    // Text in the SVGs needs the font database, which needs a GUI application.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    QGuiApplication app(qtArgc, argv);

    try {
        generator.make(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const std::exception& e) {
        std::cerr << generator.name << ": " << e.what() << '\n';
        return 1;
    }
    return 0;
}

}  // namespace tcm::tools

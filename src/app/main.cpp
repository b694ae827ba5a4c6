// The program's entry: bring up the toolkit, build the main window from its
// stored description, run the message loop, and end with the exit code.

#include "toolkit/application/application.h"
#include "toolkit/application/main_sequence.h"
#include "ui/Unit1.h"

int main(int, char** argv)
{
    return tcm::toolkit::runMainSequence(argv[0], [] {
        tcm::toolkit::Application->CreateForm(tcm::ui::Form1);
    });
}

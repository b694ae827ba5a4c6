// libFuzzer entry for the whole description loader: any input is read as the
// main window's stored description and either builds the window on Qt's
// offscreen platform or is refused with the toolkit's read error. A window
// that loads has every published field bound to a control of its name inside
// it; nothing it leaves behind may leak, whatever stage refused the input.
#include "toolkit/application/application.h"
#include "toolkit/application/form_loader.h"
#include "toolkit/qt/qt_control_window.h"
#include "toolkit/rules/exceptions.h"
#include "toolkit/qt/form_widget.h"
#include "ui/Unit1.h"

#include "stream/stream_error.h"
#include "stream/stream_reader.h"

#include <QWidget>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

using namespace tcm;

[[noreturn]] void die(const char* why)
{
    std::fprintf(stderr, "loader_fuzz: %s\n", why);
    std::abort();
}

// Each published field holds a control named after it, inside the window.
void checkFields(const ui::TForm1& form)
{
    for (const toolkit::PublishedField& field : ui::TForm1::Published.fields) {
        toolkit::TObject* object = field.read(form);
        if (!object)
            die("a window that loaded has a field left null");
        auto* typed = dynamic_cast<toolkit::TControl*>(object);
        QWidget* control = typed ? &toolkit::widgetOf(*typed) : nullptr;
        if (!control || typed->Name() != field.name || control->objectName().toStdString() != field.name)
            die("a field holds a control of another name");
        if (!tcm::toolkit::formWidget(form).isAncestorOf(control))
            die("a field holds a control outside the window");
    }
}

}  // namespace

// Fontconfig keeps its configuration until the process ends and never frees
// it; that is not a leak of ours.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // One application for the whole run, as the program has; never destroyed,
    // since libFuzzer ends the process without returning.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static auto* application = new toolkit::TApplication("loader_fuzz");
    application->Initialize();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    stream::ObjectRecord root;
    try {
        root = stream::readComponentStream(bytes::Bytes(data, size));
    } catch (const stream::StreamError&) {
        return 0;  // the stream reader's own target covers these
    }
    // The input goes away after this call, so pictures copy their bytes.
    ui::TForm1 form;
    try {
        toolkit::FormLoader(form, bytes::Lifetime::Temporary).load(root);
    } catch (const toolkit::Exception&) {
        return 0;  // refusing a description the window cannot take is the expected outcome
    }
    checkFields(form);
    return 0;
}

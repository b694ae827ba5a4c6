/*
 * Implements the application object. The constructor starts the platform, derives the title from
 * the executable path and publishes itself through the global Application; the destructor undoes
 * that. Initialize registers the control classes and picture formats, then lets the platform
 * initialise and route termination to Terminate. Forms arrive through adoptForm: the first becomes
 * the main form, and its closing also ends the loop. Run shows that form and runs the platform
 * loop. HandleException and ShowException report errors in boxes.
 */
#include "toolkit/application/application.h"

#include "toolkit/controls/class_registry.h"
#include "toolkit/controls/form.h"
#include "toolkit/controls/image.h"
#include "toolkit/controls/memo.h"
#include "toolkit/controls/panel.h"
#include "toolkit/controls/speed_button.h"
#include "toolkit/native/startup.h"
#include "toolkit/pictures/bitmap_picture.h"
#include "toolkit/pictures/jpeg_picture.h"
#include "toolkit/rules/default_title.h"
#include "toolkit/rules/message_text.h"

namespace tcm::toolkit {

TApplication* Application = nullptr;

namespace {

void registerControlClasses()
{
    registerClass(TForm::classInfo());
    registerClass(TPanel::classInfo());
    registerClass(TImage::classInfo());
    registerClass(TSpeedButton::classInfo());
    registerClass(TMemo::classInfo());
}

}  // namespace

TApplication::TApplication(const char* programPath)
    : platform_(native::startPlatform(programPath, [] {
          if (Application)
              Application->HandleException(nullptr);
      })),
      title_(defaultTitle(platform_->executablePath()))
{
    Application = this;
}

TApplication::~TApplication()
{
    // The forms are destroyed while Application still points here.
    forms_.clear();
    Application = nullptr;
}

void TApplication::Initialize()
{
    registerControlClasses();
    registerJpegFormat();
    registerBitmapFormat();
    platform_->initialize();
    platform_->listenForTermination([this] { Terminate(); });
}

void TApplication::adoptForm(std::unique_ptr<TForm> form)
{
    // Only the first adopted form is watched; closing it ends the loop through Terminate.
    if (!mainForm_) {
        mainForm_ = form.get();
        platform_->watchClose(*mainForm_, [this] { Terminate(); });
    }
    forms_.push_back(std::move(form));
}

int TApplication::Run()
{
    try {
        if (mainForm_ && ShowMainForm) {
            // The form's stored state is combined with the show command the program was started
            // with.
            mainForm_->setWindowState(startupWindowState(mainForm_->windowState(), startupShowMode));
            platform_->showMainWindow(*mainForm_, title_);
        }
    } catch (...) {
        HandleException(nullptr);
    }
    // Events reach their handlers through the platform, which reports what
    // they throw; should anything still escape the loop, it is reported the
    // same way and the loop goes on.
    for (;;) {
        try {
            // runLoop returns the exit code; when something escapes it, the exception is reported
            // and the loop is entered again.
            return platform_->runLoop();
        } catch (...) {
            HandleException(nullptr);
        }
    }
}

void TApplication::Terminate()
{
    platform_->quitLoop();
}

void TApplication::HandleException(TObject*)
{
    // Any mouse grab is released before an error box is shown.
    platform_->releaseMouse();
    try {
        // Rethrows the exception in flight so it can be sorted by type; outside a catch block
        // there is none, and std::terminate is called.
        throw;
    } catch (const EAbort&) {
    } catch (const Exception& e) {
        ShowException(e);
    } catch (...) {
        platform_->showErrorBox("Application Error", currentExceptionReport());
    }
}

void TApplication::ShowException(const Exception& e)
{
    platform_->showErrorBox(title_, errorDisplayText(e.message()));
}

}  // namespace tcm::toolkit

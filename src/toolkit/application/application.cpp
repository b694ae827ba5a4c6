#include "toolkit/application/application.h"

#include "toolkit/application/error_report.h"
#include "toolkit/application/font_configuration_preload.h"
#include "toolkit/application/program_icon.h"
#include "toolkit/application/runtime_directory.h"
#include "toolkit/application/session_bus.h"
#include "toolkit/application/termination_signals.h"
#include "toolkit/application/window_loss.h"
#include "toolkit/controls/accessibility.h"
#include "toolkit/controls/class_registry.h"
#include "toolkit/controls/image.h"
#include "toolkit/controls/memo.h"
#include "toolkit/controls/panel.h"
#include "toolkit/controls/speed_button.h"
#include "toolkit/pictures/bitmap_picture.h"
#include "toolkit/pictures/jpeg_picture.h"
#include "toolkit/rules/default_title.h"
#include "toolkit/rules/message_text.h"

#include <QAccessible>
#include <QApplication>
#include <QWidget>

#include <string>

namespace tcm::toolkit {

TApplication* Application = nullptr;

namespace {

// Qt delivers every event through notify(); an exception that escapes an
// event handler, a paint or a slot is reported here and the loop goes on.
class GuardedApplication : public QApplication {
public:
    using QApplication::QApplication;

    bool notify(QObject* receiver, QEvent* event) override
    {
        try {
            return QApplication::notify(receiver, event);
        } catch (...) {
            if (Application)
                Application->HandleException(receiver);
            return false;
        }
    }
};

// Qt sees only the program's name: the program takes no arguments.
int qtArgc = 1;
char* qtArgv[2] = {nullptr, nullptr};

void prepareQtEnvironment()
{
    // The desktop knows the program by its desktop id: the window's class
    // on X11 and its app id on Wayland name the desktop entry and its icon.
    QCoreApplication::setApplicationName(QStringLiteral(TCM_APP_ID));
    QGuiApplication::setDesktopFileName(QStringLiteral(TCM_APP_ID));
    // One picture pixel is one screen pixel: the window scales its layout
    // itself from the font it measures.
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    qunsetenv("QT_SCALE_FACTOR");
    qunsetenv("QT_SCREEN_SCALE_FACTORS");
}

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
{
    prepareQtEnvironment();
    static std::string programName;
    programName = programPath ? programPath : "tcm-viewer";
    qtArgv[0] = programName.data();
    {
        const RuntimeDirectoryGuard runtimeDirectoryGuard;
        // After the runtime directory guard: the bus socket is looked for in
        // the directory libdbus will be shown.
        const SessionBusGuard sessionBusGuard;
        // Loads while Qt starts; done before the guards put the environment
        // back, so no variable changes while the worker reads them.
        const FontConfigurationPreload fontConfiguration;
        qt_ = std::make_unique<GuardedApplication>(qtArgc, qtArgv);
        // The accessibility bridge comes up on first use and connects to the
        // session bus then: here, while the guard shows libdbus its address.
        QAccessible::isActive();
    }
    QApplication::setQuitOnLastWindowClosed(false);
    title_ = defaultTitle(QCoreApplication::applicationFilePath().toStdString());
    Application = this;
}

TApplication::~TApplication()
{
    signals_.reset();
    windowLoss_.reset();
    forms_.clear();
    Application = nullptr;
}

void TApplication::Initialize()
{
    registerControlClasses();
    installControlAccessibility();
    registerJpegFormat();
    registerBitmapFormat();
    icon_ = loadProgramIcon();
    QApplication::setWindowIcon(icon_);
    signals_ = std::make_unique<TerminationSignals>([this] { Terminate(); });
}

void TApplication::adoptForm(std::unique_ptr<TForm> form)
{
    if (!mainForm_) {
        mainForm_ = form.get();
        connect(mainForm_, &TForm::closed, this, &TApplication::Terminate);
    }
    forms_.push_back(std::move(form));
}

int TApplication::Run()
{
    try {
        if (mainForm_ && ShowMainForm) {
            mainForm_->setWindowState(startupWindowState(mainForm_->windowState(), startupShowMode));
            // X11 shows this as the window's icon name. Wayland has no icon
            // name: a dock names and draws the window from the desktop entry
            // its app id points to.
            mainForm_->setWindowIconText(QString::fromStdString(title_));
            if (!icon_.isNull())
                mainForm_->setWindowIcon(icon_);
            mainForm_->showInState();
            windowLoss_ = std::make_unique<WindowLossWatch>(*mainForm_);
        }
    } catch (...) {
        HandleException(this);
    }
    // Events reach their handlers through notify(), which reports what they
    // throw; should anything still escape the loop, it is reported the same
    // way and the loop goes on.
    for (;;) {
        try {
            const int exitCode = QApplication::exec();
            windowLoss_.reset();
            return exitCode;
        } catch (...) {
            HandleException(this);
        }
    }
}

void TApplication::Terminate()
{
    // Posted, so the loop ends in its next turn, after the current message.
    QMetaObject::invokeMethod(qt_.get(), &QCoreApplication::quit, Qt::QueuedConnection);
}

// Called from a catch block: reports the exception in flight.
void TApplication::HandleException(QObject*)
{
    if (QWidget* grabber = QWidget::mouseGrabber())
        grabber->releaseMouse();
    try {
        throw;
    } catch (const EAbort&) {
    } catch (const Exception& e) {
        ShowException(e);
    } catch (...) {
        showErrorBox(QStringLiteral("Application Error"),
                     QString::fromLocal8Bit(currentExceptionReport().c_str()));
    }
}

void TApplication::ShowException(const Exception& e)
{
    showErrorBox(QString::fromStdString(title_), QString::fromLocal8Bit(errorDisplayText(e.message()).c_str()));
}

}  // namespace tcm::toolkit

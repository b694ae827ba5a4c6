#include "toolkit/qt/qt_platform.h"

#include "toolkit/qt/accessibility.h"
#include "toolkit/qt/error_report.h"
#include "toolkit/qt/font_configuration_preload.h"
#include "toolkit/qt/form_widget.h"
#include "toolkit/qt/program_icon.h"
#include "toolkit/qt/qt_window_factory.h"
#include "toolkit/qt/runtime_directory.h"
#include "toolkit/qt/session_bus.h"
#include "toolkit/qt/termination_signals.h"
#include "toolkit/qt/window_loss.h"

#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QWidget>

#include <string>

namespace tcm::toolkit {

namespace {

// Qt delivers every event through notify(); an exception that escapes an
// event handler, a paint or a slot is reported here and the loop goes on.
class GuardedApplication : public QApplication {
public:
    GuardedApplication(int& argc, char** argv, std::function<void()> handleException)
        : QApplication(argc, argv), handleException_(std::move(handleException))
    {
    }

    bool notify(QObject* receiver, QEvent* event) override
    {
        try {
            return QApplication::notify(receiver, event);
        } catch (...) {
            handleException_();
            return false;
        }
    }

private:
    std::function<void()> handleException_;
};

QtWindowFactory windowFactory;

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

// Texts the toolkit holds are in the locale's character set.
QString fromHeld(const std::string& text)
{
    return QString::fromLocal8Bit(text.c_str());
}

}  // namespace

std::unique_ptr<native::Platform> native::startPlatform(const char* programPath,
                                                        std::function<void()> handleException)
{
    return std::make_unique<QtPlatform>(programPath, std::move(handleException));
}

QtPlatform::QtPlatform(const char* programPath, std::function<void()> handleException)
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
        qt_ = std::make_unique<GuardedApplication>(qtArgc, qtArgv, std::move(handleException));
        // The accessibility bridge comes up on first use and connects to the
        // session bus then: here, while the guard shows libdbus its address.
        QAccessible::isActive();
    }
    QApplication::setQuitOnLastWindowClosed(false);
    native::setWindowFactory(&windowFactory);
}

QtPlatform::~QtPlatform()
{
    native::setWindowFactory(nullptr);
    signals_.reset();
    windowLoss_.reset();
}

std::string QtPlatform::executablePath() const
{
    return QFile::encodeName(QCoreApplication::applicationFilePath()).toStdString();
}

void QtPlatform::initialize()
{
    installControlAccessibility();
    icon_ = loadProgramIcon();
    QApplication::setWindowIcon(icon_);
}

void QtPlatform::listenForTermination(std::function<void()> terminate)
{
    signals_ = std::make_unique<TerminationSignals>(std::move(terminate));
}

void QtPlatform::watchClose(TForm& form, std::function<void()> closed)
{
    QObject::connect(&formWidget(form), &FormWidget::closed, qt_.get(), std::move(closed));
}

void QtPlatform::showMainWindow(TForm& form, const std::string& title)
{
    // X11 shows this as the window's icon name. Wayland has no icon name: a
    // dock names and draws the window from the desktop entry its app id
    // points to.
    FormWidget& window = formWidget(form);
    window.setWindowIconText(fromHeld(title));
    if (!icon_.isNull())
        window.setWindowIcon(icon_);
    form.showInState();
    windowLoss_ = std::make_unique<WindowLossWatch>(window);
}

int QtPlatform::runLoop()
{
    const int exitCode = QApplication::exec();
    windowLoss_.reset();
    return exitCode;
}

void QtPlatform::quitLoop()
{
    QMetaObject::invokeMethod(qt_.get(), &QCoreApplication::quit, Qt::QueuedConnection);
}

void QtPlatform::releaseMouse()
{
    if (QWidget* grabber = QWidget::mouseGrabber())
        grabber->releaseMouse();
}

void QtPlatform::showErrorBox(const std::string& caption, const std::string& text)
{
    toolkit::showErrorBox(fromHeld(caption), fromHeld(text));
}

}  // namespace tcm::toolkit

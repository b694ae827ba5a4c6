#include "toolkit/qt/window_loss.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <xcb/xcb.h>

#include <cstdio>

namespace tcm::toolkit {

WindowLossWatch::WindowLossWatch(QWidget& window) : window_(&window)
{
    QCoreApplication::instance()->installNativeEventFilter(this);
}

WindowLossWatch::~WindowLossWatch()
{
    if (auto* application = QCoreApplication::instance())
        application->removeNativeEventFilter(this);
}

bool WindowLossWatch::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
    if (lost_ || eventType != "xcb_generic_event_t" || !window_ || !window_->testAttribute(Qt::WA_WState_Created))
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7f) != XCB_DESTROY_NOTIFY)
        return false;
    // Qt selects structure events on its windows, so their destruction is
    // reported to the program; its own windows are destroyed only after the
    // loop has ended and this watch is gone.
    const auto* destroyed = static_cast<const xcb_destroy_notify_event_t*>(message);
    if (destroyed->window != static_cast<xcb_window_t>(window_->winId()))
        return false;
    lost_ = true;
    std::fprintf(stderr, "%s: the window was destroyed by another program\n",
                 qPrintable(QFileInfo(QCoreApplication::applicationFilePath()).fileName()));
    QCoreApplication::exit(native::windowLostExitCode);
    return false;
}

}  // namespace tcm::toolkit

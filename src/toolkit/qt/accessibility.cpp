/*
 * Gives Qt's accessibility layer interfaces for the toolkit's own widgets. The factory answers for
 * a speed button's surface with a pressable button, for a picture control's surface with a
 * graphic, and for a form with a window. For anything else it returns null, which leaves the
 * object to Qt's own interfaces. installControlAccessibility registers the factory at most once.
 */
#include "toolkit/qt/accessibility.h"

#include "toolkit/controls/image.h"
#include "toolkit/controls/speed_button.h"
#include "toolkit/qt/control_surface.h"
#include "toolkit/qt/form_widget.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace tcm::toolkit {

namespace {

// A speed button: the button role, and "press" raises its Click as a click
// of the left mouse button does.
class AccessibleSpeedButton : public QAccessibleWidget {
public:
    AccessibleSpeedButton(QWidget& widget, TSpeedButton& button)
        : QAccessibleWidget(&widget, QAccessible::Button), button_(button)
    {
    }

    QStringList actionNames() const override { return {pressAction()}; }

    // Any action other than press is ignored.
    void doAction(const QString& action) override
    {
        if (action == pressAction())
            button_.click();
    }

    // Press has no key binding to report.
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    TSpeedButton& button_;
};

QAccessibleInterface* controlInterface(const QString&, QObject* object)
{
    if (auto* surface = dynamic_cast<ControlSurface*>(object)) {
        if (auto* button = dynamic_cast<TSpeedButton*>(&surface->control()))
            return new AccessibleSpeedButton(*surface, *button);
        if (dynamic_cast<TImage*>(&surface->control()))
            return new QAccessibleWidget(surface, QAccessible::Graphic);
    }
    if (auto* form = qobject_cast<FormWidget*>(object))
        return new QAccessibleWidget(form, QAccessible::Window);  // named by its caption
    return nullptr;
}

}  // namespace

void installControlAccessibility()
{
    // A second call would register the same factory again, so it is skipped.
    static bool installed = false;
    if (installed)
        return;
    QAccessible::installFactory(controlInterface);
    installed = true;
}

}  // namespace tcm::toolkit

/*
 * Gives screen readers interfaces for the toolkit's controls through one accessibility factory.
 * Speed buttons get the button role with a press action, the drawing surface of an image gets the
 * graphic role, and forms get the window role. Installation happens at most once per process.
 */
#include "toolkit/controls/accessibility.h"

#include "toolkit/controls/form.h"
#include "toolkit/controls/image.h"
#include "toolkit/controls/speed_button.h"
#include "toolkit/qt/control_surface.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace tcm::toolkit {

namespace {

// A speed button: the button role, and "press" raises its Click as a click
// of the left mouse button does.
class AccessibleSpeedButton : public QAccessibleWidget {
public:
    explicit AccessibleSpeedButton(TSpeedButton* button) : QAccessibleWidget(button, QAccessible::Button) {}

    QStringList actionNames() const override { return {pressAction()}; }

    void doAction(const QString& action) override
    {
        // Other action names are ignored.
        if (action == pressAction())
            static_cast<TSpeedButton*>(widget())->click();
    }

    // No keyboard shortcut is reported for press.
    QStringList keyBindingsForAction(const QString&) const override { return {}; }
};

QAccessibleInterface* controlInterface(const QString&, QObject* object)
{
    if (auto* button = qobject_cast<TSpeedButton*>(object))
        return new AccessibleSpeedButton(button);
    // An image is reached through its ControlSurface widget, whose control() is the TImage.
    if (auto* picture = dynamic_cast<ControlSurface*>(object); picture && dynamic_cast<TImage*>(&picture->control()))
        return new QAccessibleWidget(picture, QAccessible::Graphic);
    if (auto* form = qobject_cast<TForm*>(object))
        return new QAccessibleWidget(form, QAccessible::Window);  // named by its caption
    // Null leaves the object to Qt's own interfaces.
    return nullptr;
}

}  // namespace

void installControlAccessibility()
{
    // The flag keeps the factory from being installed a second time on repeated calls.
    static bool installed = false;
    if (installed)
        return;
    QAccessible::installFactory(controlInterface);
    installed = true;
}

}  // namespace tcm::toolkit

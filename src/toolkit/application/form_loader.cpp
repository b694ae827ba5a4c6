#include "toolkit/application/form_loader.h"

#include "toolkit/application/resources.h"
#include "toolkit/controls/control.h"
#include "toolkit/controls/form.h"
#include "toolkit/rules/exceptions.h"

#include "stream/stream_error.h"
#include "stream/stream_reader.h"

#include <QMetaProperty>
#include <QWidget>

namespace tcm::toolkit {

std::string unqualifiedClassName(const QObject& object)
{
    const std::string name = object.metaObject()->className();
    const auto colons = name.rfind("::");
    return colons == std::string::npos ? name : name.substr(colons + 2);
}

void loadDescription(TForm& form)
{
    const std::string name = unqualifiedClassName(form);
    const auto bytes = findResource(RT_RCDATA, name);
    if (!bytes)
        throw EResNotFound("Resource " + name + " not found");
    stream::ObjectRecord root;
    try {
        root = stream::readComponentStream(*bytes);
    } catch (const stream::StreamError& e) {
        throw EReadError(e.what());
    }
    FormLoader(form, bytes::Lifetime::Process).load(root);
}

FormLoader::FormLoader(TForm& form, bytes::Lifetime lifetime)
    : form_(form), formClass_(unqualifiedClassName(form)), context_(form, lifetime)
{
}

void FormLoader::load(const stream::ObjectRecord& root)
{
    if (root.className != formClass_)
        throw EReadError("Invalid stream format: the description is of class " + std::string(root.className) +
                         ", not " + formClass_);
    form_.setObjectName(QString::fromLatin1(root.name.data(), static_cast<qsizetype>(root.name.size())));
    form_.startLoading();
    try {
        applyProperties(form_, TForm::classInfo(), root);
        createChildren(*form_.clientArea(), root);
        checkFieldsBound(root);
    } catch (...) {
        form_.cancelLoading();
        throw;
    }
    form_.finishLoading();
}

void FormLoader::applyProperties(QObject& target, const ClassInfo& cls, const stream::ObjectRecord& record)
{
    for (const stream::Property& p : record.properties) {
        const std::string where = std::string(record.name) + "." + std::string(p.name);
        const StoredProperty* property = cls.vocabulary.find(p.name);
        const PropertySetter* setter = cls.findSetter(p.name);
        if (!property || !setter)
            throw EReadError("Error reading " + where + ": Property " + std::string(p.name) + " does not exist");
        try {
            if (!acceptsValue(*property, p.value))
                throwInvalidValue();
            setter->apply(target, p.value, *property, context_);
        } catch (const Exception& e) {
            throw EReadError("Error reading " + where + ": " + e.message());
        }
    }
}

void FormLoader::createChildren(QWidget& parent, const stream::ObjectRecord& record)
{
    if (!record.children.empty() && !dynamic_cast<TContainer*>(&parent))
        throw EReadError("Error reading " + std::string(record.name) + ": " + std::string(record.className) +
                         " cannot hold other controls");
    for (const stream::ObjectRecord& child : record.children) {
        const ClassInfo* cls = findClass(child.className);
        if (!cls || !cls->create)
            throw EClassNotFound("Class " + std::string(child.className) + " not found");
        if (!controlNames_.emplace(child.name).second)
            throw EReadError("Error reading " + std::string(child.name) + ": A component named " +
                             std::string(child.name) + " already exists");
        QObject* object = cls->create(&parent);
        object->setObjectName(QString::fromLatin1(child.name.data(), static_cast<qsizetype>(child.name.size())));
        if (TControl* control = asControl(object))
            control->startLoading();
        bindField(*object);
        applyProperties(*object, *cls, child);
        createChildren(*qobject_cast<QWidget*>(object), child);
    }
}

void FormLoader::bindField(QObject& control)
{
    const QByteArray name = control.objectName().toLatin1();
    const QMetaObject* meta = form_.metaObject();
    const int index = meta->indexOfProperty(name.constData());
    if (index < 0)
        throw EReadError("Error reading " + name.toStdString() + ": " + formClass_ + " has no field " +
                         name.toStdString());
    const QMetaProperty field = meta->property(index);
    const QMetaObject* fieldClass = field.metaType().metaObject();
    if (!fieldClass || !control.metaObject()->inherits(fieldClass))
        throw EReadError("Error reading " + name.toStdString() + ": field " + name.toStdString() + " of " +
                         formClass_ + " is not a " + unqualifiedClassName(control));
    // Every control class has QObject as its first base, so the pointer value
    // is the same whichever of the two types it is read as.
    QObject* pointer = &control;
    field.write(&form_, QVariant(field.metaType(), &pointer));
}

// The window's published fields are the control-typed properties its own
// class declares; the toolkit's form declares none of its own.
void FormLoader::checkFieldsBound(const stream::ObjectRecord& root) const
{
    const QMetaObject* meta = form_.metaObject();
    for (int i = TForm::staticMetaObject.propertyCount(); i < meta->propertyCount(); ++i) {
        const QMetaProperty field = meta->property(i);
        if (!(field.metaType().flags() & QMetaType::PointerToQObject))
            continue;
        if (!controlNames_.contains(std::string_view(field.name())))
            throw EReadError("Error reading " + std::string(root.name) + ": field " + field.name() + " of " +
                             formClass_ + " has no control named " + field.name());
    }
}

}  // namespace tcm::toolkit

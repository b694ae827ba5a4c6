/*
 * Builds a window from the description stored under its class name. loadDescription finds the
 * RCDATA resource, parses it into a tree of object records and passes the root to a FormLoader.
 * load checks the root's class, then applies the window's properties, creates the children
 * recursively and verifies every published field. Each child is created in its parent, named,
 * bound to its field, given its properties and then given its own children. Errors become
 * EReadError messages of the form "Error reading Name.Property: …", and any failure cancels the
 * window's loading.
 */
#include "toolkit/application/form_loader.h"

#include "toolkit/application/resources.h"
#include "toolkit/controls/control.h"
#include "toolkit/controls/form.h"
#include "toolkit/rules/exceptions.h"

#include "stream/stream_error.h"
#include "stream/stream_reader.h"

namespace tcm::toolkit {

void loadDescription(TForm& form, const PublishedTable& published)
{
    const std::string name(published.className);
    const auto bytes = findResource(RT_RCDATA, name);
    // The resource name is the class name, compared without regard to case.
    if (!bytes)
        throw EResNotFound("Resource " + name + " not found");
    stream::ObjectRecord root;
    try {
        root = stream::readComponentStream(*bytes);
    } catch (const stream::StreamError& e) {
        throw EReadError(e.what());
    }
    // Process lifetime fits here because the resource bytes are linked into the executable.
    FormLoader(form, published, bytes::Lifetime::Process).load(root);
}

FormLoader::FormLoader(TForm& form, const PublishedTable& published, bytes::Lifetime lifetime)
    : form_(form), published_(published), formClass_(published.className), context_(form, published, lifetime)
{
}

void FormLoader::load(const stream::ObjectRecord& root)
{
    // A description written for another class is refused before anything changes on the window.
    if (root.className != formClass_)
        throw EReadError("Invalid stream format: the description is of class " + std::string(root.className) +
                         ", not " + formClass_);
    form_.setName(root.name);
    // Every startLoading is paired with either cancelLoading on failure or finishLoading on
    // success.
    form_.startLoading();
    try {
        applyProperties(form_, TForm::classInfo(), root);
        createChildren(&form_.contentPlane(), root);
        checkFieldsBound(root);
    } catch (...) {
        form_.cancelLoading();
        throw;
    }
    form_.finishLoading();
}

void FormLoader::applyProperties(TObject& target, const ClassInfo& cls, const stream::ObjectRecord& record)
{
    for (const stream::Property& p : record.properties) {
        // For example "Panel1.Caption", the prefix of every error about this property.
        const std::string where = std::string(record.name) + "." + std::string(p.name);
        const StoredProperty* property = cls.vocabulary.find(p.name);
        const PropertySetter* setter = cls.findSetter(p.name);
        // The vocabulary must list the property and a setter must apply it; either one missing is
        // reported as a missing property.
        if (!property || !setter)
            throw EReadError("Error reading " + where + ": Property " + std::string(p.name) + " does not exist");
        try {
            // The value is checked against the vocabulary before the setter sees it.
            if (!acceptsValue(*property, p.value))
                throwInvalidValue();
            setter->apply(target, p.value, *property, context_);
        } catch (const Exception& e) {
            throw EReadError("Error reading " + where + ": " + e.message());
        }
    }
}

void FormLoader::createChildren(TContainer* parent, const stream::ObjectRecord& record)
{
    // A null parent is a non-container; it fails only when the record actually stores children.
    if (!record.children.empty() && !parent)
        throw EReadError("Error reading " + std::string(record.name) + ": " + std::string(record.className) +
                         " cannot hold other controls");
    for (const stream::ObjectRecord& child : record.children) {
        const ClassInfo* cls = findClass(child.className);
        if (!cls || !cls->create)
            throw EClassNotFound("Class " + std::string(child.className) + " not found");
        // controlNames_ spans the whole loader, so names must be unique across the window, not
        // just among siblings.
        if (!controlNames_.emplace(child.name).second)
            throw EReadError("Error reading " + std::string(child.name) + ": A component named " +
                             std::string(child.name) + " already exists");
        TControl* control = cls->create(*parent);
        control->setName(std::string(child.name));
        control->startLoading();
        // The field is bound before properties are applied, so a missing or mistyped field is
        // reported first.
        bindField(*control, child.name, *cls);
        applyProperties(*control, *cls, child);
        // The cast gives null for controls that are not containers, and the next call refuses them
        // only if they have children.
        createChildren(dynamic_cast<TContainer*>(control), child);
    }
}

void FormLoader::bindField(TObject& control, std::string_view name, const ClassInfo& cls)
{
    const std::string where = "Error reading " + std::string(name) + ": ";
    const PublishedField* field = published_.findField(name);
    if (!field)
        throw EReadError(where + formClass_ + " has no field " + std::string(name));
    // bind fails when the field's type does not accept this control's class.
    if (!field->bind(form_, control))
        throw EReadError(where + "field " + std::string(name) + " of " + formClass_ + " is not a " +
                         std::string(cls.name()));
}

// Every field the window's class publishes holds a control once the
// description is applied.
void FormLoader::checkFieldsBound(const stream::ObjectRecord& root) const
{
    // A field that read returns null for was never bound, because no control of that name was
    // created.
    for (const PublishedField& field : published_.fields)
        if (!field.read(form_))
            throw EReadError("Error reading " + std::string(root.name) + ": field " + std::string(field.name) +
                             " of " + formClass_ + " has no control named " + std::string(field.name));
}

}  // namespace tcm::toolkit

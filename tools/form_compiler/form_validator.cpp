/*
 * Walks a parsed form tree depth first and throws FormError at the first broken rule it meets.
 * validateForm builds one Validator per call. object() recurses from the root and records every
 * object name in objectNames_, so duplicates are caught across the whole tree. When a listing is
 * given, it also binds controls to published fields in boundFields_. With the vocabulary on, it
 * checks each property's name, uniqueness and value. allFieldsBound must run after object() has
 * visited the whole tree, because it reads the bindings that walk made.
 */
#include "form_compiler/form_validator.h"

#include "form_text/form_error.h"
#include "toolkit/vocabulary/class_vocabulary.h"
#include "toolkit/vocabulary/named_colours.h"

#include <algorithm>
#include <map>
#include <set>
#include <span>

namespace tcm::tools {

namespace {

using stream::ValueTag;

std::string where(SourcePos pos)
{
    return std::to_string(pos.line) + ":" + std::to_string(pos.column);
}

// "a, b, c"; long tables are cut short so the message stays one line.
template <typename Names>
std::string joined(const Names& names, std::size_t limit = 12)
{
    std::string out;
    std::size_t shown = 0;
    for (const auto& n : names) {
        // With the default limit of 12, a thirteenth name is replaced by ", ..." and the loop
        // stops there.
        if (shown == limit)
            return out + ", ...";
        // The separator goes before every item but the first, so {"a", "b"} gives "a, b".
        out += (shown++ ? ", " : "") + std::string(n);
    }
    // An empty table reads "none", so a message such as "(fields: none)" still reads as a
    // sentence.
    return out.empty() ? "none" : out;
}

// Gives the wording for a value that was given but refused, placed after "not" in messages; only
// identifiers quote their own text, all other values are described by kind.
std::string describeValue(const FormValue& v)
{
    switch (v.tag) {
    case ValueTag::Int8:
    case ValueTag::Int16:
    case ValueTag::Int32: return "an integer";
    case ValueTag::True:
    case ValueTag::False: return "a boolean";
    case ValueTag::String:
    case ValueTag::LString: return "a string";
    case ValueTag::Utf8String: return "a UTF-8 string";
    case ValueTag::WString: return "a wide string";
    case ValueTag::Ident: return "the identifier '" + v.data + "'";
    case ValueTag::Binary: return "a byte block";
    case ValueTag::Set: return "a set";
    case ValueTag::List: return "a list";
    case ValueTag::Null: break;
    }
    return "a value";
}

using toolkit::ClassVocabulary;
using toolkit::StoredProperty;
using toolkit::ValueKind;

// Collects the toolkit's colour names, so a refused colour identifier can list the accepted ones.
std::vector<std::string_view> colourNames()
{
    std::vector<std::string_view> names;
    for (const toolkit::NamedColour& c : toolkit::namedColours())
        names.push_back(c.name);
    return names;
}

// Holds the state of one validation pass: the names seen so far, the window class taken from the
// listing, and the fields already bound. It keeps references to the file name and options.
class Validator {
public:
    Validator(const std::string& file, const ValidationOptions& options) : file_(file), options_(options) {}

    void object(const FormObject& obj, bool isRoot)
    {
        if (!obj.name.empty()) {
            // Unnamed objects are skipped. The first position of each name is kept, so the second
            // use is reported together with where the first one was.
            const auto [it, fresh] = objectNames_.emplace(obj.name, obj.namePos);
            if (!fresh)
                fail(obj.namePos, "duplicate object name '" + obj.name + "' (first used at "
                                      + where(it->second) + ")");
        }
        // The root runs windowClass() before any child runs field(). That order matters because
        // field() messages name windowClass_, which windowClass() sets.
        if (options_.published)
            isRoot ? windowClass(obj) : field(obj);
        const ClassVocabulary* cls = nullptr;
        if (options_.useVocabulary) {
            // vocabularyOf either returns a class or throws, so cls is non-null whenever the
            // vocabulary is on.
            cls = vocabularyOf(obj, isRoot);
            properties(*cls, obj);
        }
        for (const FormObject& child : obj.children) {
            // A child of a class that cannot hold controls is refused at the child's class
            // position before it is itself checked. With the vocabulary off, cls stays null and
            // any object may have children.
            if (cls && !cls->holdsControls)
                fail(child.classPos, std::string(cls->name) + " cannot hold other controls");
            object(child, false);
        }
    }

    // Every published field has met its control.
    void allFieldsBound(const FormObject& root) const
    {
        if (!options_.published)
            return;
        // Any listed field that field() never bound is reported at the root's name, since no
        // object in the source stands for it; only the first such field is reported.
        for (const ListedField& f : options_.published->fields)
            if (!boundFields_.contains(f.name))
                fail(root.namePos, "field '" + f.name + "' (" + f.className + ") of " + windowClass_
                                       + " has no control in the description");
    }

private:
    [[noreturn]] void fail(SourcePos pos, const std::string& message) const
    {
        throw FormError(file_, pos, message);
    }

    void windowClass(const FormObject& root)
    {
        // Stored so that later field messages can name the window class. It is also the class the
        // root must have.
        windowClass_ = options_.published->windowClass;
        if (root.className != windowClass_)
            fail(root.classPos, "the description is of class '" + root.className + "', the window's class is "
                                    + windowClass_);
    }

    // A control is bound to the field of its name, which must hold its class.
    void field(const FormObject& obj)
    {
        const std::vector<ListedField>& fields = options_.published->fields;
        // Fields are matched by exact name. An unnamed control matches no field and is refused,
        // and the message lists up to 12 field names.
        const auto f = std::find_if(fields.begin(), fields.end(), [&](const ListedField& l) { return l.name == obj.name; });
        if (f == fields.end()) {
            std::vector<std::string> names;
            for (const ListedField& l : fields)
                names.push_back(l.name);
            fail(obj.namePos, windowClass_ + " has no field '" + obj.name + "' (fields: " + joined(names) + ")");
        }
        // The control's class may equal the field's class or derive from it; see isA.
        if (!isA(obj.className, f->className))
            fail(obj.classPos, "field '" + obj.name + "' of " + windowClass_ + " is a " + f->className + ", not a "
                                   + obj.className);
        // A field is bound only after both checks pass, so boundFields_ holds only fields whose
        // control matched.
        boundFields_.insert(obj.name);
    }

    // Whether a control of `className` may be stored in a field of `fieldClass`.
    bool isA(const std::string& className, const std::string& fieldClass) const
    {
        // An exact match is accepted even with the vocabulary off. Without the vocabulary,
        // derivation cannot be checked, so anything else is refused.
        if (className == fieldClass)
            return true;
        if (!options_.useVocabulary)
            return false;
        // Climbs the base chain starting from the control's own class. An unknown class yields
        // null at once, and the answer is false.
        for (const ClassVocabulary* c = toolkit::findControlVocabulary(className); c; c = c->base)
            if (c->name == fieldClass)
                return true;
        return false;
    }

    // The root is the window itself, of the program's own window class; every
    // other object is a control the toolkit creates by class name.
    const ClassVocabulary* vocabularyOf(const FormObject& obj, bool isRoot) const
    {
        // The root always uses the form vocabulary, whatever class name it carries.
        if (isRoot)
            return &toolkit::formVocabulary();
        const ClassVocabulary* cls = toolkit::findControlVocabulary(obj.className);
        if (!cls)
            fail(obj.classPos, "unknown class '" + obj.className + "' (control classes: "
                                   + joined(toolkit::controlClassNames()) + ")");
        return cls;
    }

    void properties(const ClassVocabulary& cls, const FormObject& obj) const
    {
        // This map is kept per object, so two objects may each set the same property but one
        // object may not set it twice. Membership in the class is checked first, so an unknown
        // name is reported as unknown even when repeated.
        std::map<std::string, SourcePos> seen;
        for (const FormProperty& p : obj.properties) {
            const StoredProperty* property = cls.find(p.name);
            if (!property)
                fail(p.pos, std::string(cls.name) + " has no property '" + p.name + "'");
            const auto [it, fresh] = seen.emplace(p.name, p.pos);
            if (!fresh)
                fail(p.pos, "'" + p.name + "' is set twice (first at " + where(it->second) + ")");
            value(*property, p.value);
        }
    }

    [[noreturn]] void refuse(const StoredProperty& property, const FormValue& v, const std::string& given) const
    {
        fail(v.pos, "'" + std::string(property.name) + "' takes " + describeAccepted(property) + ", not " + given);
    }

    void name(const StoredProperty& property, std::string_view name, SourcePos pos, const char* what) const
    {
        if (takesName(property, name))
            return;
        // Once a name is refused, colour properties list the toolkit's colour names and other
        // kinds list property.names; joined caps both lists.
        const std::string choices = property.kind == ValueKind::Colour ? joined(colourNames())
                                                                      : joined(property.names);
        fail(pos, "'" + std::string(name) + "' is not " + what + " of " + std::string(property.name)
                      + " (one of: " + choices + ")");
    }

    void value(const StoredProperty& property, const FormValue& v) const
    {
        // The tag must suit the property's kind before any kind-specific check runs. A mismatch is
        // worded by describeValue.
        if (!takesTag(property.kind, v.tag))
            refuse(property, v, describeValue(v));
        switch (property.kind) {
        case ValueKind::Integer:
            // The integer must be among property.integers. The refusal shows the number itself,
            // e.g. "not 300".
            if (!property.integers.contains(v.integer))
                refuse(property, v, std::to_string(v.integer));
            return;
        case ValueKind::Identifier:
        case ValueKind::Colour:
            // Only identifier values are checked by name. Any other tag that passed takesTag is
            // accepted as it stands.
            if (v.tag == ValueTag::Ident)
                name(property, v.data, v.pos, "a value");
            return;
        case ValueKind::Set:
            // names and namePositions are indexed together, so each member's error points at that
            // member.
            for (std::size_t i = 0; i < v.names.size(); ++i)
                name(property, v.names[i], v.namePositions[i], "a member");
            return;
        case ValueKind::TextList:
            for (const FormValue& item : v.items)
                if (!toolkit::isTextTag(item.tag))
                    fail(item.pos, "'" + std::string(property.name) + "' holds strings only, not "
                                       + describeValue(item));
            return;
        case ValueKind::Handler:
            return handler(v);
        default:
            return;
        }
    }

    void handler(const FormValue& v) const
    {
        // The listing's handlers take precedence over methods when both are given. With neither,
        // any handler name is accepted.
        const std::vector<std::string>* listed = options_.published ? &options_.published->handlers
                                                 : options_.methods  ? &*options_.methods
                                                                     : nullptr;
        if (!listed)
            return;
        const std::vector<std::string>& methods = *listed;
        if (std::find(methods.begin(), methods.end(), v.data) == methods.end())
            fail(v.pos, "'" + v.data + "' is not a method of the form (methods: " + joined(methods) + ")");
    }

    // These are references, not copies, so the Validator must not outlive the arguments passed to
    // validateForm.
    const std::string& file_;
    const ValidationOptions& options_;
    std::map<std::string, SourcePos> objectNames_;
    std::string windowClass_;
    std::set<std::string> boundFields_;
};

}  // namespace

void validateForm(const FormObject& root, const std::string& fileName, const ValidationOptions& options)
{
    Validator validator(fileName, options);
    // Order matters: allFieldsBound reads boundFields_, which is filled only while object() walks
    // the tree.
    validator.object(root, true);
    validator.allFieldsBound(root);
}

}  // namespace tcm::tools

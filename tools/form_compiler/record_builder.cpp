/*
 * Copies a parsed FormObject tree into stream::ObjectRecord form, recursing through children and
 * nested list items in source order. String data is carried over as raw bytes and set names are
 * copied, while source positions are left behind.
 */
#include "form_compiler/record_builder.h"

namespace tcm::tools {

namespace {

stream::Value buildValue(const FormValue& v)
{
    stream::Value out;
    out.tag = v.tag;
    out.integer = v.integer;
    out.data = bytes::Bytes(reinterpret_cast<const std::uint8_t*>(v.data.data()), v.data.size());
    for (const FormValue& item : v.items)
        out.items.push_back(buildValue(item));
    for (const std::string& name : v.names)
        out.names.push_back(name);
    return out;
}

}  // namespace

stream::ObjectRecord buildRecord(const FormObject& form)
{
    stream::ObjectRecord out;
    out.className = form.className;
    out.name = form.name;
    for (const FormProperty& p : form.properties)
        out.properties.push_back({p.name, buildValue(p.value)});
    for (const FormObject& child : form.children)
        out.children.push_back(buildRecord(child));
    return out;
}

}  // namespace tcm::tools

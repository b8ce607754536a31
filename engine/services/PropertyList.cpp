/*
 * Converts between XML property lists and trees of `Value`, with pugixml handling the markup.
 * Reading and writing are mirrored recursive walks: each element stands for one value, and arrays
 * and dictionaries recurse into their children. An element of a kind that the reader does not know
 * becomes an empty value, so one odd entry does not fail the whole text.
 */
#include "engine/services/PropertyList.h"

#include <pugixml.hpp>

#include <sstream>

namespace engine {

namespace {

// The root dictionary is at depth 0, so values down to depth 32 are read and deeper ones come back
// empty. That bounds the recursion on nested input.
constexpr int kMaxDepth = 32;

Value readValue(pugi::xml_node element, int depth)
{
    const std::string_view kind = element.name();
    if (depth > kMaxDepth)
        return {};
    if (kind == "string")
        return element.text().get();
    if (kind == "integer")
        return element.text().as_int();
    if (kind == "real")
        return element.text().as_double();
    if (kind == "true" || kind == "false")
        return kind == "true";
    if (kind == "array") {
        auto array = make<Array>();
        for (const auto item : element.children()) {
            if (item.type() == pugi::node_element)
                array->add(readValue(item, depth + 1));
        }
        return array;
    }
    if (kind == "dict") {
        auto dictionary = make<Dictionary>();
        // The value is whatever node follows the key. A key with nothing after it yields a null
        // node, whose name is empty, and so an empty value.
        for (const auto key : element.children("key"))
            dictionary->set(key.text().get(), readValue(key.next_sibling(), depth + 1));
        return dictionary;
    }
    return {};
}

void writeValue(pugi::xml_node parent, const Value& value)
{
    if (value.isBool()) {
        parent.append_child(value.asBool() ? "true" : "false");
    } else if (value.isInt()) {
        parent.append_child("integer").text() = value.asInt();
    } else if (value.isDouble()) {
        parent.append_child("real").text() = value.asDouble();
    } else if (const auto array = value.asArray()) {
        const auto element = parent.append_child("array");
        for (const Value& item : *array)
            writeValue(element, item);
    } else if (const auto dictionary = value.asDictionary()) {
        auto element = parent.append_child("dict");
        for (const auto& [key, item] : *dictionary) {
            element.append_child("key").text() = key.c_str();
            writeValue(element, item);
        }
    } else {
        parent.append_child("string").text() = value.asText().c_str();
    }
}

} // namespace

Ref<Dictionary> parsePropertyList(std::string_view xml)
{
    pugi::xml_document document;
    // The extra flag keeps text of nothing but spaces when it is the sole child of its element.
    // The default would drop it, and a string of two spaces would be read as empty.
    if (!document.load_buffer(xml.data(), xml.size(), pugi::parse_default | pugi::parse_ws_pcdata_single))
        return nullptr;
    // A missing `plist` or `dict` is a null node here, not an error, and `readValue` answers it
    // with an empty value.
    return readValue(document.child("plist").child("dict"), 0).asDictionary();
}

std::string formatPropertyList(const Dictionary& root)
{
    pugi::xml_document document;
    auto list = document.append_child("plist");
    list.append_attribute("version") = "1.0";
    writeValue(list, root.copy());
    std::ostringstream xml;
    document.save(xml, "  ");
    return xml.str();
}

} // namespace engine

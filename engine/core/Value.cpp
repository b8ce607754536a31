#include "engine/core/Value.h"

#include <algorithm>

namespace engine {

namespace {

const Value kNothing;

template <class T, class Variant>
T getOr(const Variant& data, T fallback)
{
    const T* value = std::get_if<T>(&data);
    return value ? *value : fallback;
}

} // namespace

Value::Value() = default;
Value::Value(bool flag) : m_data(flag) {}
Value::Value(int number) : m_data(number) {}
Value::Value(double number) : m_data(number) {}
Value::Value(const char* text) : m_data(std::string(text ? text : "")) {}
Value::Value(std::string_view text) : m_data(std::string(text)) {}
Value::Value(std::string text) : m_data(std::move(text)) {}
Value::Value(const Value&) = default;
Value::Value(Value&&) noexcept = default;
Value& Value::operator=(const Value&) = default;
Value& Value::operator=(Value&&) noexcept = default;
Value::~Value() = default;

Value::Value(Ref<Array> array)
{
    if (array)
        m_data = std::move(array);
}

Value::Value(Ref<Dictionary> dictionary)
{
    if (dictionary)
        m_data = std::move(dictionary);
}

bool Value::isBool() const
{
    return std::holds_alternative<bool>(m_data);
}

bool Value::isInt() const
{
    return std::holds_alternative<int>(m_data);
}

bool Value::isDouble() const
{
    return std::holds_alternative<double>(m_data);
}

bool Value::isText() const
{
    return std::holds_alternative<std::string>(m_data);
}

bool Value::asBool(bool fallback) const
{
    return getOr(m_data, fallback);
}

int Value::asInt(int fallback) const
{
    return getOr(m_data, fallback);
}

double Value::asDouble(double fallback) const
{
    return isInt() ? asInt() : getOr(m_data, fallback);
}

const std::string& Value::asText() const
{
    static const std::string empty;
    return isText() ? std::get<std::string>(m_data) : empty;
}

Ref<Array> Value::asArray() const
{
    return getOr(m_data, Ref<Array>{});
}

Ref<Dictionary> Value::asDictionary() const
{
    return getOr(m_data, Ref<Dictionary>{});
}

Ref<Array> Array::of(std::initializer_list<Value> values)
{
    auto array = make<Array>();
    array->m_values = values;
    return array;
}

const Value& Array::at(int index) const
{
    return index >= 0 && index < count() ? m_values[index] : kNothing;
}

Ref<Dictionary> Array::dictionaryAt(int index) const
{
    return at(index).asDictionary();
}

void Array::add(Value value)
{
    m_values.push_back(std::move(value));
}

Ref<Dictionary> Dictionary::of(std::initializer_list<Entry> entries)
{
    auto dictionary = make<Dictionary>();
    for (const auto& [key, value] : entries)
        dictionary->set(key, value);
    return dictionary;
}

Ref<Dictionary> Dictionary::copy() const
{
    auto dictionary = make<Dictionary>();
    dictionary->m_entries = m_entries;
    return dictionary;
}

bool Dictionary::has(std::string_view key) const
{
    return &get(key) != &kNothing;
}

const Value& Dictionary::get(std::string_view key) const
{
    const auto entry = std::ranges::find(m_entries, key, &Entry::first);
    return entry != m_entries.end() ? entry->second : kNothing;
}

std::string Dictionary::getText(std::string_view key, std::string_view fallback) const
{
    const Value& value = get(key);
    return value.isText() ? value.asText() : std::string(fallback);
}

void Dictionary::set(std::string_view key, Value value)
{
    if (const auto entry = std::ranges::find(m_entries, key, &Entry::first); entry != m_entries.end())
        entry->second = std::move(value);
    else
        m_entries.emplace_back(key, std::move(value));
}

void Dictionary::remove(std::string_view key)
{
    std::erase_if(m_entries, [key](const Entry& entry) { return entry.first == key; });
}

} // namespace engine

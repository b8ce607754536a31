#pragma once

#include "engine/core/Ref.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

class Array;
class Dictionary;

/// Nothing, a flag, a number, a text, or a shared array or dictionary. A getter of another kind gives its fallback.
class Value {
public:
    Value();
    Value(bool flag);
    Value(int number);
    Value(double number);
    Value(const char* text);
    Value(std::string_view text);
    Value(std::string text);
    Value(Ref<Array> array);
    Value(Ref<Dictionary> dictionary);
    Value(const void*) = delete;
    Value(const Value&);
    Value(Value&&) noexcept;
    Value& operator=(const Value&);
    Value& operator=(Value&&) noexcept;
    ~Value();

    bool isBool() const;
    bool isInt() const;
    bool isDouble() const;
    bool isText() const;

    bool asBool(bool fallback = false) const;
    int asInt(int fallback = 0) const;
    /// Also reads an integer.
    double asDouble(double fallback = 0) const;
    const std::string& asText() const;
    /// Null for another kind.
    Ref<Array> asArray() const;
    Ref<Dictionary> asDictionary() const;

private:
    std::variant<std::monostate, bool, int, double, std::string, Ref<Array>, Ref<Dictionary>> m_data;
};

class Array final : public Object {
public:
    static Ref<Array> of(std::initializer_list<Value> values);

    int count() const { return static_cast<int>(m_values.size()); }
    /// Nothing for an index out of range.
    const Value& at(int index) const;
    Ref<Dictionary> dictionaryAt(int index) const;
    void add(Value value);

    std::vector<Value>& values() { return m_values; }
    auto begin() const { return m_values.begin(); }
    auto end() const { return m_values.end(); }

private:
    std::vector<Value> m_values;
};

/// A small record keyed by text, in order of insertion: `Dictionary::of({{"type", "normal"}, {"mini", 1}})`.
class Dictionary final : public Object {
public:
    using Entry = std::pair<std::string, Value>;

    static Ref<Dictionary> of(std::initializer_list<Entry> entries);
    /// Nested arrays and dictionaries stay shared.
    Ref<Dictionary> copy() const;

    bool has(std::string_view key) const;
    const Value& get(std::string_view key) const;
    bool getBool(std::string_view key, bool fallback = false) const { return get(key).asBool(fallback); }
    int getInt(std::string_view key, int fallback = 0) const { return get(key).asInt(fallback); }
    double getDouble(std::string_view key, double fallback = 0) const { return get(key).asDouble(fallback); }
    float getFloat(std::string_view key, float fallback = 0) const
    {
        return static_cast<float>(getDouble(key, fallback));
    }
    std::string getText(std::string_view key, std::string_view fallback = {}) const;
    Ref<Array> getArray(std::string_view key) const { return get(key).asArray(); }
    Ref<Dictionary> getDictionary(std::string_view key) const { return get(key).asDictionary(); }

    void set(std::string_view key, Value value);
    void remove(std::string_view key);

    int count() const { return static_cast<int>(m_entries.size()); }
    auto begin() const { return m_entries.begin(); }
    auto end() const { return m_entries.end(); }

private:
    std::vector<Entry> m_entries;
};

} // namespace engine

/*
 * Keeps settings in a dictionary that is read once, at construction. `set` changes memory only and
 * notes whether anything differs; `flush` then writes the whole dictionary. An unreadable file is
 * moved aside before anything can be written, and if the move fails, writing stays off for the
 * life of the object.
 */
#include "engine/services/Settings.h"

#include "engine/core/Log.h"
#include "engine/services/PropertyList.h"

#include <filesystem>

namespace engine {

namespace {

bool isSame(const Value& a, const Value& b)
{
    // Values of different kinds differ. Kinds not listed, such as doubles, always count as
    // changed, which costs a write but loses nothing.
    return (a.isBool() && b.isBool() && a.asBool() == b.asBool()) ||
           (a.isInt() && b.isInt() && a.asInt() == b.asInt()) || (a.isText() && b.isText() && a.asText() == b.asText());
}

bool isTaken(const std::string& path)
{
    std::error_code ignored;
    return std::filesystem::exists(path, ignored);
}

} // namespace

// `m_path` is used to read `m_values`, so it must stay declared before it.
Settings::Settings(const Files& files)
    : m_files(files), m_path(files.writablePath() + std::string(kFileName)), m_values(files.readPropertyList(m_path))
{
    if (m_values)
        return;
    m_values = make<Dictionary>();
    // Having no file at all is an ordinary first start, with nothing to set aside.
    if (isTaken(m_path))
        setAside();
}

void Settings::setAside()
{
    std::string aside = m_path + ".damaged";
    // Earlier copies are kept: the names run `.damaged`, `.damaged2`, `.damaged3`.
    for (int number = 2; isTaken(aside); ++number)
        aside = m_path + ".damaged" + std::to_string(number);

    std::error_code error;
    std::filesystem::rename(m_path, aside, error);
    m_mayWrite = !error;
    if (m_mayWrite)
        logWarning("The settings could not be read and start afresh; the old file is kept as {}", aside);
    else
        logWarning("{} can be neither read nor moved ({}); settings will not be saved", m_path, error.message());
}

void Settings::set(std::string_view key, Value value)
{
    m_changed = m_changed || !isSame(m_values->get(key), value);
    m_values->set(key, std::move(value));
}

bool Settings::flush()
{
    if (!m_changed)
        return true;
    if (!m_mayWrite)
        return false;
    // After a failed write `m_changed` stays set, so the next flush tries again; `m_failing` mutes
    // the warning until a write succeeds.
    m_changed = !m_files.write(m_path, formatPropertyList(*m_values));
    if (m_changed && !m_failing)
        logWarning("Cannot write {}; changed settings will be lost when the game ends", m_path);
    m_failing = m_changed;
    return !m_changed;
}

} // namespace engine

#pragma once

#include "engine/services/Files.h"

namespace engine {

/// Small persistent state, kept as a property list in the writable path.
class Settings final {
public:
    static constexpr std::string_view kFileName = "settings.plist";

    /// A file that cannot be read is set aside, never overwritten.
    explicit Settings(const Files& files);

    bool getBool(std::string_view key, bool fallback = false) const { return m_values->getBool(key, fallback); }
    int getInt(std::string_view key, int fallback = 0) const { return m_values->getInt(key, fallback); }
    double getDouble(std::string_view key, double fallback = 0) const { return m_values->getDouble(key, fallback); }
    std::string getText(std::string_view key, std::string_view fallback = {}) const
    {
        return m_values->getText(key, fallback);
    }

    void set(std::string_view key, Value value);
    /// Writes the file when something has changed. A failure is logged once and leaves the old file whole.
    bool flush();

private:
    void setAside();

    const Files& m_files;
    std::string m_path;
    Ref<Dictionary> m_values;
    bool m_changed = false;
    bool m_mayWrite = true;
    bool m_failing = false;
};

Settings& settings();

} // namespace engine

#pragma once

#include "engine/core/Value.h"

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// A relative path is looked up in the package; an absolute one is taken as it is.
class Files final {
public:
    Files(std::string packageDir, std::string writableDir);

    /// Absolute, ending in "/".
    const std::string& writablePath() const { return m_writableDir; }
    std::string fullPath(std::string_view path) const;

    bool exists(std::string_view path) const;
    std::optional<std::string> read(std::string_view path) const;
    /// All or nothing: a temporary file is written, synced and renamed. Missing folders are made.
    bool write(std::string_view path, std::string_view bytes) const;
    bool remove(std::string_view path) const;
    /// An XML property list whose root is a dictionary; null when it is absent or unreadable.
    Ref<Dictionary> readPropertyList(std::string_view path) const;

private:
    std::string m_packageDir;
    std::string m_writableDir;
};

const Files& files();

} // namespace engine

/*
 * Reads, writes and removes files, taking relative paths from the package folder. Paths pass
 * through fullPath, which joins by plain concatenation and so relies on the constructor having
 * given the folder its trailing slash. Failures come back as false, an empty optional or null.
 */
#include "engine/services/Files.h"

#include "engine/services/PropertyList.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>

namespace engine {

namespace {

namespace fs = std::filesystem;

using File = std::unique_ptr<std::FILE, decltype([](std::FILE* file) { std::fclose(file); })>;

std::string asFolder(const std::string& path)
{
    // Joining an empty component adds the trailing slash: "data" seen from /home/game becomes
    // "/home/game/data/".
    return (fs::absolute(path) / "").lexically_normal().string();
}

bool writeAndSync(const std::string& path, std::string_view bytes)
{
    const File file(std::fopen(path.c_str(), "wbe"));
    // Empty input skips fwrite, which returns 0 for a zero-size item and would look like a
    // failure. fflush comes before fsync, which cannot see bytes still in stdio's buffer.
    return file && (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file.get()) == 1) &&
           std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0;
}

} // namespace

Files::Files(std::string packageDir, std::string writableDir)
    : m_packageDir(asFolder(packageDir)), m_writableDir(asFolder(writableDir))
{
    std::error_code ignored; // every write reports its own failure
    fs::create_directories(m_writableDir, ignored);
}

std::string Files::fullPath(std::string_view path) const
{
    return path.starts_with('/') ? std::string(path) : m_packageDir + std::string(path);
}

bool Files::exists(std::string_view path) const
{
    return access(fullPath(path).c_str(), R_OK) == 0;
}

std::optional<std::string> Files::read(std::string_view path) const
{
    const std::string full = fullPath(path);
    std::error_code error;
    const auto size = fs::file_size(full, error);
    const File file(error ? nullptr : std::fopen(full.c_str(), "rbe"));
    if (!file)
        return std::nullopt;
    std::string bytes(size, '\0');
    // A file that shrank after its size was taken counts as unreadable; one that grew is cut at
    // the old size.
    if (std::fread(bytes.data(), 1, size, file.get()) != size)
        return std::nullopt;
    return bytes;
}

bool Files::write(std::string_view path, std::string_view bytes) const
{
    const std::string target = fullPath(path);
    // Lies beside the target so that the rename stays within one folder; the process id keeps two
    // processes from sharing it.
    const std::string temporary = target + "." + std::to_string(getpid()) + ".tmp";
    std::error_code ignored;
    fs::create_directories(fs::path(target).parent_path(), ignored);
    if (writeAndSync(temporary, bytes) && std::rename(temporary.c_str(), target.c_str()) == 0)
        return true;
    remove(temporary);
    return false;
}

bool Files::remove(std::string_view path) const
{
    return unlink(fullPath(path).c_str()) == 0;
}

Ref<Dictionary> Files::readPropertyList(std::string_view path) const
{
    const auto xml = read(path);
    return xml ? parsePropertyList(*xml) : nullptr;
}

} // namespace engine

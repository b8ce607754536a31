#pragma once

#include "kit/Emitter.h"

namespace art {

/// One row of a table. The name has its ending: "ok.png".
struct Picture {
    std::string name;
    Size size;
    Drawing drawing;
};

using Pictures = std::vector<Picture>;

/// "loading_" and 3 give "loading_03.png".
std::string numbered(const std::string& prefix, int number);
/// The rows `numbered(prefix, first)` to `numbered(prefix, last)`.
Pictures frames(const std::string& prefix, int first, int last, Size size,
                const std::function<void(Canvas&, int number)>& draw);
Pictures operator+(Pictures first, const Pictures& second);

struct Effect {
    std::string name; ///< with its ending: "snow.plist"
    Emitter emitter;
};

/// Where a table's files go.
class Folder final {
public:
    struct Target {
        std::string path;
        Language language;
    };

    explicit Folder(std::vector<Target> targets) : m_targets(std::move(targets)) {}

    void add(const Pictures& pictures) const;
    /// Writes `name`.png and `name`.plist; the pictures' names are the frames' names.
    void addSheet(const std::string& name, const Pictures& pictures) const;
    /// Writes each description with its picture beside it.
    void addParticles(const std::vector<Effect>& effects) const;

private:
    using Encoder = std::function<std::vector<std::string>(Language, bool& dependsOnLanguage)>;

    void write(const std::vector<std::string>& names, const Encoder& encode) const;

    std::vector<Target> m_targets;
};

class Package final {
public:
    explicit Package(std::string root) : m_root(std::move(root)) {}

    /// A folder under both "Eng/" and "Kor/". What has no words is drawn once for both.
    Folder folder(const std::string& path) const;
    /// A folder outside the language folders.
    Folder shared(const std::string& path) const;

private:
    std::string m_root;
};

/// Each table in assets/art/ defines this.
void describe(const Package& package);

} // namespace art

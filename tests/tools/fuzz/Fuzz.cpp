/*
 * Finds the target that the command line names, and turns raw input into the lines and frames it
 * is fed with. The Entry objects fill the registry during static initialisation, so chooseTarget
 * has to run after that.
 */
#include "Fuzz.h"

#include "engine/core/Log.h"
#include "net/wire/Frame.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>

namespace pomo::fuzz {
namespace {

// An input may name any address, and none but this machine's is to be asked.
void cutOffTheWeb()
{
    for (const char* variable : {"http_proxy", "https_proxy"})
        setenv(variable, "http://127.0.0.1:1", 1);
}

} // namespace

std::map<std::string, Factory>& targets()
{
    // Local to the function, so that it exists at the first call: Entry objects in other files
    // register before main, in no fixed order between files.
    static std::map<std::string, Factory> factories;
    return factories;
}

std::unique_ptr<Target> chooseTarget(const std::vector<std::string>& arguments)
{
    engine::setLogLevel(engine::LogLevel::Off);
    cutOffTheWeb();

    std::string names;
    for (const auto& [name, factory] : targets()) {
        if (std::ranges::count(arguments, "--target=" + name) > 0)
            return factory();
        names += ' ' + name;
    }
    fmt::print(stderr, "pomo-fuzz: --target=NAME is needed, with one of{}\n", names);
    std::exit(EXIT_FAILURE);
}

std::vector<Line> linesOf(std::string_view input)
{
    std::vector<Line> lines;
    std::istringstream stream{std::string(input)};
    for (std::string text; std::getline(stream, text);)
        lines.push_back({text, server::parseObject(text).value_or(Json::Value())});
    return lines;
}

void deliver(const Line& line, const std::function<void(std::string_view)>& read)
{
    const std::string frame = wire::makeFrame(line.text, 1);
    // Taken from the frame itself, so the same line is cut alike when it is replayed by the same
    // build. The cut can be 0, which makes the first read empty, but never the whole size.
    const std::size_t cut = std::hash<std::string>()(frame) % frame.size();
    read(std::string_view(frame).substr(0, cut));
    read(std::string_view(frame).substr(cut));
}

} // namespace pomo::fuzz

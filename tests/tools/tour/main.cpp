/*
 * Reads the options, makes the picture folder and runs the chosen walks one after another, each in
 * a new Tour. A walk that throws is reported and the rest still run, but the exit status then
 * tells of the failure.
 */
#include "Tour.h"

#include <CLI/CLI.hpp>

#include <filesystem>
#include <iostream>
#include <set>

namespace {

using namespace pomo;

// Walks may share a name, so the set folds them into one choice for --only.
std::set<std::string> areaNames()
{
    std::set<std::string> names;
    for (const tour::Area& area : tour::Area::all())
        names.emplace(area.name);
    return names;
}

bool visit(const tour::Area& area, Language language, const std::string& folder, int checkRedraw)
{
    try {
        // With the folder "out", the area "shops" and the stop "gold", the picture becomes
        // "out/shops-gold.png".
        tour::Tour tour(language, folder + '/' + std::string(area.name) + '-', checkRedraw);
        area.walk(tour);
        return true;
    } catch (const std::exception& error) {
        std::cerr << "pomo-tour: " << area.name << ": " << error.what() << '\n';
        return false;
    }
}

} // namespace

int main(int argc, char** argv)
{
    std::string folder;
    std::string language = "en";
    std::set<std::string> only;
    // Stays 0 when the option is not given; the option itself takes 1 or more.
    int checkRedraw = 0;

    CLI::App app("Visits every screen and popup by touches, and writes a picture of each.", "pomo-tour");
    app.failure_message(
        [](const CLI::App*, const CLI::Error& error) { return "pomo-tour: " + std::string(error.what()) + '\n'; });
    app.add_option("--out", folder, "The folder for the pictures; made when missing")->required()->type_name("DIR");
    app.add_option("--lang", language, "The language (default: en)")->check(CLI::IsMember({"en", "ko"}));
    app.add_option("--only", only, "Visit only these areas")->check(CLI::IsMember(areaNames()));
    app.add_option("--check-redraw", checkRedraw,
                   "Every N frames, compare the frame drawn in parts with the whole one, pixel for pixel")
        ->check(CLI::Range(1, 1'000'000))
        ->type_name("N");
    CLI11_PARSE(app, argc, argv);

    // The error code is what counts: create_directories() also returns false when the folder
    // already exists.
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        std::cerr << "pomo-tour: cannot make " << folder << ": " << error.message() << '\n';
        return EXIT_FAILURE;
    }

    bool complete = true;
    for (const tour::Area& area : tour::Area::all()) {
        // An empty set means no --only, so every walk runs. The result is gathered with &=, which
        // still calls visit() after an earlier failure, where && would skip it.
        if (only.empty() || only.contains(std::string(area.name)))
            complete &= visit(area, language == "ko" ? Language::Korean : Language::English, folder, checkRedraw);
    }
    return complete ? EXIT_SUCCESS : EXIT_FAILURE;
}

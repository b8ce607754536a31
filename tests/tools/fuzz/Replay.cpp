// The program without libFuzzer: it feeds the target every file in the folder that is its last argument.

#include "Fuzz.h"

#include <filesystem>
#include <fstream>

#include <fmt/core.h>

int main(int argc, char** argv)
try {
    const auto target = pomo::fuzz::chooseTarget({argv, argv + argc});
    for (const auto& entry : std::filesystem::directory_iterator(argv[argc - 1])) {
        fmt::print(stderr, "{}\n", entry.path().string());
        std::ifstream file(entry.path(), std::ios::binary);
        target->feed(std::string(std::istreambuf_iterator(file), {}));
    }
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    fmt::print(stderr, "pomo-fuzz: {}\n", error.what());
    return EXIT_FAILURE;
}

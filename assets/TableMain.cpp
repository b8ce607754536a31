/*
 * Passes the folder named by its single argument to the art description; exits with 2 on wrong
 * usage, 1 on an exception.
 */
#include "kit/Package.h"

#include <cstdio>
#include <exception>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s PACKAGE_DIR\n", argv[0]);
        return 2;
    }
    try {
        art::describe(art::Package(argv[1]));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: error: %s\n", argv[0], error.what());
        return 1;
    }
}

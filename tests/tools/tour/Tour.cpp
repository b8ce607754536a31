/*
 * Names and saves the pictures, and keeps the list of walks that each Area joins, as a copy, from
 * its constructor.
 */
#include "Tour.h"

#include <iostream>

namespace pomo::tour {
namespace {

std::vector<Area>& areas()
{
    // Made on first use, because Areas in other files register during static initialisation, whose
    // order between files is not fixed.
    static std::vector<Area> areas;
    return areas;
}

} // namespace

Tour::Tour(Language language, std::string filePrefix, int checkRedraw)
    : GameDriver({.language = language, .pixels = true, .checkRedraw = checkRedraw}),
      m_filePrefix(std::move(filePrefix))
{
}

void Tour::stop(std::string_view name)
{
    const std::string path = m_filePrefix + std::string(name) + ".png";
    screenshot(path);
    std::cout << path << '\n';
}

void Tour::stopAfter(double seconds, std::string_view name)
{
    advance(seconds);
    stop(name);
}

Area::Area(std::string_view name, Walk walk) : name(name), walk(walk)
{
    areas().push_back(*this);
}

const std::vector<Area>& Area::all()
{
    return areas();
}

} // namespace pomo::tour

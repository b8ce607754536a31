#pragma once

#include <cstdint>
#include <ctime>

namespace engine {

/// The numbers are stored by the game.
enum class Language { English = 0, German = 4, Korean = 8 };

class Calendar {
public:
    virtual ~Calendar() = default;
    /// Seconds since 1970.
    virtual double now() const = 0;
    virtual std::tm localTime(std::time_t time) const = 0;
    std::time_t seconds() const { return static_cast<std::time_t>(now()); }
    std::tm localNow() const { return localTime(seconds()); }
};

class SystemCalendar final : public Calendar {
public:
    double now() const override;
    std::tm localTime(std::time_t time) const override;
};

Language deviceLanguage();
const Calendar& calendar();

/// The shared generator's next value modulo `range`; 0, without a draw, when the range is empty.
int randomBelow(int range);
void seedRandom(std::uint32_t seed);

} // namespace engine

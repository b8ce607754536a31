#pragma once

#include <concepts>
#include <functional>
#include <utility>

namespace engine {

/// A callback that is offered an argument and need not take it.
template <class Argument>
class Callback {
public:
    Callback() = default;
    template <std::invocable<Argument> F>
    requires(!std::same_as<F, Callback>) Callback(F function) : m_function(std::move(function)) {}
    template <std::invocable F>
    requires(!std::invocable<F, Argument>) Callback(F function)
    {
        if constexpr (std::same_as<F, std::function<void()>>) {
            if (!function)
                return;
        }
        m_function = [function = std::move(function)](Argument) mutable { function(); };
    }

    explicit operator bool() const { return static_cast<bool>(m_function); }
    void operator()(Argument argument) const { m_function(argument); }

private:
    std::function<void(Argument)> m_function;
};

} // namespace engine

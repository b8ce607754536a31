#pragma once

namespace engine {

/// Durations are written as floats and frames add up as doubles: without this much grace, 0.2 s would take 13 frames.
inline constexpr double kTimeGrace = 1e-4;

} // namespace engine

#pragma once

#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

namespace engine {

/// An emitter, described by an XML property list whose root dictionary holds (all optional but the first):
///
///     texture                      a picture's path, relative to the description's folder
///     count                        the most particles alive at once
///     duration                     seconds of emission; -1 is endless
///     rate                         particles a second; by default count / life
///     life                         seconds
///     angle, speed                 degrees counter-clockwise from the right (90 is up); points a second
///     spreadX, spreadY             how far from the emitter a particle may start
///     gravityX, gravityY           points a second squared
///     drag                         the share of its speed that a particle loses in a second
///     startSize, endSize           width in points
///     rotation, spin               clockwise degrees at birth; degrees a second
///     startRed, startGreen, startBlue, startAlpha, and the same with "end"     0 to 1; 1 by default
///     additive                     true or false
///
/// Each number from `life` on may have a partner "...Variance": a particle takes the value plus or minus up to that.
/// Without an end size or an end colour channel, a particle keeps the one it started with.
/// Particles stay where they were born when the emitter moves, and never draw from the game's generator.
class Particles final : public Node {
public:
    static constexpr float kEndless = -1;

    /// Emits from the start.
    explicit Particles(const std::string& path);
    ~Particles() override;

    const std::string& path() const { return m_path; }
    float duration() const { return m_duration; }
    void setDuration(float seconds) { m_duration = seconds; }
    void setBlend(Blend blend) { m_blend = blend; }
    /// Ends the emission; living particles play out.
    void stop() { m_emitting = false; }
    /// Drops the living particles and emits from the beginning.
    void restart();
    bool isEmitting() const { return m_emitting; }
    /// The node removes itself once it has emitted and its last particle has died.
    void removeWhenDone() { m_removeWhenDone = true; }

private:
    struct Description;
    struct Particle;

    void onEnter() override;
    void draw(Renderer& renderer, const Transform& toWorld) override;
    void advance(float seconds);
    void emit(Vec2 origin);
    float scatter();

    std::string m_path;
    std::unique_ptr<Description> m_description;
    std::vector<Particle> m_particles;
    Blend m_blend = Blend::Normal;
    float m_duration = 0;
    float m_elapsed = 0;
    float m_due = 0;
    std::uint32_t m_noise;
    bool m_emitting = true;
    bool m_removeWhenDone = false;
};

} // namespace engine

/*
 * Reads an emitter's description and animates its particles frame by frame. The constructor turns
 * the property list into ranges, and onEnter() schedules advance(), which moves and drops
 * particles, emits those that are due and asks for a repaint; draw() then makes one quad of each
 * living particle. Randomness comes from scatter(), which works on the emitter's own m_noise.
 * Without a readable file or a texture the count stays 0, so nothing is emitted.
 */
#include "engine/scene/Particles.h"

#include "engine/assets/TextureCache.h"
#include "engine/core/Log.h"
#include "engine/services/Files.h"

#include <algorithm>

namespace engine {

namespace {

// Keeps the divisions by life away from 0: a count of 30 with life 0 gives a default rate of 3000
// a second.
constexpr float kShortestLife = 0.01f;

struct Range {
    float value = 0;
    float variance = 0;

    Range() = default;
    Range(const Dictionary& description, const std::string& key, float fallback = 0)
        : value(description.getFloat(key, fallback)), variance(description.getFloat(key + "Variance"))
    {
    }
};

/// A quality that a particle changes evenly over its life.
struct Change {
    Range start;
    std::optional<Range> end;

    Change() = default;
    Change(const Dictionary& description, const std::string& name, float fallback)
        : start(description, "start" + name, fallback)
    {
        // Asks whether the key exists, since an end of 0 is a real value: endAlpha 0 fades a
        // particle out, while no endAlpha keeps its start.
        if (description.has("end" + name))
            end.emplace(description, "end" + name);
    }
};

// kQualities is the number of entries before it and sizes the arrays; the list assigned to
// made.changes must keep this order.
enum Quality { kSize, kRed, kGreen, kBlue, kAlpha, kQualities };

} // namespace

struct Particles::Description {
    Ref<Texture> texture;
    std::size_t count = 0;
    float rate = 0;
    Range life, angle, speed, spreadX, spreadY, gravityX, gravityY, drag, rotation, spin;
    std::array<Change, kQualities> changes;
};

struct Particles::Particle {
    /// The emitter's place on the canvas at birth.
    Vec2 origin;
    // Measured from origin, in the emitter's own scaled and turned space; draw() applies that
    // space later.
    Vec2 position;
    Vec2 velocity;
    Vec2 gravity;
    float drag = 0;
    float rotation = 0;
    float spin = 0;
    float age = 0;
    float life = 0;
    // The values at birth and at the end of life.
    std::array<std::pair<float, float>, kQualities> changes;

    // A size going from 16 to 0 over a life of 2 is 12 at age 0.5. Life is at least kShortestLife,
    // so the division holds.
    float now(Quality quality) const { return std::lerp(changes[quality].first, changes[quality].second, age / life); }
};

Particles::Particles(const std::string& path) : m_path(path), m_description(std::make_unique<Description>())
{
    static std::uint32_t emitters = 0; // so that two of a kind don't look alike
    m_noise = ++emitters * 2654435761U;

    const auto file = files().readPropertyList(path);
    if (!file) {
        reportMissing("particle file", path);
        return;
    }
    Description& made = *m_description;
    // Takes the folder with its slash: "fx/fire.plist" gives "fx/". Without a slash, npos + 1
    // wraps to 0 and the prefix is empty.
    made.texture = textureCache().load(path.substr(0, path.rfind('/') + 1) + file->getText("texture"));
    // A negative count is raised to 0 before the cast, as a negative double has no defined value
    // as an unsigned integer.
    made.count = made.texture ? static_cast<std::size_t>(std::max(file->getDouble("count", 30), 0.0)) : 0;
    made.life = {*file, "life", 1};
    // Needs life to be read first. The default keeps about `count` particles alive: 30 with a life
    // of 2 gives 15 a second.
    made.rate = file->getFloat("rate", static_cast<float>(made.count) / std::max(made.life.value, kShortestLife));
    made.angle = {*file, "angle", 90};
    made.speed = {*file, "speed"};
    made.spreadX = {*file, "spreadX"};
    made.spreadY = {*file, "spreadY"};
    made.gravityX = {*file, "gravityX"};
    made.gravityY = {*file, "gravityY"};
    made.drag = {*file, "drag"};
    made.rotation = {*file, "rotation"};
    made.spin = {*file, "spin"};
    made.changes = {
        {{*file, "Size", 16}, {*file, "Red", 1}, {*file, "Green", 1}, {*file, "Blue", 1}, {*file, "Alpha", 1}}};
    m_duration = file->getFloat("duration", kEndless);
    m_blend = file->getBool("additive") ? Blend::Additive : Blend::Normal;
}

Particles::~Particles() = default;

void Particles::onEnter()
{
    everyFrame("particles", [this](float seconds) { advance(seconds); });
}

void Particles::restart()
{
    markChanged();
    m_particles.clear();
    m_elapsed = 0;
    m_due = 0;
    m_emitting = true;
}

float Particles::scatter()
{
    m_noise = m_noise * 1664525U + 1013904223U;
    // Uses the upper 24 bits, which a float holds exactly and which vary better than the low ones
    // in such a generator. Dividing by 2^23 gives 0 to just under 2, so the result runs from -1 to
    // just under 1.
    return static_cast<float>(m_noise >> 8) / (1 << 23) - 1;
}

void Particles::emit(Vec2 origin)
{
    const Description& from = *m_description;
    const auto pick = [this](const Range& range) { return range.value + range.variance * scatter(); };
    const float angle = pick(from.angle) * kRadiansPerDegree;

    // The extra scatter() makes a spread reach both ways: spreadX 20 without variance starts
    // particles between -20 and 20.
    Particle particle{.origin = origin,
                      .position = {pick(from.spreadX) * scatter(), pick(from.spreadY) * scatter()},
                      .velocity = Vec2{std::cos(angle), std::sin(angle)} * pick(from.speed),
                      .gravity = {pick(from.gravityX), pick(from.gravityY)},
                      .drag = pick(from.drag),
                      .rotation = pick(from.rotation),
                      .spin = pick(from.spin),
                      .life = std::max(pick(from.life), kShortestLife)};
    for (std::size_t i = 0; i < from.changes.size(); ++i) {
        const float start = pick(from.changes[i].start);
        particle.changes[i] = {start, from.changes[i].end ? pick(*from.changes[i].end) : start};
    }
    m_particles.push_back(particle);
}

void Particles::advance(float seconds)
{
    for (Particle& particle : m_particles) {
        particle.age += seconds;
        // The factor stops at 0, because a long frame could otherwise turn a particle round: drag
        // 3 over half a second would give -0.5.
        particle.velocity =
            (particle.velocity + particle.gravity * seconds) * std::max(1 - particle.drag * seconds, 0.0f);
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
    }
    // Done before emitting, so that the dead make room under the count. It also keeps age / life
    // below 1 for draw().
    std::erase_if(m_particles, [](const Particle& particle) { return particle.age >= particle.life; });

    if (m_emitting) {
        // Carries fractions from frame to frame: a rate of 30 at 60 frames a second adds 0.5, so
        // one particle comes every second frame.
        m_due += m_description->rate * seconds;
        const Vec2 origin = m_due >= 1 ? toWorld({}) : Vec2{};
        for (; m_due >= 1 && m_particles.size() < m_description->count; m_due -= 1)
            emit(origin);
        // With the count reached, due particles would pile up and burst out once places come free;
        // at most one is kept waiting.
        m_due = std::min(m_due, 1.0f);
        m_elapsed += seconds;
        // A negative duration never ends.
        m_emitting = m_duration < 0 || m_elapsed < m_duration;
    } else if (m_removeWhenDone && m_elapsed > 0 && m_particles.empty()) {
        // m_elapsed must be above 0, so an emitter stopped before its first advance stays in the
        // tree.
        return removeFromParent();
    }
    // Particles move on their own, and may wander out of the node's box.
    if (!m_particles.empty() || !drawnBox().empty())
        markChanged();
}

void Particles::draw(Renderer& renderer, const Transform& toWorld)
{
    if (m_particles.empty())
        return;
    // Particles exist only when the texture was loaded, so the pointer is not null here.
    const Texture& texture = *m_description->texture;
    // Size is the width; a 32 x 64 picture at size 16 is drawn 16 x 32.
    const float aspect = texture.size().height / texture.size().width;
    for (const Particle& particle : m_particles) {
        const auto channel = [&](Quality quality, int tint) {
            // Variance can push a channel outside 0 to 1, hence the clamp; 0.5 with a tint of 255
            // gives 127.
            return static_cast<std::uint8_t>(std::clamp(particle.now(quality), 0.0f, 1.0f) * static_cast<float>(tint));
        };
        const Color tint = tintAndOpacity();
        const float width = std::max(particle.now(kSize), 0.0f);
        const float cosine = std::cos(particle.rotation * kRadiansPerDegree);
        const float sine = std::sin(particle.rotation * kRadiansPerDegree);
        // Scale and rotation come from the emitter as it is now, but the place from the particle's
        // birth. Moving the emitter therefore leaves living particles behind, while turning it
        // turns them too.
        const Transform birthplace{toWorld.a, toWorld.b, toWorld.c, toWorld.d, particle.origin.x, particle.origin.y};

        Quad quad = Quad::over(
            Rect::around({}, {width, width * aspect}),
            birthplace * Transform{cosine, -sine, sine, cosine, particle.position.x, particle.position.y}, &texture,
            {channel(kRed, tint.r), channel(kGreen, tint.g), channel(kBlue, tint.b), channel(kAlpha, tint.a)});
        quad.blend = m_blend;
        renderer.draw(quad);
    }
}

} // namespace engine

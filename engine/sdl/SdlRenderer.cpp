#include "engine/sdl/SdlRenderer.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string_view>

namespace engine {

namespace {

/// Linear filtering reaches a little past a quad's edges, so a repainted part reaches past what changed.
constexpr int kPartPadding = 2;
/// More parts than this are joined, the two that waste the fewest pixels first.
constexpr std::size_t kMostParts = 8;
/// How the kept frame is held: as the window holds its pixels, so that keeping them changes none.
constexpr Uint32 kWindowFormat = SDL_PIXELFORMAT_ARGB8888;
/// Different frames the window must be seen to hold, each until the next was drawn, before it is trusted to.
constexpr int kFramesToTrust = 3;
/// How often a trusted window is looked at again: a display may come to swap buffers, as one that goes full screen.
constexpr int kFramesBetweenLooks = 600;

/// Mesa's renderers that draw with the CPU, by the names they give.
bool drawsInSoftware()
{
    constexpr unsigned kRendererName = 0x1F01;
    using GetString = const unsigned char* (*)(unsigned);
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const auto* name = getString && SDL_GL_GetCurrentContext() ? getString(kRendererName) : nullptr;
    if (!name)
        return false;
    const std::string_view renderer(reinterpret_cast<const char*>(name));
    return renderer.starts_with("llvmpipe") || renderer.starts_with("softpipe") || renderer.starts_with("Software");
}

/// Where a window's frame is shown by copying it out of its one back buffer, and never by swapping buffers.
bool showsByCopying()
{
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && (std::string_view(driver) == "x11" || std::string_view(driver) == "offscreen");
}

/// Where GLX can copy a rectangle of the back buffer to the window, a frame can show only what it repainted.
SdlRenderer::ShowParts findPartShowing(SDL_Renderer* renderer)
{
    SDL_RendererInfo info{};
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || std::string_view(driver) != "x11" || SDL_GetRendererInfo(renderer, &info) != 0 ||
        std::string_view(info.name) != "opengl")
        return {};
    using CurrentDisplay = void* (*)();
    using CurrentDrawable = unsigned long (*)();
    using Extensions = const char* (*)(void*, int);
    using CopyPart = void (*)(void*, unsigned long, int, int, int, int);
    const auto display = reinterpret_cast<CurrentDisplay>(SDL_GL_GetProcAddress("glXGetCurrentDisplay"));
    const auto drawable = reinterpret_cast<CurrentDrawable>(SDL_GL_GetProcAddress("glXGetCurrentDrawable"));
    const auto extensions = reinterpret_cast<Extensions>(SDL_GL_GetProcAddress("glXQueryExtensionsString"));
    const auto copyPart = reinterpret_cast<CopyPart>(SDL_GL_GetProcAddress("glXCopySubBufferMESA"));
    if (!display || !drawable || !extensions || !copyPart || !display())
        return {};
    const char* names = extensions(display(), 0);
    if (!names || std::string_view(names).find("GLX_MESA_copy_sub_buffer") == std::string_view::npos)
        return {};
    return [=](const std::vector<SDL_Rect>& parts, int height) {
        for (const SDL_Rect& part : parts)
            copyPart(display(), drawable(), part.x, height - part.y - part.h, part.w, part.h);
    };
}

std::size_t lookOf(const std::vector<Uint32>& pixels)
{
    return std::hash<std::string_view>{}(
        std::string_view(reinterpret_cast<const char*>(pixels.data()), pixels.size() * sizeof(Uint32)));
}

long area(const SDL_Rect& rect)
{
    return static_cast<long>(rect.w) * rect.h;
}

SDL_Rect unionOf(const SDL_Rect& one, const SDL_Rect& other)
{
    SDL_Rect both;
    SDL_UnionRect(&one, &other, &both);
    return both;
}

/// Joins parts that overlap, then the cheapest pairs until few are left. The parts cover at least what they did.
void joinParts(std::vector<SDL_Rect>& parts)
{
    for (bool joined = true; joined;) {
        joined = false;
        for (std::size_t i = 0; i < parts.size() && !joined; ++i) {
            for (std::size_t j = i + 1; j < parts.size() && !joined; ++j) {
                if (SDL_HasIntersection(&parts[i], &parts[j]) ||
                    area(unionOf(parts[i], parts[j])) <= area(parts[i]) + area(parts[j])) {
                    parts[i] = unionOf(parts[i], parts[j]);
                    parts.erase(parts.begin() + static_cast<std::ptrdiff_t>(j));
                    joined = true;
                }
            }
        }
        if (!joined && parts.size() > kMostParts) {
            std::pair<std::size_t, std::size_t> cheapest{0, 1};
            long leastWaste = -1;
            for (std::size_t i = 0; i < parts.size(); ++i) {
                for (std::size_t j = i + 1; j < parts.size(); ++j) {
                    const long waste = area(unionOf(parts[i], parts[j])) - area(parts[i]) - area(parts[j]);
                    if (leastWaste < 0 || waste < leastWaste) {
                        leastWaste = waste;
                        cheapest = {i, j};
                    }
                }
            }
            parts[cheapest.first] = unionOf(parts[cheapest.first], parts[cheapest.second]);
            parts.erase(parts.begin() + static_cast<std::ptrdiff_t>(cheapest.second));
            joined = true;
        }
    }
}

SDL_BlendMode premultipliedBlend()
{
    static const SDL_BlendMode mode =
        SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                   SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    return mode;
}

/// With premultiplied colours, adding is blending with an alpha of 0.
SDL_Color vertexColor(Color color, Blend blend)
{
    const auto scaled = [&](int channel) { return static_cast<Uint8>(channel * color.a / 255); };
    return {scaled(color.r), scaled(color.g), scaled(color.b), blend == Blend::Additive ? Uint8{0} : color.a};
}

} // namespace

class SdlRenderer::SdlTexture final : public Texture {
public:
    SdlTexture(const SdlRenderer& owner, int width, int height, SDL_TextureAccess access, bool opaque,
               Uint32 format = SDL_PIXELFORMAT_RGBA32)
        : Texture({width, height}), m_owner(owner.watch()),
          m_handle(SDL_CreateTexture(owner.handle(), format, access, width, height)), m_opaque(opaque)
    {
        SDL_SetTextureScaleMode(m_handle, SDL_ScaleModeLinear);
    }

    ~SdlTexture() override
    {
        // A renderer takes its textures with it.
        if (m_owner && m_handle)
            SDL_DestroyTexture(m_handle);
    }

    /// Null when the picture is too large for the device.
    SDL_Texture* handle() const { return m_handle; }
    bool isOpaque() const { return m_opaque; }

private:
    Watch m_owner;
    SDL_Texture* m_handle;
    bool m_opaque;
};

SdlRenderer::SdlRenderer(SDL_Window& window, bool waitForDisplay)
    : m_renderer(SDL_CreateRenderer(&window, -1,
                                    SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE |
                                        (waitForDisplay ? SDL_RENDERER_PRESENTVSYNC : 0)))
{
    if (!m_renderer)
        throw std::runtime_error(std::string("cannot draw with OpenGL: ") + SDL_GetError());
    m_keepsByItsKind = drawsInSoftware() && showsByCopying();
    m_mayKeep = m_keepsByItsKind;
    if (m_keepsByItsKind)
        m_showParts = findPartShowing(handle());
}

void SdlRenderer::letWindowKeepFrame(bool may)
{
    m_mayKeep = may && m_keepsByItsKind;
    forgetKeptFrame();
}

Ref<Texture> SdlRenderer::makeTexture(const Image& image)
{
    const bool opaque = std::ranges::all_of(image.pixels, [](Color pixel) { return pixel.a == 255; });
    auto texture = make<SdlTexture>(*this, image.width, image.height, SDL_TEXTUREACCESS_STATIC, opaque);
    SDL_UpdateTexture(texture->handle(), nullptr, image.pixels.data(), image.width * 4);
    return texture;
}

Ref<Texture> SdlRenderer::makeTarget(Size size)
{
    return make<SdlTexture>(*this, static_cast<int>(size.width), static_cast<int>(size.height),
                            SDL_TEXTUREACCESS_TARGET, false);
}

void SdlRenderer::drawFrame(Size canvas, const std::function<void()>& paint)
{
    // The kept frame no longer tells what the window holds.
    m_mayLook = false;
    m_framesSeenKept = 0;
    m_shownLooks.clear();
    paintOn(nullptr, canvas, 255, paint);
    SDL_RenderPresent(handle());
}

void SdlRenderer::drawInto(Texture& target, const std::function<void()>& paint)
{
    paintOn(static_cast<SdlTexture*>(&target), target.size(), 0, paint);
    SDL_SetRenderTarget(handle(), nullptr);
    target.markChanged();
}

void SdlRenderer::redrawFrame(Size canvas, std::span<const Rect> parts, bool whole, const PaintPart& paint)
{
    // The window is drawn on: drawing into a target texture costs Mesa's CPU renderer twice as much. Where the window
    // keeps its frame, the parts are painted over it; elsewhere the kept frame is copied in first and the parts are
    // read back into it.
    aimAt(nullptr, canvas);
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(handle(), &width, &height);
    if (!m_kept || m_kept->size() != Size{width, height}) {
        m_kept = make<SdlTexture>(*this, width, height, SDL_TEXTUREACCESS_STREAMING, true, kWindowFormat);
        SDL_SetTextureScaleMode(keptFrame(), SDL_ScaleModeNearest);
        SDL_SetTextureBlendMode(keptFrame(), SDL_BLENDMODE_NONE);
        startLooking();
        whole = true;
    } else if (m_windowKeeps == Keeps::Unknown && m_mayLook) {
        lookWhetherWindowKeeps();
    } else if (m_windowKeeps == Keeps::Yes && ++m_framesTrusted == kFramesBetweenLooks) {
        startLooking();
        whole = true;
    }
    // Without a texture to keep it in, as in a window larger than the device allows, every frame is painted whole.
    whole = whole || (!windowKeepsFrame() && !keptFrame());
    const bool windowKeeps = windowKeepsFrame();
    m_lastParts.clear();
    if (!whole)
        m_lastParts = pixelParts(parts);
    if (!whole && m_lastParts.empty()) {
        // Nothing changed: the window goes on showing the last frame, and showing it again would only cost.
        m_mayLook = false;
        return;
    }
    if (whole) {
        SDL_SetRenderDrawColor(handle(), 0, 0, 0, 255);
        SDL_RenderClear(handle());
        paint({{}, canvas});
        flush();
        if (!windowKeeps)
            keep({0, 0, width, height});
    } else {
        if (!windowKeeps)
            SDL_RenderCopy(handle(), keptFrame(), nullptr, nullptr);
        for (const SDL_Rect& part : m_lastParts) {
            m_part = part;
            applyClip();
            clearPart(part);
            paint(canvasPart(part));
            flush();
        }
        m_part.reset();
        applyClip();
        if (!windowKeeps) {
            for (const SDL_Rect& part : m_lastParts)
                keep(part);
        }
    }
    if (windowKeeps && !whole && m_showParts) {
        // The back buffer goes on holding the whole frame; only the parts go to the screen.
        SDL_RenderFlush(handle());
        m_showParts(m_lastParts, height);
    } else {
        SDL_RenderPresent(handle());
    }
    m_mayLook = m_windowKeeps == Keeps::Unknown;
}

void SdlRenderer::startLooking()
{
    const auto [width, height] = m_kept->size();
    m_keptPixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
    m_windowKeeps = m_mayKeep ? Keeps::Unknown : Keeps::No;
    m_framesSeenKept = 0;
    m_framesTrusted = 0;
    m_shownLooks.clear();
}

void SdlRenderer::lookWhetherWindowKeeps()
{
    // Before anything is drawn: the window must still hold the frame it showed last, and not an older one that looks
    // the same, so only frames unlike the two before them count.
    m_mayLook = false;
    std::vector<Uint32> seen(m_keptPixels.size());
    SDL_RenderReadPixels(handle(), nullptr, kWindowFormat, seen.data(), static_cast<int>(m_kept->size().width) * 4);
    if (seen != m_keptPixels) {
        m_windowKeeps = Keeps::No;
        return;
    }
    const std::size_t shown = lookOf(m_keptPixels);
    const bool unlikeBefore = m_shownLooks.size() == 2 && m_shownLooks[0] != shown && m_shownLooks[1] != shown;
    if (unlikeBefore && ++m_framesSeenKept == kFramesToTrust) {
        m_windowKeeps = Keeps::Yes;
        m_keptPixels = {};
        m_shownLooks.clear();
        return;
    }
    m_shownLooks.insert(m_shownLooks.begin(), shown);
    m_shownLooks.resize(std::min<std::size_t>(m_shownLooks.size(), 2));
}

void SdlRenderer::keep(const SDL_Rect& part)
{
    if (!keptFrame())
        return;
    const auto width = static_cast<int>(m_kept->size().width);
    Uint32* corner = m_keptPixels.data() + static_cast<std::ptrdiff_t>(part.y) * width + part.x;
    SDL_RenderReadPixels(handle(), &part, kWindowFormat, corner, width * 4);
    SDL_UpdateTexture(keptFrame(), &part, corner, width * 4);
}

SDL_Texture* SdlRenderer::keptFrame() const
{
    return m_kept && !windowKeepsFrame() ? static_cast<const SdlTexture&>(*m_kept).handle() : nullptr;
}

void SdlRenderer::clearPart(const SDL_Rect& part)
{
    // As a batch of its own, so that whoever watches the batches sees it; the clip trims it to the part.
    constexpr SDL_Color kBlack{0, 0, 0, 255};
    const auto left = static_cast<float>(part.x - 1);
    const auto top = static_cast<float>(part.y - 1);
    const auto right = static_cast<float>(part.x + part.w + 1);
    const auto bottom = static_cast<float>(part.y + part.h + 1);
    m_batchTexture = nullptr;
    m_batchBlend = SDL_BLENDMODE_NONE;
    m_vertices = {{{left, top}, kBlack, {}},
                  {{right, top}, kBlack, {}},
                  {{right, bottom}, kBlack, {}},
                  {{left, bottom}, kBlack, {}}};
    m_indices = {0, 1, 2, 0, 2, 3};
    flush();
}

std::vector<SDL_Rect> SdlRenderer::pixelParts(std::span<const Rect> parts) const
{
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(handle(), &width, &height);
    std::vector<SDL_Rect> pixels;
    for (const Rect& part : parts) {
        // Outwards to whole pixels, so that neighbouring parts leave no seam between them.
        const auto across = [this](float x) { return x * m_pixelsPerPoint.x; };
        const auto down = [this](float y) { return (m_canvas.height - y) * m_pixelsPerPoint.y; };
        const int left = std::max(static_cast<int>(std::floor(across(part.left()))) - kPartPadding, 0);
        const int right = std::min(static_cast<int>(std::ceil(across(part.right()))) + kPartPadding, width);
        const int top = std::max(static_cast<int>(std::floor(down(part.top()))) - kPartPadding, 0);
        const int bottom = std::min(static_cast<int>(std::ceil(down(part.bottom()))) + kPartPadding, height);
        if (left < right && top < bottom)
            pixels.push_back({left, top, right - left, bottom - top});
    }
    joinParts(pixels);
    return pixels;
}

Rect SdlRenderer::canvasPart(const SDL_Rect& part) const
{
    // A pixel wider on each side than the part, whose pixel centres are all that a quad can cover there.
    const Vec2 low{static_cast<float>(part.x - 1) / m_pixelsPerPoint.x,
                   m_canvas.height - static_cast<float>(part.y + part.h + 1) / m_pixelsPerPoint.y};
    const Vec2 high{static_cast<float>(part.x + part.w + 1) / m_pixelsPerPoint.x,
                    m_canvas.height - static_cast<float>(part.y - 1) / m_pixelsPerPoint.y};
    return {low, {high.x - low.x, high.y - low.y}};
}

Image SdlRenderer::readKeptFrame()
{
    if (!m_kept)
        return {};
    Image image(static_cast<int>(m_kept->size().width), static_cast<int>(m_kept->size().height));
    if (windowKeepsFrame()) {
        // What the window holds now is what the next frame is painted over.
        SDL_RenderReadPixels(handle(), nullptr, SDL_PIXELFORMAT_RGBA32, image.pixels.data(), image.width * 4);
        return image;
    }
    SDL_ConvertPixels(image.width, image.height, kWindowFormat, m_keptPixels.data(), image.width * 4,
                      SDL_PIXELFORMAT_RGBA32, image.pixels.data(), image.width * 4);
    return image;
}

Image SdlRenderer::paintWholeFrame(Size canvas, const std::function<void()>& paint)
{
    if (!m_kept)
        return {};
    if (m_windowKeeps == Keeps::Unknown && m_mayLook)
        lookWhetherWindowKeeps();
    // On the window, as the frame would be drawn whole, but not shown: the next frame covers it with the kept one, or
    // where the window keeps its frame, this one is the same as what it held.
    aimAt(nullptr, canvas);
    SDL_SetRenderDrawColor(handle(), 0, 0, 0, 255);
    SDL_RenderClear(handle());
    paint();
    flush();
    Image image(static_cast<int>(m_kept->size().width), static_cast<int>(m_kept->size().height));
    std::vector<Uint32> pixels(image.pixels.size());
    SDL_RenderReadPixels(handle(), nullptr, kWindowFormat, pixels.data(), image.width * 4);
    SDL_ConvertPixels(image.width, image.height, kWindowFormat, pixels.data(), image.width * 4, SDL_PIXELFORMAT_RGBA32,
                      image.pixels.data(), image.width * 4);
    return image;
}

void SdlRenderer::aimAt(const SdlTexture* target, Size canvas)
{
    m_target = target;
    SDL_SetRenderTarget(handle(), target ? target->handle() : nullptr);
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(handle(), &width, &height);
    m_canvas = canvas;
    m_pixelsPerPoint = {static_cast<float>(width) / canvas.width, static_cast<float>(height) / canvas.height};
}

void SdlRenderer::paintOn(const SdlTexture* target, Size canvas, Uint8 clearAlpha, const std::function<void()>& paint)
{
    aimAt(target, canvas);
    SDL_SetRenderDrawColor(handle(), 0, 0, 0, clearAlpha);
    SDL_RenderClear(handle());
    paint();
    flush();
}

Image SdlRenderer::readPixels(Texture& target)
{
    Image image(static_cast<int>(target.size().width), static_cast<int>(target.size().height));
    SDL_SetRenderTarget(handle(), static_cast<SdlTexture&>(target).handle());
    SDL_RenderReadPixels(handle(), nullptr, SDL_PIXELFORMAT_RGBA32, image.pixels.data(), image.width * 4);
    SDL_SetRenderTarget(handle(), nullptr);
    return image;
}

void SdlRenderer::draw(const Quad& quad)
{
    const auto* texture = static_cast<const SdlTexture*>(quad.texture);
    if (texture && (texture == m_target || !texture->handle()))
        return;

    const SDL_Color color = vertexColor(quad.color, quad.blend);
    // Backdrops are the largest quads by far, and drawing them unblended is much cheaper without a graphics card.
    const bool covers = color.a == 255 && (!texture || texture->isOpaque());
    const SDL_BlendMode blend = covers ? SDL_BLENDMODE_NONE : premultipliedBlend();
    SDL_Texture* source = texture ? texture->handle() : nullptr;
    if (source != m_batchTexture || blend != m_batchBlend)
        flush();
    m_batchTexture = source;
    m_batchBlend = blend;

    const int first = static_cast<int>(m_vertices.size());
    for (const auto& [position, uv] : quad.corners) {
        m_vertices.push_back({{position.x * m_pixelsPerPoint.x, (m_canvas.height - position.y) * m_pixelsPerPoint.y},
                              color,
                              {std::clamp(uv.x, 0.0f, 1.0f), std::clamp(uv.y, 0.0f, 1.0f)}});
    }
    for (const int corner : {0, 1, 2, 0, 2, 3})
        m_indices.push_back(first + corner);
}

void SdlRenderer::flush()
{
    if (m_vertices.empty())
        return;
    if (m_batchTexture)
        SDL_SetTextureBlendMode(m_batchTexture, m_batchBlend);
    else
        SDL_SetRenderDrawBlendMode(handle(), m_batchBlend);
    if (onBatch)
        onBatch(m_batchTexture, m_vertices, m_indices);
    SDL_RenderGeometry(handle(), m_batchTexture, m_vertices.data(), static_cast<int>(m_vertices.size()),
                       m_indices.data(), static_cast<int>(m_indices.size()));
    m_vertices.clear();
    m_indices.clear();
}

void SdlRenderer::pushClip(const Rect& rect)
{
    flush();
    m_clips.push_back(rect.intersection(m_clips.empty() ? Rect{{}, m_canvas} : m_clips.back()));
    applyClip();
}

void SdlRenderer::popClip()
{
    flush();
    m_clips.pop_back();
    applyClip();
}

void SdlRenderer::applyClip()
{
    if (m_clips.empty()) {
        SDL_RenderSetClipRect(handle(), m_part ? &*m_part : nullptr);
        return;
    }
    const Rect& clip = m_clips.back();
    const auto across = [this](float x) { return static_cast<int>(std::lround(x * m_pixelsPerPoint.x)); };
    const auto down = [this](float y) {
        return static_cast<int>(std::lround((m_canvas.height - y) * m_pixelsPerPoint.y));
    };
    SDL_Rect pixels{across(clip.left()), down(clip.top()), 0, 0};
    pixels.w = across(clip.right()) - pixels.x;
    pixels.h = down(clip.bottom()) - pixels.y;
    if (SDL_Rect within; m_part)
        pixels = SDL_IntersectRect(&pixels, &*m_part, &within) ? within : SDL_Rect{};
    if (SDL_RectEmpty(&pixels))
        pixels = {-1, -1, 1, 1}; // SDL may take an empty rectangle for no clip at all
    SDL_RenderSetClipRect(handle(), &pixels);
}

} // namespace engine

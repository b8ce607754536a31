#include "engine/sdl/SdlRenderer.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

namespace {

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
    SdlTexture(const SdlRenderer& owner, int width, int height, SDL_TextureAccess access, bool opaque)
        : Texture({width, height}), m_owner(owner.watch()),
          m_handle(SDL_CreateTexture(owner.handle(), SDL_PIXELFORMAT_RGBA32, access, width, height)), m_opaque(opaque)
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
    paintOn(nullptr, canvas, 255, paint);
    SDL_RenderPresent(handle());
}

void SdlRenderer::drawInto(Texture& target, const std::function<void()>& paint)
{
    paintOn(static_cast<SdlTexture*>(&target), target.size(), 0, paint);
    SDL_SetRenderTarget(handle(), nullptr);
}

void SdlRenderer::paintOn(const SdlTexture* target, Size canvas, Uint8 clearAlpha, const std::function<void()>& paint)
{
    m_target = target;
    SDL_SetRenderTarget(handle(), target ? target->handle() : nullptr);
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(handle(), &width, &height);
    m_canvas = canvas;
    m_pixelsPerPoint = {static_cast<float>(width) / canvas.width, static_cast<float>(height) / canvas.height};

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
        SDL_RenderSetClipRect(handle(), nullptr);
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
    if (SDL_RectEmpty(&pixels))
        pixels = {-1, -1, 1, 1}; // SDL may take an empty rectangle for no clip at all
    SDL_RenderSetClipRect(handle(), &pixels);
}

} // namespace engine

#pragma once

#include "engine/render/Renderer.h"
#include "engine/sdl/Handles.h"

namespace engine {

/// Draws premultiplied quads, as few batches as their textures allow.
class SdlRenderer final : public Renderer, public Owner {
public:
    /// Throws `std::runtime_error` when the window has no accelerated renderer.
    SdlRenderer(SDL_Window& window, bool waitForDisplay);

    bool hasPixels() const override { return true; }
    Ref<Texture> makeTexture(const Image& image) override;
    Ref<Texture> makeTarget(Size size) override;
    void drawFrame(Size canvas, const std::function<void()>& paint) override;
    void redrawFrame(Size canvas, std::span<const Rect> parts, bool whole, const PaintPart& paint) override;
    Image readKeptFrame() override;
    Image paintWholeFrame(Size canvas, const std::function<void()>& paint) override;
    /// After the window changed or the device lost its textures, the next frame is painted whole.
    void forgetKeptFrame() { m_kept = nullptr; }
    /// The texture that holds the kept frame, null before the first and while the window keeps it itself.
    SDL_Texture* keptFrame() const;
    /// Whether the window has been seen to hold the frame it last showed, so that parts are painted straight over it.
    bool windowKeepsFrame() const { return m_windowKeeps == Keeps::Yes; }
    /// Whether the window may be trusted with its frame here, once seen to keep it; off, for comparing, it never is.
    bool mayWindowKeepFrame() const { return m_mayKeep; }
    void letWindowKeepFrame(bool may);
    /// The window's pixels that the last frame repainted and kept; empty when it painted the whole.
    const std::vector<SDL_Rect>& lastParts() const { return m_lastParts; }
    void drawInto(Texture& target, const std::function<void()>& paint) override;
    Image readPixels(Texture& target) override;
    void draw(const Quad& quad) override;
    void pushClip(const Rect& rect) override;
    void popClip() override;

    SDL_Renderer* handle() const { return m_renderer.get(); }
    /// Shows parts of the back buffer, in window pixels, on a window of the given height.
    using ShowParts = std::function<void(const std::vector<SDL_Rect>& parts, int height)>;
    /// Sees every batch as it goes to SDL, for measuring.
    std::function<void(SDL_Texture*, const std::vector<SDL_Vertex>&, const std::vector<int>&)> onBatch;

private:
    class SdlTexture;

    void paintOn(const SdlTexture* target, Size canvas, Uint8 clearAlpha, const std::function<void()>& paint);
    void aimAt(const SdlTexture* target, Size canvas);
    std::vector<SDL_Rect> pixelParts(std::span<const Rect> parts) const;
    Rect canvasPart(const SDL_Rect& part) const;
    void clearPart(const SDL_Rect& part);
    void keep(const SDL_Rect& part);
    void startLooking();
    void lookWhetherWindowKeeps();
    void flush();
    void applyClip();

    Handle<SDL_Renderer, SDL_DestroyRenderer> m_renderer;
    const SdlTexture* m_target = nullptr;
    Size m_canvas;
    Vec2 m_pixelsPerPoint;
    std::vector<Rect> m_clips;
    /// The window's pixels that the frame being repainted may change.
    std::optional<SDL_Rect> m_part;
    /// The window's last frame, as a texture and in memory, in the window's own format.
    Ref<Texture> m_kept;
    std::vector<Uint32> m_keptPixels;
    std::vector<SDL_Rect> m_lastParts;

    enum class Keeps { Unknown, Yes, No };
    /// A renderer in software on X11 or off screen shows a frame by copying it from one back buffer, which it keeps.
    bool m_keepsByItsKind = false;
    bool m_mayKeep = false;
    /// Where the window keeps its frame and the display can take parts of it, a frame shows only its parts.
    ShowParts m_showParts;
    Keeps m_windowKeeps = Keeps::No;
    int m_framesSeenKept = 0;
    int m_framesTrusted = 0;
    /// The window shows a new frame drawn in parts and kept, and nothing has been drawn over it since.
    bool m_mayLook = false;
    /// What the last frames shown looked like, newest first, while it is not known whether the window keeps them.
    std::vector<std::size_t> m_shownLooks;

    SDL_Texture* m_batchTexture = nullptr;
    SDL_BlendMode m_batchBlend = SDL_BLENDMODE_NONE;
    std::vector<SDL_Vertex> m_vertices;
    std::vector<int> m_indices;
};

} // namespace engine

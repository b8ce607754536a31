#pragma once

#include "engine/scene/Layer.h"

namespace engine {

struct Image;

class Director final {
public:
    Director();
    ~Director();

    /// The canvas is stretched over the window. Set it before making any layer.
    void setCanvasSize(Size size);
    Size canvasSize() const { return m_canvas; }
    void setFrameInterval(double seconds) { m_frameInterval = seconds; }
    double frameInterval() const { return m_frameInterval; }

    /// Null before the first scene; the new scene from its `onEnter` on.
    Scene* runningScene() const { return m_running.get(); }
    /// Takes effect between frames; the last call wins. A fade goes through black: the new scene enters when it
    /// begins, the old one ticks until it ends, and there is no input meanwhile.
    void replaceScene(Ref<Scene> scene, float fadeSeconds = 0);
    bool isChangingScene() const { return m_next || m_leaving; }
    /// Lies above every scene and never pauses input: the place for the host's own dialogs.
    Layer& overlay();

    /// Stops actions and schedules, but not drawing, input or main-thread work.
    void pause() { m_paused = true; }
    void resume() { m_paused = false; }
    bool isPaused() const { return m_paused; }
    /// While the animation is stopped there are no frames at all.
    void stopAnimation() { m_animating = false; }
    void startAnimation() { m_animating = true; }
    bool isAnimating() const { return m_animating; }
    /// Asks the host to end the program after this frame.
    void quit() { m_quitting = true; }
    bool isQuitting() const { return m_quitting; }
    /// Seconds of unpaused play so far.
    double time() const { return m_time; }

    /// One frame without its drawing: actions, schedules, main-thread work, the scene change.
    void update(double seconds);
    /// Draws everything as it stands, whole, into whatever the renderer draws on.
    void draw(Renderer& renderer);
    /// The frame for the screen. By default it repaints only where nodes changed, over the frame kept from before;
    /// during a fade between scenes, and after anything that spoils the kept frame, it paints the whole.
    void drawFrame(Renderer& renderer);
    /// `drawFrame`, then the same frame painted whole, pixel for pixel against it. Empty when they are the same;
    /// else where they differ, and which nodes are there that did not say they changed.
    std::string drawFrameAndCompare(Renderer& renderer);
    /// Off, every frame is drawn whole, straight to the screen.
    void setDrawInParts(bool inParts);
    bool drawsInParts() const { return m_inParts; }
    /// Ends every scene at once.
    void clear();

private:
    friend class Node;

    void keepUntilFrameEnds(Ref<Node> node) { m_removed.push_back(std::move(node)); }
    /// A part of the canvas that the next frame must paint again.
    void addDamage(const Rect& rect);
    Scene* drawnScene() const;
    void paintFrame(Renderer& renderer, bool compare, std::string& difference);
    std::string describeDifference(const Image& kept, const Image& whole, Scene* scene);
    void beginSceneChange();
    void endSceneChange();
    void retire(Ref<Scene>& scene);
    void releaseRemoved();

    Size m_canvas;
    double m_frameInterval = 1.0 / 60;
    double m_time = 0;
    Ref<Scene> m_running;
    Ref<Scene> m_next;
    Ref<Scene> m_leaving;
    Ref<Layer> m_overlay;
    std::vector<Ref<Node>> m_removed;
    std::vector<Rect> m_damage;
    /// The newest texture version that the last frame drawn in parts has shown.
    std::uint64_t m_drawnVersion = 0;
    bool m_inParts = true;
    bool m_paintWhole = true;
    float m_nextFade = 0;
    double m_fade = 0;
    double m_faded = 0;
    bool m_paused = false;
    bool m_animating = true;
    bool m_quitting = false;
};

Director& director();

} // namespace engine

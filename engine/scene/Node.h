#pragma once

#include "engine/actions/Actions.h"
#include "engine/core/Value.h"
#include "engine/input/Input.h"

#include <type_traits>

namespace engine {

class Recording;
class Renderer;
struct RunningAction;

/// An integer, or any enumeration that names integers: a tag or a z-order.
struct Number {
    int value;

    constexpr Number(int value) : value(value) {}
    template <class E>
    requires std::is_enum_v<E>
    constexpr Number(E name) : value(static_cast<int>(name)) {}
};

inline constexpr int kNoTag = -1;

/// A place in the scene tree. Children are placed from their parent's bottom-left corner and do not take over its
/// opacity or tint. A plain node has no size, is anchored at (0, 0) and only groups its children.
class Node : public Object {
public:
    Node();
    ~Node() override;

    // The tree

    /// Negative z draws behind the parent, equal z in order of adding. A z or tag left out stays as the child has it.
    template <class T>
    Ref<T> add(Ref<T> child, std::optional<Number> z = {}, std::optional<Number> tag = {})
    {
        attach(child.get(), z, tag);
        return child;
    }
    template <class T>
    Ref<T> addAt(Ref<T> child, Vec2 position, std::optional<Number> z = {}, std::optional<Number> tag = {})
    {
        child->setPosition(position);
        return add(std::move(child), z, tag);
    }
    /// The first direct child with the tag; null when there is none or it is not a T.
    template <class T = Node>
    T* child(Number tag) const
    {
        return dynamic_cast<T*>(findChild(tag.value));
    }
    /// Copy the list before adding or removing children in a loop over it.
    const std::vector<Ref<Node>>& children() const { return m_children; }
    Node* parent() const { return m_parent; }
    bool isWithin(const Node& ancestor) const;

    /// Removal cleans up: the subtree's actions, schedules, observers and pending callbacks end.
    /// A removed node lives to the end of the frame. Removing twice, or an absent tag, does nothing.
    void removeFromParent();
    void removeChild(Number tag);
    void removeChildren(Number tag);
    void removeAllChildren();
    /// Removal without clean-up, for a node that is added again; its actions and schedules wait meanwhile.
    void detach();

    int tag() const { return m_tag; }
    void setTag(Number tag) { m_tag = tag.value; }
    int z() const { return m_z; }
    /// Also moves the node in front of its siblings of that z.
    void setZ(Number z);
    bool isOnStage() const { return m_onStage; }

    // Place

    Vec2 position() const { return {m_x, m_y}; }
    void setPosition(Vec2 position);
    void setY(float y);
    void translate(double dx, double dy);
    float scaleX() const { return m_scale.x; }
    float scaleY() const { return m_scale.y; }
    void setScale(float scale) { setScale(scale, scale); }
    void setScale(float x, float y);
    float rotation() const { return m_rotation; }
    void setRotation(float clockwiseDegrees);
    void setFlipAngle(float degrees);
    Vec2 anchor() const { return m_anchor; }
    void setAnchor(Vec2 anchor);
    virtual Size size() const { return m_size; }
    void setSize(Size size);

    /// In the parent's space.
    Rect boundingBox() const;
    /// On the canvas.
    Rect worldBox() const;
    Vec2 toWorld(Vec2 local) const;
    Vec2 toLocal(Vec2 world) const;
    /// Whether a finger at that canvas point is on this node: it is shown, not scaled to 0 and not clipped away there.
    bool isHit(Vec2 world) const;

    // Look

    bool isVisible() const { return m_visible; }
    void setVisible(bool visible);
    /// On stage, and visible together with all its ancestors.
    bool isShown() const;
    /// 0 to 255.
    int opacity() const { return m_color.a; }
    virtual void setOpacity(int opacity);
    Color color() const { return {m_color.r, m_color.g, m_color.b}; }
    /// The tint; its alpha is ignored.
    virtual void setColor(Color color);

    // Time. Both actions and schedules wait until the node is on stage, and first advance on the next update.

    void run(Action action, Number tag = kNoTag);
    /// Stopping cancels pending calls at once, also from inside the action.
    void stopActions();
    void stopAction(Number tag);
    bool hasActions() const { return !m_actions.empty(); }
    /// `sequence(delay(seconds), call(function))`, so `stopActions` cancels it.
    void runAfter(float seconds, Callback<Node&> function);

    /// See `Scheduler`. The callback may take the seconds since it last ran.
    void every(std::string_view key, float interval, Callback<float> tick);
    void everyFrame(std::string_view key, Callback<float> tick) { every(key, 0, std::move(tick)); }
    void after(std::string_view key, float seconds, Callback<float> tick);
    void unschedule(std::string_view key);
    void unscheduleAll();
    bool isScheduled(std::string_view key) const;

    // Events

    /// See `NotificationCenter`. The handler may take the payload.
    void observe(std::string_view name, Callback<const Value&> handler);
    void forget(std::string_view name);
    void forgetAll();

    Ref<Listener> listenToTouches(TouchHandlers handlers);
    /// Makes the node modal: no touch reaches what is drawn behind it. Its own children come first.
    Ref<Listener> swallowTouches();
    Ref<Listener> listenToBackKey(std::function<void()> released);

    /// Draws the subtree.
    void visit(Renderer& renderer, const Transform& parentToWorld);

    /// What a change touches: the node's own picture, or where it and all below it stand.
    enum class Changed : std::uint8_t { Look = 1, Place = 3 };
    /// Has the next frame paint the node again where it was and where it is now. Every setter does this; a subclass
    /// whose drawing changes otherwise must say so, also from `draw`.
    void markChanged(Changed what = Changed::Look);
    /// Where the node's own picture was on the canvas in the last frame drawn in parts, within its clips.
    Rect drawnBox() const { return m_drawn; }
    /// Whether that frame painted this node because it had changed.
    bool wasRepainted() const { return m_repainted; }

protected:
    /// Hooks; overrides need not call these. They run after the children's, and `onExit` before any clean-up.
    virtual void onEnter() {}
    /// After the scene's fade, or right after `onEnter` when there is none.
    virtual void onEnterFinished() {}
    virtual void onExit() {}
    virtual void draw(Renderer&, const Transform& /*toWorld*/) {}

    /// The position then places the bottom-left corner, while scale and rotation still work about the anchor.
    void placeByCorner();
    void clipChildren();
    Color tintAndOpacity() const { return m_color; }

private:
    friend class ActionRunner;
    friend class Director;
    friend class Input;

    void attach(Node* child, std::optional<Number> z, std::optional<Number> tag);
    void insertByZ(Ref<Node> child);
    Node* findChild(int tag) const;
    void enter();
    void finishEntering();
    void leave();
    void cleanUp();
    Transform toParent(float widthFactor = 1) const;
    Transform worldTransform() const;
    /// Draws the subtree into a recording, and adds what changed to the director's damage.
    void visitForParts(Recording& recording, const Transform& parentToWorld, bool movedAbove);
    void forgetDrawn();

    Node* m_parent = nullptr;
    std::vector<Ref<Node>> m_children; // in drawing order
    std::vector<std::shared_ptr<RunningAction>> m_actions;
    std::vector<Ref<Listener>> m_listeners;

    // Doubles, so that the many small steps of a relative move end exactly on its delta.
    double m_x = 0;
    double m_y = 0;
    Vec2 m_scale{1, 1};
    Vec2 m_anchor;
    Size m_size;
    float m_rotation = 0;
    float m_flipAngle = 0;
    Color m_color;
    int m_z = 0;
    int m_tag = kNoTag;
    // Where the last frame drawn in parts painted this node, alone and with its subtree.
    Rect m_drawn;
    Rect m_drawnTree;
    std::uint8_t m_marks = 0;
    bool m_repainted = false;
    unsigned long m_arrival = 0;
    unsigned long m_arrivals = 0;
    bool m_visible = true;
    bool m_onStage = false;
    bool m_entered = false;
    bool m_placedByCorner = false;
    bool m_clips = false;
};

} // namespace engine

/*
 * Keeps a tree of nodes: who hangs below whom, where each one stands, and which parts of the
 * canvas need painting again. Adding a child to a node on stage enters its subtree and detaching
 * it leaves again, with hooks that may reshape the tree on the way. Setters compare, store and
 * mark. A new mark on stage reports the area painted last; visitForParts() later reports the new
 * area, clears the marks and stores the boxes for the next round. visit() draws in the same order
 * without that bookkeeping.
 */
#include "engine/scene/Node.h"

#include "engine/actions/ActionRunner.h"
#include "engine/render/Recording.h"
#include "engine/scene/Director.h"
#include "engine/services/Notifications.h"
#include "engine/services/Scheduler.h"

#include <algorithm>

namespace engine {

Node::Node() = default;

Node::~Node()
{
    // The records are shared with the action runner and can outlive the node, so they are flagged
    // and not just dropped.
    stopActions();
    for (const auto& listener : m_listeners)
        listener->remove();
    // Others may still hold a child, and its parent pointer is a plain one that would dangle.
    for (const auto& child : m_children)
        child->m_parent = nullptr;
}

void Node::attach(Node* child, std::optional<Number> z, std::optional<Number> tag)
{
    if (!child)
        return;
    // Leaves the old parent first, so a node is never in two lists. No clean-up runs, so its
    // actions and schedules carry over to the new place.
    child->detach();
    if (z)
        child->m_z = z->value;
    if (tag)
        child->m_tag = tag->value;
    child->m_parent = this;
    insertByZ(child);
    // The child is off stage here, so this only sets the mark; the next visitForParts() then
    // paints its whole subtree at the new place.
    child->markChanged(Changed::Place);
    if (m_onStage)
        child->enter();
    // While this node itself still waits to finish, the child waits too: the parent's own
    // finishEntering() will reach it.
    if (m_entered)
        child->finishEntering();
}

void Node::insertByZ(Ref<Node> child)
{
    child->m_arrival = ++m_arrivals;
    // Needs the list sorted by z, and finds the place behind all equals: with z values 0, 0, 5 a
    // new 0 goes third, in front of its older siblings.
    const auto place =
        std::ranges::upper_bound(m_children, child->m_z, {}, [](const Ref<Node>& node) { return node->m_z; });
    m_children.insert(place, std::move(child));
}

Node* Node::findChild(int tag) const
{
    const auto found = std::ranges::find(m_children, tag, [](const Ref<Node>& node) { return node->m_tag; });
    return found != m_children.end() ? found->get() : nullptr;
}

bool Node::isWithin(const Node& ancestor) const
{
    // A node counts as within itself.
    return this == &ancestor || (m_parent && m_parent->isWithin(ancestor));
}

void Node::detach()
{
    if (!m_parent)
        return;
    // The parent's reference may be the last one. Without this the erase below could destroy the
    // node while the rest of detach() and the clean-up in removeFromParent() still use it.
    director().keepUntilFrameEnds(this);
    // Must come before leave(): markChanged() reports the old area only while the node is on
    // stage.
    markChanged(Changed::Place);
    leave();
    if (m_parent) // an exit hook may have removed it already
        std::erase(std::exchange(m_parent, nullptr)->m_children, this);
    // The boxes belong to the old place; left standing, they would be reported as damage after the
    // node is added elsewhere.
    forgetDrawn();
}

void Node::removeFromParent()
{
    if (!m_parent)
        return;
    // Detaching first lets onExit() run while actions and schedules are still there.
    detach();
    cleanUp();
}

void Node::removeChild(Number tag)
{
    if (Node* found = findChild(tag.value))
        found->removeFromParent();
}

void Node::removeChildren(Number tag)
{
    // Searches afresh each time, because a removal shifts the list and its hooks may change it
    // further.
    while (Node* found = findChild(tag.value))
        found->removeFromParent();
}

void Node::removeAllChildren()
{
    // Each removal erases from m_children, so the loop needs a copy, which also holds on to the
    // children meanwhile.
    for (const auto& child : std::vector(m_children))
        child->removeFromParent();
}

void Node::setZ(Number z)
{
    // An unchanged z is not a reason to return early: inserting again is what brings the node in
    // front of its equals.
    m_z = z.value;
    markChanged(Changed::Place);
    if (!m_parent)
        return;
    // Between the erase and the insertion the parent holds no reference, and it may have had the
    // only one.
    Ref<Node> self = this;
    std::erase(m_parent->m_children, this);
    m_parent->insertByZ(std::move(self));
}

// Hooks may change the tree, so these walks go over copies and ask each child where it stands now.

void Node::enter()
{
    // The flag goes up before the walk, so a child that a hook adds meanwhile enters through
    // attach(), although the copy lacks it. The walk then finds such a child already entered and
    // turns back here.
    if (std::exchange(m_onStage, true))
        return;
    for (const auto& child : std::vector(m_children)) {
        // The hook of an earlier sibling may have moved this child away or taken the whole node
        // off stage.
        if (child->m_parent == this && m_onStage)
            child->enter();
    }
    if (m_onStage)
        onEnter();
}

void Node::finishEntering()
{
    // The stage is tested first so that a node off stage keeps m_entered false and can still
    // finish after a later entry.
    if (!m_onStage || std::exchange(m_entered, true))
        return;
    for (const auto& child : std::vector(m_children))
        child->finishEntering();
    if (m_onStage)
        onEnterFinished();
}

void Node::leave()
{
    if (!std::exchange(m_onStage, false))
        return;
    // Reset so that onEnterFinished() runs again when the node comes back.
    m_entered = false;
    for (const auto& child : std::vector(m_children)) {
        if (child->m_parent == this)
            child->leave();
    }
    onExit();
}

void Node::cleanUp()
{
    // Sets `removed`, where stopActions() sets `stopped`; the runner sees either flag through the
    // shared record.
    for (const auto& running : std::exchange(m_actions, {}))
        running->performance.removed = true;
    endCallbacks();
    for (const auto& child : m_children)
        child->cleanUp();
}

namespace {

/// Sets a property, and tells whether it changed.
template <class T, class U>
bool change(T& property, const U& value)
{
    if (property == value)
        return false;
    property = value;
    return true;
}

} // namespace

void Node::setPosition(Vec2 position)
{
    // A single | makes both calls run. With || a move from (0, 0) to (3, 4) would store x and skip
    // y.
    if (change(m_x, static_cast<double>(position.x)) | change(m_y, static_cast<double>(position.y)))
        markChanged(Changed::Place);
}

void Node::setY(float y)
{
    if (change(m_y, static_cast<double>(y)))
        markChanged(Changed::Place);
}

void Node::translate(double dx, double dy)
{
    // Near 0 a float could still see the dust that adding up leaves.
    const auto settled = [](double value) { return std::abs(value) < 1e-7 ? 0 : value; };
    // Adding 0.1 three times and taking 0.3 away leaves about 5.6e-17, which becomes exactly 0
    // here.
    if (change(m_x, settled(m_x + dx)) | change(m_y, settled(m_y + dy)))
        markChanged(Changed::Place);
}

void Node::setScale(float x, float y)
{
    if (change(m_scale, Vec2{x, y}))
        markChanged(Changed::Place);
}

void Node::setRotation(float clockwiseDegrees)
{
    if (change(m_rotation, clockwiseDegrees))
        markChanged(Changed::Place);
}

void Node::setFlipAngle(float degrees)
{
    if (change(m_flipAngle, degrees))
        markChanged(Changed::Place);
}

void Node::setAnchor(Vec2 anchor)
{
    if (change(m_anchor, anchor))
        markChanged(Changed::Place);
}

void Node::setSize(Size size)
{
    if (change(m_size, size))
        markChanged(Changed::Place);
}

void Node::setVisible(bool visible)
{
    if (change(m_visible, visible))
        markChanged(Changed::Place);
}

void Node::placeByCorner()
{
    if (change(m_placedByCorner, true))
        markChanged(Changed::Place);
}

void Node::clipChildren()
{
    if (change(m_clips, true))
        markChanged(Changed::Place);
}

void Node::markChanged(Changed kind)
{
    const auto marks = static_cast<std::uint8_t>(kind);
    // Place (3) contains Look (1). After a Look mark, Place still gets through, as 1 & 3 is not 3;
    // after Place, a Look adds nothing. So the old area is not reported again for each setter
    // between two paintings.
    if ((m_marks & marks) == marks)
        return;
    // Off stage the mark is kept but nothing is reported, as the node has no picture on the
    // canvas.
    m_marks |= marks;
    // What it painted last goes at once: by the next frame the node may be gone.
    if (m_onStage)
        director().addDamage(kind == Changed::Place ? m_drawnTree : m_drawn);
}

void Node::forgetDrawn()
{
    m_drawn = m_drawnTree = {};
}

Transform Node::toParent(float widthFactor) const
{
    // Scaling comes first and rotation is multiplied on from the left, so a node scaled unevenly
    // turns without being skewed.
    Transform transform{m_scale.x * widthFactor, 0, 0, m_scale.y};
    if (m_rotation != 0) {
        const float cosine = std::cos(m_rotation * kRadiansPerDegree);
        const float sine = std::sin(m_rotation * kRadiansPerDegree);
        transform = Transform{cosine, -sine, sine, cosine} * transform;
    }
    const Size extent = size();
    const Vec2 pivot{m_anchor.x * extent.width, m_anchor.y * extent.height};
    // Puts the origin where the pivot lands on the position. Size 100 x 40, anchor (0.5, 0.5),
    // scale 2 and position (200, 100) give pivot (50, 20), scaled (100, 40), so origin (100, 60).
    // Placed by corner the pivot is added back, giving (150, 80).
    const Vec2 origin = position() + ((m_placedByCorner ? pivot : Vec2{}) - transform.apply(pivot));
    transform.tx = origin.x;
    transform.ty = origin.y;
    return transform;
}

Transform Node::worldTransform() const
{
    // The flip angle is left out, so hits and boxes use the full width; only the two visit walks
    // narrow the node.
    return m_parent ? m_parent->worldTransform() * toParent() : toParent();
}

Rect Node::boundingBox() const
{
    return toParent().apply(Rect{{}, size()});
}

Rect Node::worldBox() const
{
    return worldTransform().apply(Rect{{}, size()});
}

Vec2 Node::toWorld(Vec2 local) const
{
    return worldTransform().apply(local);
}

Vec2 Node::toLocal(Vec2 world) const
{
    return worldTransform().inverse().apply(world);
}

bool Node::isHit(Vec2 world) const
{
    if (!isShown() || size().empty())
        return false;
    // The point must lie in the node's own box and in that of every clipping ancestor. Each is
    // tested in its own space, so rotation needs no special case.
    for (const Node* node = this; node; node = node->m_parent) {
        if ((node == this || node->m_clips) && !Rect{{}, node->size()}.contains(node->toLocal(world)))
            return false;
    }
    return true;
}

bool Node::isShown() const
{
    return m_onStage && m_visible && (!m_parent || m_parent->isShown());
}

void Node::setOpacity(int opacity)
{
    // Clamped before the cast, which would turn 256 into 0. The default Look mark is enough, as
    // children do not take over opacity.
    if (change(m_color.a, static_cast<std::uint8_t>(std::clamp(opacity, 0, 255))))
        markChanged();
}

void Node::setColor(Color color)
{
    if (change(m_color, Color{color.r, color.g, color.b, m_color.a}))
        markChanged();
}

void Node::run(Action action, Number tag)
{
    // The node and the runner share one record, which is how the flags set by stopActions(),
    // stopAction() and cleanUp() get across.
    m_actions.push_back(std::make_shared<RunningAction>(RunningAction{std::move(action), tag.value, {this}}));
    actionRunner().add(m_actions.back());
}

void Node::stopActions()
{
    for (const auto& running : std::exchange(m_actions, {}))
        running->performance.stopped = true;
}

void Node::stopAction(Number tag)
{
    // The single = is meant: it flags the record and is also the test for erasing it. Passing
    // kNoTag stops the actions that were run without a tag.
    std::erase_if(m_actions,
                  [tag](const auto& running) { return running->performance.stopped = running->tag == tag.value; });
}

void Node::runAfter(float seconds, Callback<Node&> function)
{
    run(sequence(delay(seconds), call(std::move(function))));
}

void Node::every(std::string_view key, float interval, Callback<float> tick)
{
    // Handing over the address of m_onStage lets the scheduler look up the current state, so that
    // schedules wait while the node is off stage.
    scheduler().every(*this, key, interval, std::move(tick), &m_onStage);
}

void Node::after(std::string_view key, float seconds, Callback<float> tick)
{
    scheduler().after(*this, key, seconds, std::move(tick), &m_onStage);
}

void Node::unschedule(std::string_view key)
{
    scheduler().unschedule(*this, key);
}

void Node::unscheduleAll()
{
    scheduler().unscheduleAll(*this);
}

bool Node::isScheduled(std::string_view key) const
{
    return scheduler().isScheduled(*this, key);
}

void Node::observe(std::string_view name, Callback<const Value&> handler)
{
    notifications().observe(*this, name, std::move(handler));
}

void Node::forget(std::string_view name)
{
    notifications().forget(*this, name);
}

void Node::forgetAll()
{
    notifications().forgetAll(*this);
}

Ref<Listener> Node::listenToTouches(TouchHandlers handlers)
{
    return input().addTouchListener(*this, std::move(handlers));
}

Ref<Listener> Node::swallowTouches()
{
    // Answering true claims the touch, and with no other handler set nothing more is done with it.
    return listenToTouches({.began = [](const Touch&) { return true; }});
}

Ref<Listener> Node::listenToBackKey(std::function<void()> released)
{
    return input().addBackKeyListener(*this, std::move(released));
}

void Node::visit(Renderer& renderer, const Transform& parentToWorld)
{
    // Returns before pushClip(), so that pushes and pops stay paired.
    if (!m_visible || m_scale.x == 0 || m_scale.y == 0)
        return;
    // The cosine narrows the width: 60 degrees halves it, and 180 gives -1, a mirror image.
    // Children inherit this through toWorld.
    const Transform toWorld =
        parentToWorld * toParent(m_flipAngle == 0 ? 1 : std::cos(m_flipAngle * kRadiansPerDegree));
    if (m_clips)
        renderer.pushClip(toWorld.apply(Rect{{}, size()}));

    // The list is sorted by z, so the children behind the node come first; the second loop goes on
    // from where this one stops.
    auto child = m_children.begin();
    for (; child != m_children.end() && (*child)->m_z < 0; ++child)
        (*child)->visit(renderer, toWorld);
    // Opacity 0 skips only the node's own picture; its children are still drawn.
    if (m_color.a > 0)
        draw(renderer, toWorld);
    for (; child != m_children.end(); ++child)
        (*child)->visit(renderer, toWorld);

    if (m_clips)
        renderer.popClip();
}

void Node::visitForParts(Recording& recording, const Transform& parentToWorld, bool movedAbove)
{
    constexpr auto kPlaceMarks = static_cast<std::uint8_t>(Changed::Place);
    // A moved node carries along everything below it, so this is handed down and repaints
    // descendants that have no mark themselves.
    const bool moved = movedAbove || (m_marks & kPlaceMarks) == kPlaceMarks;
    m_repainted = moved || m_marks != 0;
    // Cleared before draw(), so that a mark found afterwards must have been set by the drawing
    // itself.
    m_marks = 0;
    // No damage to add: the setter that hid the node has already had the old area reported.
    if (!m_visible || m_scale.x == 0 || m_scale.y == 0)
        return forgetDrawn();
    const Transform toWorld =
        parentToWorld * toParent(m_flipAngle == 0 ? 1 : std::cos(m_flipAngle * kRadiansPerDegree));
    if (m_clips)
        recording.pushClip(toWorld.apply(Rect{{}, size()}));

    Rect tree;
    auto child = m_children.begin();
    for (; child != m_children.end() && (*child)->m_z < 0; ++child) {
        (*child)->visitForParts(recording, toWorld, moved);
        tree = tree.united((*child)->m_drawnTree);
    }
    Rect own;
    bool showsNewPixels = false;
    if (m_color.a > 0) {
        // The stretch spans only this node's draw(), so its bounds leave out the children recorded
        // before and after it.
        recording.beginStretch();
        draw(recording, toWorld);
        own = recording.stretchBounds();
        showsNewPixels = recording.stretchShowsChangeSince(director().m_drawnVersion);
        // A drawing may find that it changed.
        m_repainted = m_repainted || m_marks != 0 || showsNewPixels;
        m_marks = 0;
    }
    for (; child != m_children.end(); ++child) {
        (*child)->visitForParts(recording, toWorld, moved);
        tree = tree.united((*child)->m_drawnTree);
    }

    if (m_clips)
        recording.popClip();
    if (m_repainted) {
        director().addDamage(own);
        // A marked node had its old area reported by markChanged(), and one below a moved ancestor
        // by that ancestor's tree box. New pixels can come without any mark, so here the old area
        // must be added.
        if (showsNewPixels)
            director().addDamage(m_drawn);
    }
    // Replaced only now, because the damage above still needs the previous box. The parent reads
    // m_drawnTree once this call returns.
    m_drawn = own;
    m_drawnTree = tree.united(own);
}

} // namespace engine

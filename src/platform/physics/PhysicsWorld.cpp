/*
 * Steps a Box2D world at a fixed rate, keeps scene objects and their bodies in step with each
 * other, and answers ray and overlap queries. Contacts that Box2D reports are only written to a
 * queue. Flush later hands them to the bodies' handlers and then applies the body changes that
 * were put off, round after round until both queues are empty. Handler exceptions are collected on
 * the way and reported once no step or outer flush is running. The flags `stepping` and `flushing`
 * and the counter `depth` hold this order together, so anything that runs handlers must keep them
 * balanced.
 */
#include "platform/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>
#include <utility>

#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/log/Logger.h"
#include "platform/physics/Body.h"
#include "platform/physics/detail/WorldImpl.h"
#include "platform/time/FrameClock.h"

namespace tobrins::platform::physics {

namespace {

// Handler rounds in one flush: a handler that keeps switching bodies on and off must not hang
// the frame.
constexpr int kMaxFlushRounds = 16;
// Solver passes Box2D makes over velocities and positions in one step: more passes give firmer
// contacts and stacks at a higher cost per step.
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
// A ray without an end is cut here: Box2D casts segments.
constexpr float kLongestRay = 10000.0f;
// Centres closer than this count as one; a stacked body is moved this far off.
constexpr float kStackedDistance = 1e-5f;
// Two hundred times kStackedDistance, so a body moved this far no longer counts as stacked on the
// one it left.
constexpr float kNudge = 0.002f;

// A function-local static is built on first use, so a world created during static initialisation
// still finds the list ready.
std::vector<PhysicsWorld*>& LiveWorlds() {
    static std::vector<PhysicsWorld*> worlds;
    return worlds;
}

// Rethrowing is the only standard way to look inside an exception_ptr. The pointer must not be
// null; a thrown value that is not a std::exception has no text to read and gets the fixed one.
std::string Describe(std::exception_ptr error) {
    try {
        std::rethrow_exception(std::move(error));
    } catch (const std::exception& exception) {
        return exception.what();
    } catch (...) {
        return "unknown exception";
    }
}

// The owner is asked for only once the body is awake; before that a placeholder stands in for the
// name.
std::string ObjectName(const Body& body) {
    return body.IsAwake() ? body.Owner().Name() : std::string("?");
}

// One-way, unlike two shapes meeting: the fixture's category is held against the query's mask, and
// the fixture's own mask plays no part. A shape of category 0x0002 is passed over by mask 0x0001
// and found by 0x0003.
bool Passes(const b2Fixture& fixture, const QueryFilter& filter) {
    if (fixture.IsSensor() && !filter.includeSensors) {
        return false;
    }
    return (fixture.GetFilterData().categoryBits & filter.mask) != 0;
}

// Keeps the order of discovery and lists a body once however many of its shapes are found.
void AddOnce(std::vector<Body*>& bodies, Body* body) {
    if (body != nullptr && std::find(bodies.begin(), bodies.end(), body) == bodies.end()) {
        bodies.push_back(body);
    }
}

// The bodies whose shapes overlap `probe` placed at the origin, among the fixtures whose boxes
// meet its box.
std::vector<Body*> Overlapping(const b2World& world, const b2Shape& probe, const QueryFilter& filter) {
    b2Transform identity;
    identity.SetIdentity();
    b2AABB box;
    // Child 0 is the whole probe, since the boxes and circles passed in have a single child.
    probe.ComputeAABB(&box, identity, 0);

    struct Query final : b2QueryCallback {
        const b2Shape* probe = nullptr;
        const QueryFilter* filter = nullptr;
        b2Transform identity;
        std::vector<Body*> found;
        bool ReportFixture(b2Fixture* fixture) override {
            // Returning true asks Box2D for the next fixture, so a filtered one is skipped without
            // ending the query.
            if (!Passes(*fixture, *filter)) {
                return true;
            }
            const b2Shape* shape = fixture->GetShape();
            for (int child = 0; child < shape->GetChildCount(); ++child) {
                // The query compares bounding boxes only, and Box2D pads those in its tree, so a
                // candidate may still lie clear of the probe. This tests the real outlines.
                if (b2TestOverlap(probe, 0, shape, child, identity, fixture->GetBody()->GetTransform())) {
                    AddOnce(found, detail::BodyOf(fixture->GetBody()));
                    break;
                }
            }
            return true;
        }
    } query;
    query.probe = &probe;
    query.filter = &filter;
    // The probe's coordinates are already world coordinates, so it needs no transform of its own.
    query.identity = identity;
    world.QueryAABB(&query, box);
    // A member of a local is not moved on return by itself; without std::move the list would be
    // copied.
    return std::move(query.found);
}

// z is left unchecked because the simulation has no use for it.
bool Finite(const engine::Vector3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

}  // namespace

// Compares addresses without reading through the pointer, so it may be asked about a world that
// has been destroyed. Null gives false.
bool IsLiveWorld(const PhysicsWorld* world) {
    const auto& worlds = LiveWorlds();
    return std::find(worlds.begin(), worlds.end(), world) != worlds.end();
}

// ---- Impl ----

PhysicsWorld::Impl::Impl(PhysicsWorld& owner, const engine::Vector3& gravity)
    : owner(owner), world(detail::ToB2(gravity)) {
    world.SetContactListener(this);
    world.SetAllowSleeping(true);
}

PhysicsWorld::Impl::~Impl() {
    // Runs while the `world` member still exists, so nothing Box2D does from here on can call back
    // into this half-destroyed object.
    world.SetContactListener(nullptr);
}

// Box2D calls this from inside its step, while the world is locked and bodies may not be created,
// destroyed or moved. Handlers could do any of that, so the contact is only queued.
void PhysicsWorld::Impl::BeginContact(b2Contact* contact) {
    Record(contact, true);
}
// Comes not only from a step: Box2D also ends contacts when a fixture is destroyed or a body is
// disabled, and those exits wait in the same queue.
void PhysicsWorld::Impl::EndContact(b2Contact* contact) {
    Record(contact, false);
}

void PhysicsWorld::Impl::Record(b2Contact* contact, bool begin) {
    b2Fixture* a = contact->GetFixtureA();
    b2Fixture* b = contact->GetFixtureB();
    detail::ContactRecord record;
    record.a = detail::ShapeOf(a);
    record.b = detail::ShapeOf(b);
    record.begin = begin;
    // One sensor is enough to make the pair a trigger for both sides, so the solid shape's body
    // also gets trigger events, not collision ones.
    record.trigger = a->IsSensor() || b->IsSensor();
    // Forget and Deliver dereference both shapes unchecked and rely on this test.
    if (record.a != nullptr && record.b != nullptr) {
        contacts.push_back(record);
    }
}

// One entry per body is enough, as Reconcile works from the settings as they stand when it runs.
void PhysicsWorld::Impl::Defer(Body& body) {
    if (std::find(deferred.begin(), deferred.end(), &body) == deferred.end()) {
        deferred.push_back(&body);
    }
}

// Both queues hold raw pointers, so what still waits there for this body has to go. A record is
// dropped if either side matches, which takes the other body's event with it.
void PhysicsWorld::Impl::Forget(const Body& body) {
    std::erase(deferred, &body);
    std::erase_if(contacts, [&](const detail::ContactRecord& record) {
        return record.a->body == &body || record.b->body == &body;
    });
}

void PhysicsWorld::Impl::Fail(std::string context, std::exception_ptr error) {
    CallbackError failure;
    failure.context = std::move(context);
    // Must come before the move below, which empties `error`.
    failure.message = Describe(error);
    failure.error = std::move(error);
    errors.push_back(std::move(failure));
}

void PhysicsWorld::Impl::Flush() {
    // A flush asked for by a handler returns at once; the outer loop picks up whatever was queued
    // meanwhile.
    if (flushing) {
        return;
    }
    flushing = true;
    ++depth;
    int round = 0;
    while (!contacts.empty() || !deferred.empty()) {
        // Rounds 1 to 16 are worked through; if anything is still queued at the 17th, it is
        // dropped with a warning.
        if (++round > kMaxFlushRounds) {
            log::Logger::Warning(
                "Physics> handlers kept changing bodies; {} contact events and {} body changes dropped",
                contacts.size(), deferred.size());
            contacts.clear();
            deferred.clear();
            break;
        }
        auto batch = std::move(contacts);
        // A moved-from vector has no guaranteed content, so it is emptied explicitly. Contacts
        // recorded by the handlers below land here and wait for the next round.
        contacts.clear();
        for (const auto& record : batch) {
            Deliver(record);
        }
        // Taken after the batch is delivered, so changes asked for by its handlers are applied in
        // this same round. Contacts ended by Reconcile are queued and delivered in the next.
        auto changes = std::move(deferred);
        deferred.clear();
        for (Body* body : changes) {
            body->Reconcile();
        }
    }
    --depth;
    flushing = false;
    // During a step the errors are held back until its last flush, so error handlers do not run
    // halfway through it.
    if (depth == 0 && !stepping) {
        ReportErrors();
    }
}

void PhysicsWorld::Impl::Deliver(const detail::ContactRecord& record) {
    // The second side's conditions are checked only after the first side's handlers have run. If
    // those disable either body, the second side is not told of the enter.
    DeliverTo(*record.a, *record.b, record.begin, record.trigger);
    DeliverTo(*record.b, *record.a, record.begin, record.trigger);
}

void PhysicsWorld::Impl::DeliverTo(Body::Shape& self, Body::Shape& other, bool begin, bool trigger) {
    Body& body = *self.body;
    // Applies to enters and exits alike, whereas the check below holds back enters only: a body
    // that was just disabled still hears that its contacts ended.
    if (!body.IsAwake() || body.Owner().IsDestroyed()) {
        return;
    }
    // A body about to leave (or whose shape is switched off) is told of nothing new.
    if (begin &&
        (!body.WantsSimulation() || !self.enabled || !other.body->WantsSimulation() || !other.enabled)) {
        return;
    }
    ContactEvent event;
    event.self = &body;
    event.selfShape = self.index;
    event.other = other.body;
    event.otherShape = other.index;
    event.otherIsSensor = other.options.sensor;
    const CallbackList<const ContactEvent&>& handlers =
        trigger ? (begin ? body.triggerEnter_ : body.triggerExit_)
                : (begin ? body.collisionEnter_ : body.collisionExit_);
    const char* what =
        trigger ? (begin ? "trigger enter" : "trigger exit") : (begin ? "collision enter" : "collision exit");
    handlers.Invoke(
        [&](std::exception_ptr error) {
            Fail(std::string(what) + " handler of " + ObjectName(body), std::move(error));
        },
        event);
}

void PhysicsWorld::Impl::ReportErrors() {
    if (errors.empty()) {
        return;
    }
    // Taken out of the member first, so a failure recorded while the error handlers run cannot
    // disturb the loop; it waits for the next report.
    auto failures = std::move(errors);
    errors.clear();
    for (const auto& failure : failures) {
        ++owner.callbackErrorCount_;
        log::Logger::Error("Physics> the {} threw: {}", failure.context, failure.message);
        errorHandlers.Invoke(
            [](std::exception_ptr error) {
                // Only logged, not queued as a new failure, otherwise a throwing error handler
                // would keep feeding itself.
                log::Logger::Error("Physics> an error handler threw: {}", Describe(std::move(error)));
            },
            failure);
    }
}

bool PhysicsWorld::Impl::Unstack(b2Body& body) {
    const b2Vec2 centre = body.GetPosition();
    struct Query final : b2QueryCallback {
        const b2Body* self = nullptr;
        b2Vec2 centre{0.0f, 0.0f};
        bool stacked = false;
        bool ReportFixture(b2Fixture* fixture) override {
            const b2Body* other = fixture->GetBody();
            // Sensors and bodies that are not dynamic do not count. The distance is compared
            // squared, which saves a square root.
            if (other != self && other->GetType() == b2_dynamicBody && !fixture->IsSensor() &&
                b2DistanceSquared(other->GetPosition(), centre) < kStackedDistance * kStackedDistance) {
                stacked = true;
                // One match settles the question, and false ends the query.
                return false;
            }
            return true;
        }
    } query;
    query.self = &body;
    query.centre = centre;
    b2AABB box;
    box.lowerBound = {centre.x - kStackedDistance, centre.y - kStackedDistance};
    box.upperBound = {centre.x + kStackedDistance, centre.y + kStackedDistance};
    world.QueryAABB(&query, box);
    if (!query.stacked) {
        return false;
    }
    // A different way out for each stacked body, round a golden-angle spiral.
    const float angle = static_cast<float>(++nudges) * 2.39996323f;
    // Only the angle changes from call to call; the distance stays kNudge. With `nudges` at 1 the
    // angle is 2.4 radians (137.5 degrees) and the body moves by about (-0.0015, 0.0014).
    const b2Vec2 moved{centre.x + kNudge * std::cos(angle), centre.y + kNudge * std::sin(angle)};
    body.SetTransform(moved, body.GetAngle());
    return true;
}

// ---- PhysicsWorld ----

PhysicsWorld::PhysicsWorld(const engine::Vector3& gravity) : impl_(std::make_unique<Impl>(*this, gravity)) {
    LiveWorlds().push_back(this);
}

PhysicsWorld::~PhysicsWorld() {
    // Done first, so IsLiveWorld already answers false while the bodies are being detached.
    std::erase(LiveWorlds(), this);
    if (impl_ == nullptr) {
        return;
    }
    for (b2Body* body = impl_->world.GetBodyList(); body != nullptr; body = body->GetNext()) {
        if (Body* owner = detail::BodyOf(body)) {
            // Destroying the Box2D world frees its bodies, so each owner has to drop its pointer
            // before the reset below.
            owner->Detach();
        }
    }
    impl_.reset();
}

void PhysicsWorld::OnDestroy() {
    // The world goes with its scene; bodies left behind are detached by the destructor.
    autoSimulation_ = false;
}

PhysicsWorld* PhysicsWorld::FindIn(const engine::Scene& scene) {
    // Looks at root objects only, in scene order, and the first world found wins; one on a child
    // object is not seen.
    for (engine::GameObject* root : scene.RootObjects()) {
        if (root->IsDestroyed()) {
            continue;
        }
        if (auto* world = root->GetComponent<PhysicsWorld>()) {
            return world;
        }
    }
    return nullptr;
}

engine::Vector3 PhysicsWorld::Gravity() const {
    const b2Vec2 gravity = impl_->world.GetGravity();
    return {gravity.x, gravity.y, 0.0f};
}

void PhysicsWorld::SetGravity(const engine::Vector3& gravity) {
    if (!Finite(gravity)) {
        log::Logger::Warning("Physics> gravity that is not finite refused");
        return;
    }
    impl_->world.SetGravity(detail::ToB2(gravity));
}

void PhysicsWorld::SetAutoSimulation(bool on) {
    if (on && !autoSimulation_) {
        // Drops the part of a step left from before the pause. Calling this with true while
        // already on keeps the time gathered so far.
        accumulator_ = 0.0;
    }
    autoSimulation_ = on;
}

void PhysicsWorld::SetFixedTimeStep(float seconds) {
    // A step of zero would never use up the accumulated time in Update.
    if (!std::isfinite(seconds) || seconds <= 0.0f) {
        log::Logger::Warning("Physics> fixed time step {} refused", seconds);
        return;
    }
    fixedTimeStep_ = seconds;
}

void PhysicsWorld::SetMaxStepsPerFrame(int steps) {
    // With zero steps allowed, Update would never simulate.
    maxStepsPerFrame_ = std::max(steps, 1);
}

bool PhysicsWorld::InCallbacks() const {
    return impl_->InCallbacks();
}

void PhysicsWorld::Update() {
    if (!autoSimulation_) {
        return;
    }
    // Time shorter than a step is carried to the next frame: with a step of 0.02, a frame of 0.05
    // runs two steps and leaves 0.01.
    accumulator_ += std::max(time::FrameClock::Current().DeltaTime(), 0.0);
    int steps = 0;
    // A thousandth of a step of slack, so frames exactly one step long step once each.
    const double step = fixedTimeStep_;
    while (accumulator_ >= step * 0.999 && steps < maxStepsPerFrame_) {
        Simulate(fixedTimeStep_);
        accumulator_ -= step;
        ++steps;
        // A handler may have switched automatic stepping off during the step just made.
        if (!autoSimulation_) {
            break;
        }
    }
    // A whole step left over means the limit was reached, and the backlog is dropped so that slow
    // frames do not pile up work. With a step of 0.02 and a limit of 3, a frame of 0.1 runs three
    // steps and discards the remaining 0.04.
    if (accumulator_ >= step) {
        accumulator_ = 0.0;
    }
    // The slack lets a step run slightly early, which leaves a tiny negative rest.
    accumulator_ = std::max(accumulator_, 0.0);
}

void PhysicsWorld::Simulate(float dt) {
    if (!std::isfinite(dt) || dt <= 0.0f) {
        log::Logger::Error("Physics> a step of {} seconds refused", dt);
        return;
    }
    // Box2D cannot step while it is already stepping, and a nested step would also upset the
    // queues being worked through.
    if (impl_->InCallbacks() || impl_->stepping) {
        log::Logger::Error("Physics> a step asked for from inside the world's own handlers refused");
        return;
    }
    Impl& impl = *impl_;
    impl.stepping = true;

    // 1. Bodies follow their objects: in or out of the simulation, and placed where moved.
    ++impl.depth;
    for (b2Body* body = impl.world.GetBodyList(); body != nullptr; body = body->GetNext()) {
        if (Body* owner = detail::BodyOf(body)) {
            owner->SyncFromObject();
        }
    }
    --impl.depth;
    // Applies what the walk above queued, so the before-step handlers find bodies that match their
    // objects.
    impl.Flush();

    // 2. Fixed update.
    ++impl.depth;
    // A throw here is recorded and the step goes on. Forces added by these handlers act in this
    // very step.
    impl.beforeStep.Invoke(
        [&](std::exception_ptr error) { impl.Fail("before-step handler", std::move(error)); }, dt);
    --impl.depth;
    // Type, enabling and shape changes made by the before-step handlers take effect before Box2D
    // moves anything.
    impl.Flush();

    // 3. The simulation; contacts are only recorded meanwhile.
    impl.world.Step(dt, kVelocityIterations, kPositionIterations);
    // Counted before the contact handlers run, so the step they belong to is already included.
    ++stepCount_;

    // 4. Objects follow their bodies.
    for (b2Body* body = impl.world.GetBodyList(); body != nullptr; body = body->GetNext()) {
        // Comes before the last flush, so contact handlers see objects where the step left them.
        if (Body* owner = detail::BodyOf(body)) {
            owner->SyncToObject();
        }
    }

    // 5. to 7.
    impl.stepping = false;
    // With `stepping` cleared, this flush also reports the errors held back since the step began.
    impl.Flush();
}

std::optional<RayHit> PhysicsWorld::RayCast(const engine::Vector3& origin, const engine::Vector3& direction,
                                            float maxDistance, const QueryFilter& filter) const {
    const float length = std::hypot(direction.x, direction.y);
    // The negated comparison also refuses a NaN length. An infinite maxDistance is accepted and
    // cut to kLongestRay below.
    if (!Finite(origin) || !Finite(direction) || !(length > 1e-6f) || std::isnan(maxDistance) ||
        maxDistance <= 0.0f) {
        return std::nullopt;
    }
    const float reach = std::min(maxDistance, kLongestRay);
    const b2Vec2 start = detail::ToB2(origin);
    // The direction is scaled to unit length first: from the origin, direction (3, 4) with a reach
    // of 10 ends at (6, 8).
    const b2Vec2 end{start.x + direction.x / length * reach, start.y + direction.y / length * reach};

    struct Nearest final : b2RayCastCallback {
        const QueryFilter* filter = nullptr;
        b2Fixture* fixture = nullptr;
        b2Vec2 point{0.0f, 0.0f};
        b2Vec2 normal{0.0f, 0.0f};
        float fraction = 1.0f;
        float ReportFixture(b2Fixture* hit, const b2Vec2& at, const b2Vec2& surface, float part) override {
            if (!Passes(*hit, *filter)) {
                // Minus one tells Box2D to ignore this fixture and carry on with the ray
                // unshortened.
                return -1.0f;
            }
            fixture = hit;
            point = at;
            normal = surface;
            fraction = part;
            // Cuts the ray at this hit, so later reports can only be nearer and the last one
            // stored is the nearest. Box2D reports fixtures in no particular order.
            return part;
        }
    } nearest;
    nearest.filter = &filter;
    impl_->world.RayCast(&nearest, start, end);
    if (nearest.fixture == nullptr) {
        return std::nullopt;
    }
    RayHit hit;
    Body::Shape* shape = detail::ShapeOf(nearest.fixture);
    hit.body = shape->body;
    hit.shape = shape->index;
    hit.point = {nearest.point.x, nearest.point.y, origin.z};
    hit.normal = {nearest.normal.x, nearest.normal.y, 0.0f};
    // The fraction is measured along the full segment, so 0.25 with a reach of 10 is a distance of
    // 2.5.
    hit.distance = nearest.fraction * reach;
    return hit;
}

std::vector<Body*> PhysicsWorld::OverlapPoint(const engine::Vector3& point, const QueryFilter& filter) const {
    if (!Finite(point)) {
        return {};
    }
    const b2Vec2 at = detail::ToB2(point);
    struct Query final : b2QueryCallback {
        const QueryFilter* filter = nullptr;
        b2Vec2 at{0.0f, 0.0f};
        std::vector<Body*> found;
        bool ReportFixture(b2Fixture* fixture) override {
            // The box query only gathers candidates; TestPoint decides against the real outline.
            if (Passes(*fixture, *filter) && fixture->TestPoint(at)) {
                AddOnce(found, detail::BodyOf(fixture->GetBody()));
            }
            return true;
        }
    } query;
    query.filter = &filter;
    query.at = at;
    b2AABB box;
    // A tiny box around the point, as Box2D's query takes an area.
    box.lowerBound = {at.x - 0.0001f, at.y - 0.0001f};
    box.upperBound = {at.x + 0.0001f, at.y + 0.0001f};
    impl_->world.QueryAABB(&query, box);
    return std::move(query.found);
}

std::vector<Body*> PhysicsWorld::OverlapBox(const engine::Vector3& centre, const engine::Vector3& halfExtents,
                                            const QueryFilter& filter) const {
    if (!Finite(centre) || !Finite(halfExtents) || !(halfExtents.x > 0.0f) || !(halfExtents.y > 0.0f)) {
        return {};
    }
    b2PolygonShape box;
    // The centre is built into the polygon's corners, which puts the probe in world coordinates as
    // Overlapping expects. The box is always aligned with the axes.
    box.SetAsBox(halfExtents.x, halfExtents.y, detail::ToB2(centre), 0.0f);
    return Overlapping(impl_->world, box, filter);
}

std::vector<Body*> PhysicsWorld::OverlapCircle(const engine::Vector3& centre, float radius,
                                               const QueryFilter& filter) const {
    if (!Finite(centre) || !std::isfinite(radius) || !(radius > 0.0f)) {
        return {};
    }
    b2CircleShape circle;
    // The circle carries its world position itself, for the same reason as the box above.
    circle.m_p = detail::ToB2(centre);
    circle.m_radius = radius;
    return Overlapping(impl_->world, circle, filter);
}

reactive::Disposable PhysicsWorld::OnBeforeStep(std::function<void(float)> handler) {
    return impl_->beforeStep.Add(std::move(handler));
}

reactive::Disposable PhysicsWorld::OnCallbackError(std::function<void(const CallbackError&)> handler) {
    return impl_->errorHandlers.Add(std::move(handler));
}

std::size_t PhysicsWorld::BodyCount() const {
    std::size_t count = 0;
    for (const b2Body* body = impl_->world.GetBodyList(); body != nullptr; body = body->GetNext()) {
        // Disabled bodies stay in Box2D's list and have to be left out by hand.
        count += body->IsEnabled() ? 1 : 0;
    }
    return count;
}

std::size_t PhysicsWorld::AwakeBodyCount() const {
    std::size_t count = 0;
    for (const b2Body* body = impl_->world.GetBodyList(); body != nullptr; body = body->GetNext()) {
        // Static bodies are excluded explicitly, because Box2D's awake flag can be set on them
        // although they never move. Kinematic ones count.
        count += body->IsEnabled() && body->IsAwake() && body->GetType() != b2_staticBody ? 1 : 0;
    }
    return count;
}

}  // namespace tobrins::platform::physics

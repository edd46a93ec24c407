/*
 * Ties an engine object to a Box2D body and keeps the two poses in step. settings_ and shapes_
 * hold the wanted state and exist without Box2D, so a Body can be set up before Awake; Join then
 * builds the Box2D body and its fixtures from them, and Leave destroys these again. SyncFromObject
 * carries moves of the object into the simulation and SyncToObject carries results back, with the
 * synced pose telling a real move from an echo. Angles are degrees here and radians in Box2D.
 */
#include "platform/physics/Body.h"

#include <cmath>
#include <stdexcept>
#include <utility>

#include "platform/engine/GameObject.h"
#include "platform/log/Logger.h"
#include "platform/physics/detail/WorldImpl.h"

namespace tobrins::platform::physics {

namespace {

using detail::kDegreesToRadians;
using detail::kRadiansToDegrees;

b2BodyType ToB2(BodyType type) {
    switch (type) {
        case BodyType::Static:
            return b2_staticBody;
        case BodyType::Kinematic:
            return b2_kinematicBody;
        case BodyType::Dynamic:
            break;
    }
    return b2_dynamicBody;
}

// Sizes below this are refused: Box2D needs a shape with some area.
constexpr float kSmallestSize = 0.001f;

bool Finite(float value) {
    return std::isfinite(value);
}

// Compares angles modulo a full turn: 350 and -10 differ by 360, whose remainder is 0, so they
// count as equal. The tolerance absorbs rounding between degrees and radians, which would
// otherwise look like a turn.
bool AngleDiffers(float a, float b) {
    return std::fabs(std::remainder(a - b, 360.0f)) > 1e-3f;
}

}  // namespace

Body::Body(BodyType type, PhysicsWorld* world) : requestedWorld_(world) {
    settings_.type = type;
}

// Gives the copy its own shapes but no Box2D body; that comes with its own Awake, by preference in
// the world the original has joined. A joined original has its present velocity in Box2D, not in
// settings_, so it is read from there. Handlers are not copied.
Body::Body(const Body& other)
    : engine::Behaviour(other),
      requestedWorld_(other.world_ != nullptr ? other.world_ : other.requestedWorld_),
      settings_(other.settings_) {
    for (const auto& shape : other.shapes_) {
        auto copy = std::make_unique<Shape>(*shape);
        copy->body = this;
        copy->fixture = nullptr;
        shapes_.push_back(std::move(copy));
    }
    if (other.body_ != nullptr) {
        settings_.velocity = other.Velocity();
        settings_.angularVelocity = other.AngularVelocity();
    }
}

Body::~Body() {
    Leave();
}

void Body::Awake() {
    // The requested world is a bare pointer that may have outlived its world, so it is checked
    // against the live ones before use; the scene's world is the fallback.
    PhysicsWorld* world =
        requestedWorld_ != nullptr && IsLiveWorld(requestedWorld_) ? requestedWorld_ : nullptr;
    if (world == nullptr) {
        world = PhysicsWorld::FindIn(Owner().GetScene());
    }
    if (world == nullptr) {
        log::Logger::Error("Physics> the body on {} found no physics world in its scene", Owner().Name());
        return;
    }
    Join(*world);
}

void Body::OnDestroy() {
    Leave();
}

// Builds the Box2D body from settings_ and the object's pose. Fixtures come before ApplyMass,
// which works from their densities, and Unstack comes last, as it skips a body without fixtures.
void Body::Join(PhysicsWorld& world) {
    engine::Vector3 position;
    float rotation = 0.0f;
    ReadPose(position, rotation);
    b2BodyDef def;
    def.type = ToB2(settings_.type);
    def.position = detail::ToB2(position);
    def.angle = rotation * kDegreesToRadians;
    def.linearVelocity = detail::ToB2(settings_.velocity);
    def.angularVelocity = settings_.angularVelocity * kDegreesToRadians;
    def.linearDamping = settings_.linearDamping;
    def.angularDamping = settings_.angularDamping;
    def.gravityScale = settings_.gravityScale;
    def.fixedRotation = settings_.fixedRotation;
    def.allowSleep = settings_.sleepingAllowed;
    def.enabled = WantsSimulation();
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    body_ = world.impl_->world.CreateBody(&def);
    world_ = &world;
    // The pose just handed over counts as synced, so the next SyncFromObject sees no move.
    syncedPosition_ = position;
    syncedRotation_ = rotation;
    for (auto& shape : shapes_) {
        if (shape->enabled) {
            CreateFixture(*shape);
        }
    }
    ApplyMass();
    Unstack();
}

// Only a dynamic, enabled body with fixtures is handed to the world's own Unstack. If that returns
// true, the body's pose is written to the object, whose old pose would otherwise be out of step.
void Body::Unstack() {
    if (body_ != nullptr && body_->GetType() == b2_dynamicBody && body_->IsEnabled() &&
        body_->GetFixtureList() != nullptr && world_->impl_->Unstack(*body_)) {
        const b2Vec2 moved = body_->GetPosition();
        WritePose(moved.x, moved.y, body_->GetAngle() * kRadiansToDegrees);
    }
}

// Called from both OnDestroy and the destructor; Detach clears body_, so a second run ends at the
// first check.
void Body::Leave() {
    if (body_ == nullptr || world_ == nullptr) {
        return;
    }
    PhysicsWorld::Impl& impl = *world_->impl_;
    if (body_->IsEnabled()) {
        // The other side of every contact hears of its end while this body still exists.
        body_->SetEnabled(false);
        if (!impl.InCallbacks() && !impl.stepping) {
            impl.Flush();
        }
    }
    impl.Forget(*this);
    impl.world.DestroyBody(body_);
    Detach();
}

// Drops the pointers without destroying anything. Box2D frees a body's fixtures together with it,
// so the shapes' pointers would dangle if only body_ were reset.
void Body::Detach() {
    body_ = nullptr;
    world_ = nullptr;
    for (auto& shape : shapes_) {
        shape->fixture = nullptr;
    }
}

bool Body::WantsSimulation() const {
    return settings_.enabled && IsAwake() && Owner().ActiveInHierarchy() && !Owner().IsDestroyed();
}

bool Body::IsSimulated() const {
    return body_ != nullptr && body_->IsEnabled();
}

// Before joining there is nothing to adjust, since Join reads settings_ and shapes_ afresh. During
// callbacks or a step the work is deferred, because Box2D does not allow bodies and fixtures to
// change while its world is locked.
void Body::RequestReconcile() {
    if (body_ == nullptr) {
        return;
    }
    PhysicsWorld::Impl& impl = *world_->impl_;
    if (impl.InCallbacks() || impl.stepping) {
        impl.Defer(*this);
        return;
    }
    Reconcile();
    impl.Flush();
}

// Compares the wanted state with what Box2D has and changes only the differences, so one call can
// settle several changes. An enabled shape whose fixture was refused for its size still has none
// and is tried again.
void Body::Reconcile() {
    if (body_ == nullptr) {
        return;
    }
    bool massChanged = false;
    if (body_->GetType() != ToB2(settings_.type)) {
        body_->SetType(ToB2(settings_.type));
        massChanged = true;
    }
    const bool wanted = WantsSimulation();
    if (body_->IsEnabled() != wanted) {
        body_->SetEnabled(wanted);
    }
    for (auto& shape : shapes_) {
        if (shape->enabled && shape->fixture == nullptr) {
            CreateFixture(*shape);
            massChanged = true;
        } else if (!shape->enabled && shape->fixture != nullptr) {
            DestroyFixture(*shape);
            massChanged = true;
        }
    }
    if (massChanged) {
        ApplyMass();
    }
}

// Without a parent and without tilt about x or y, local values are world values and can be read
// directly; otherwise the transform has to work them out.
void Body::ReadPose(engine::Vector3& position, float& rotation) const {
    const engine::Transform& transform = GetTransform();
    if (transform.Parent() == nullptr && transform.localRotation.x == 0.0f &&
        transform.localRotation.y == 0.0f) {
        position = transform.localPosition;
        rotation = transform.localRotation.z;
        return;
    }
    position = transform.Position();
    rotation = transform.EulerAngles().z;
}

// Changes only x, y and the turn about z, and records the pose as synced.
void Body::WritePose(float x, float y, float rotation) {
    engine::Transform& transform = GetTransform();
    if (transform.Parent() == nullptr && transform.localRotation.x == 0.0f &&
        transform.localRotation.y == 0.0f) {
        transform.localPosition.x = x;
        transform.localPosition.y = y;
        transform.localRotation.z = rotation;
        syncedPosition_ = transform.localPosition;
        syncedRotation_ = rotation;
        return;
    }
    const engine::Vector3 world = transform.Position();
    transform.SetPosition({x, y, world.z});
    const engine::Vector3 euler = transform.EulerAngles();
    transform.SetEulerAngles({euler.x, euler.y, rotation});
    // What the transform makes of it, so the next step does not take rounding for a move.
    ReadPose(syncedPosition_, syncedRotation_);
}

// Needs a joined body. While simulation is not wanted the pose is not read; a move made meanwhile
// still differs from the synced pose and is taken over once the body is enabled again.
void Body::SyncFromObject() {
    const bool wanted = WantsSimulation();
    if (body_->IsEnabled() != wanted) {
        body_->SetEnabled(wanted);
    }
    if (!wanted) {
        return;
    }
    engine::Vector3 position;
    float rotation = 0.0f;
    ReadPose(position, rotation);
    if (position.x != syncedPosition_.x || position.y != syncedPosition_.y ||
        AngleDiffers(rotation, syncedRotation_)) {
        body_->SetTransform(detail::ToB2(position), rotation * kDegreesToRadians);
        // SetTransform does not wake a sleeping body, which would then hang in its new place.
        body_->SetAwake(true);
        syncedPosition_ = position;
        syncedRotation_ = rotation;
        Unstack();
    }
}

// Static bodies are not moved by the simulation, so they are skipped. A body at rest matches the
// synced pose and its transform is left untouched.
void Body::SyncToObject() {
    if (!body_->IsEnabled() || body_->GetType() == b2_staticBody) {
        return;
    }
    const b2Vec2 position = body_->GetPosition();
    const float rotation = body_->GetAngle() * kRadiansToDegrees;
    if (position.x != syncedPosition_.x || position.y != syncedPosition_.y ||
        AngleDiffers(rotation, syncedRotation_)) {
        WritePose(position.x, position.y, rotation);
    }
}

// ---- shapes ----

int Body::AddBox(const engine::Vector3& halfExtents, const ShapeOptions& options) {
    if (!Finite(halfExtents.x) || !Finite(halfExtents.y) || halfExtents.x < kSmallestSize ||
        halfExtents.y < kSmallestSize) {
        log::Logger::Warning("Physics> a box of half size {} x {} refused", halfExtents.x, halfExtents.y);
        return -1;
    }
    auto shape = std::make_unique<Shape>();
    shape->kind = ShapeKind::Box;
    shape->halfExtents = halfExtents;
    shape->options = options;
    return AddShape(std::move(shape));
}

int Body::AddCircle(float radius, const ShapeOptions& options) {
    if (!Finite(radius) || radius < kSmallestSize) {
        log::Logger::Warning("Physics> a circle of radius {} refused", radius);
        return -1;
    }
    auto shape = std::make_unique<Shape>();
    shape->kind = ShapeKind::Circle;
    shape->radius = radius;
    shape->options = options;
    return AddShape(std::move(shape));
}

// Shapes are held by pointer so that their addresses survive growth of the vector; fixtures keep
// such an address in their user data. The index is the size before adding, so the first shape is
// 0.
int Body::AddShape(std::unique_ptr<Shape> shape) {
    shape->body = this;
    shape->index = static_cast<int>(shapes_.size());
    Shape& added = *shape;
    shapes_.push_back(std::move(shape));
    if (body_ != nullptr) {
        CreateFixture(added);
        ApplyMass();
        Unstack();
    }
    return added.index;
}

// at() throws std::out_of_range for an unknown index, here and in the getters below; a negative
// one, such as the -1 of a refused shape, turns into a huge one and throws too.
ShapeKind Body::Kind(int shape) const {
    return shapes_.at(static_cast<std::size_t>(shape))->kind;
}

const ShapeOptions& Body::Options(int shape) const {
    return shapes_.at(static_cast<std::size_t>(shape))->options;
}

float Body::Radius(int shape) const {
    return shapes_.at(static_cast<std::size_t>(shape))->radius;
}

engine::Vector3 Body::HalfExtents(int shape) const {
    return shapes_.at(static_cast<std::size_t>(shape))->halfExtents;
}

bool Body::ShapeEnabled(int shape) const {
    return shapes_.at(static_cast<std::size_t>(shape))->enabled;
}

void Body::SetShapeEnabled(int shape, bool enabled) {
    if (shape < 0 || static_cast<std::size_t>(shape) >= shapes_.size()) {
        log::Logger::Warning("Physics> no shape {} on {} to switch", shape,
                             IsAwake() ? Owner().Name() : "a body");
        return;
    }
    shapes_[static_cast<std::size_t>(shape)]->enabled = enabled;
    RequestReconcile();
}

// Box2D has no scale, so the object's scale is worked into sizes and offset here, when the fixture
// is made. A shape too small at that scale keeps its index but gets no fixture.
void Body::CreateFixture(Shape& shape) {
    if (body_ == nullptr) {
        return;
    }
    const engine::Vector3 scale = GetTransform().LossyScale();
    const float sx = std::fabs(scale.x);
    const float sy = std::fabs(scale.y);
    const b2Vec2 offset{shape.options.offset.x * sx, shape.options.offset.y * sy};

    b2FixtureDef def;
    def.density = shape.options.density;
    def.friction = shape.options.friction;
    def.restitution = shape.options.restitution;
    def.isSensor = shape.options.sensor;
    def.filter.categoryBits = shape.options.category;
    def.filter.maskBits = shape.options.mask;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&shape);

    // Both live outside the branches because def.shape points to one of them until CreateFixture
    // has made its own copy.
    b2PolygonShape box;
    b2CircleShape circle;
    if (shape.kind == ShapeKind::Box) {
        const float hx = shape.halfExtents.x * sx;
        const float hy = shape.halfExtents.y * sy;
        // Written as a negated >= so that NaN is refused too. A half size of 0.5 at scale 0.001
        // gives 0.0005, which is too small.
        if (!(hx >= kSmallestSize) || !(hy >= kSmallestSize)) {
            log::Logger::Warning("Physics> the box {} of {} is too small at its object's scale", shape.index,
                                 Owner().Name());
            return;
        }
        box.SetAsBox(hx, hy, offset, shape.options.angle * kDegreesToRadians);
        def.shape = &box;
    } else {
        // A circle cannot be stretched into an ellipse, so the larger scale counts: radius 1 at
        // scale 2 by 3 becomes 3.
        const float r = shape.radius * std::max(sx, sy);
        if (!(r >= kSmallestSize)) {
            log::Logger::Warning("Physics> the circle {} of {} is too small at its object's scale",
                                 shape.index, Owner().Name());
            return;
        }
        circle.m_radius = r;
        circle.m_p = offset;
        def.shape = &circle;
    }
    shape.fixture = body_->CreateFixture(&def);
}

void Body::DestroyFixture(Shape& shape) {
    if (body_ != nullptr && shape.fixture != nullptr) {
        body_->DestroyFixture(shape.fixture);
    }
    shape.fixture = nullptr;
}

// Box2D derives the mass from the densities again when fixtures, type or fixed rotation change,
// which loses a mass set by hand, so this follows such changes. The inertia is scaled along: if
// the densities give mass 2 and inertia 1, a set mass of 6 gives inertia 1 * 6 / 2 = 3.
void Body::ApplyMass() {
    if (body_ == nullptr || body_->GetType() != b2_dynamicBody) {
        return;
    }
    body_->ResetMassData();
    if (!settings_.mass) {
        return;
    }
    b2MassData data;
    body_->GetMassData(&data);
    if (data.mass > 0.0f) {
        data.I *= *settings_.mass / data.mass;
    }
    data.mass = *settings_.mass;
    body_->SetMassData(&data);
}

// ---- state ----

void Body::SetType(BodyType type) {
    settings_.type = type;
    RequestReconcile();
}

void Body::SetEnabled(bool enabled) {
    settings_.enabled = enabled;
    RequestReconcile();
}

engine::Vector3 Body::Position() const {
    if (body_ == nullptr) {
        return GetTransform().Position();
    }
    const b2Vec2 position = body_->GetPosition();
    return {position.x, position.y, GetTransform().Position().z};
}

float Body::Rotation() const {
    if (body_ == nullptr) {
        return GetTransform().EulerAngles().z;
    }
    return body_->GetAngle() * kRadiansToDegrees;
}

// Moves body and object together. WritePose records the pose as synced, so SyncFromObject does not
// take it for a move of the object. Without a rotation the present one is kept.
void Body::Teleport(const engine::Vector3& position, std::optional<float> rotation) {
    if (!Finite(position.x) || !Finite(position.y) || (rotation && !Finite(*rotation))) {
        log::Logger::Warning("Physics> a place that is not finite refused");
        return;
    }
    const float turn = rotation.value_or(Rotation());
    if (body_ != nullptr) {
        body_->SetTransform(detail::ToB2(position), turn * kDegreesToRadians);
        body_->SetAwake(true);
    }
    WritePose(position.x, position.y, turn);
}

engine::Vector3 Body::Velocity() const {
    if (body_ == nullptr) {
        return settings_.velocity;
    }
    const b2Vec2 velocity = body_->GetLinearVelocity();
    return {velocity.x, velocity.y, 0.0f};
}

// settings_ takes the velocity only while there is no Box2D body; after joining, Box2D holds it
// and settings_ keeps the starting value.
void Body::SetVelocity(const engine::Vector3& velocity) {
    if (!Finite(velocity.x) || !Finite(velocity.y)) {
        log::Logger::Warning("Physics> a velocity that is not finite refused");
        return;
    }
    if (body_ == nullptr) {
        settings_.velocity = {velocity.x, velocity.y, 0.0f};
        return;
    }
    body_->SetLinearVelocity(detail::ToB2(velocity));
}

float Body::AngularVelocity() const {
    return body_ == nullptr ? settings_.angularVelocity : body_->GetAngularVelocity() * kRadiansToDegrees;
}

void Body::SetAngularVelocity(float degreesPerSecond) {
    if (!Finite(degreesPerSecond)) {
        return;
    }
    if (body_ == nullptr) {
        settings_.angularVelocity = degreesPerSecond;
        return;
    }
    body_->SetAngularVelocity(degreesPerSecond * kDegreesToRadians);
}

// Stored in settings_ even when a Box2D body exists, as Join and copies of this object read it
// from there. Negative or non-finite damping is ignored without a log entry.
void Body::SetLinearDamping(float damping) {
    if (!Finite(damping) || damping < 0.0f) {
        return;
    }
    settings_.linearDamping = damping;
    if (body_ != nullptr) {
        body_->SetLinearDamping(damping);
    }
}

void Body::SetAngularDamping(float damping) {
    if (!Finite(damping) || damping < 0.0f) {
        return;
    }
    settings_.angularDamping = damping;
    if (body_ != nullptr) {
        body_->SetAngularDamping(damping);
    }
}

void Body::SetGravityScale(float scale) {
    if (!Finite(scale)) {
        return;
    }
    settings_.gravityScale = scale;
    if (body_ != nullptr) {
        body_->SetGravityScale(scale);
    }
}

void Body::SetFixedRotation(bool fixed) {
    settings_.fixedRotation = fixed;
    if (body_ != nullptr) {
        body_->SetFixedRotation(fixed);
        ApplyMass();
    }
}

// Box2D gives bodies that are not dynamic no mass, so they report the one asked for, or 0 if none
// was set.
float Body::Mass() const {
    if (body_ == nullptr || body_->GetType() != b2_dynamicBody) {
        return settings_.mass.value_or(0.0f);
    }
    return body_->GetMass();
}

void Body::SetMass(float mass) {
    if (!Finite(mass) || mass <= 0.0f) {
        log::Logger::Warning("Physics> a mass of {} refused", mass);
        return;
    }
    settings_.mass = mass;
    ApplyMass();
}

// A force acts over the next step, an impulse changes the velocity at once; true wakes the body.
// Nothing is stored, so a call before joining has no effect.
void Body::AddForce(const engine::Vector3& force, ForceMode mode) {
    if (body_ == nullptr || !Finite(force.x) || !Finite(force.y)) {
        return;
    }
    if (mode == ForceMode::Force) {
        body_->ApplyForceToCenter(detail::ToB2(force), true);
    } else {
        body_->ApplyLinearImpulseToCenter(detail::ToB2(force), true);
    }
}

void Body::AddForceAtPosition(const engine::Vector3& force, const engine::Vector3& point, ForceMode mode) {
    if (body_ == nullptr || !Finite(force.x) || !Finite(force.y) || !Finite(point.x) || !Finite(point.y)) {
        return;
    }
    if (mode == ForceMode::Force) {
        body_->ApplyForce(detail::ToB2(force), detail::ToB2(point), true);
    } else {
        body_->ApplyLinearImpulse(detail::ToB2(force), detail::ToB2(point), true);
    }
}

// Works in degrees like the angular velocity: an impulse of 180 on a dynamic body with inertia 1
// becomes pi and adds 180 degrees per second.
void Body::AddTorque(float torque, ForceMode mode) {
    if (body_ == nullptr || !Finite(torque)) {
        return;
    }
    if (mode == ForceMode::Force) {
        body_->ApplyTorque(torque * kDegreesToRadians, true);
    } else {
        body_->ApplyAngularImpulse(torque * kDegreesToRadians, true);
    }
}

bool Body::IsSleeping() const {
    return body_ != nullptr && !body_->IsAwake();
}

// Box2D also zeroes the velocities of a body put to sleep this way.
void Body::Sleep() {
    if (body_ != nullptr && body_->GetType() != b2_staticBody) {
        body_->SetAwake(false);
    }
}

void Body::WakeUp() {
    if (body_ != nullptr) {
        body_->SetAwake(true);
    }
}

// Forbidding sleep makes Box2D wake a body that is asleep.
void Body::SetSleepingAllowed(bool allowed) {
    settings_.sleepingAllowed = allowed;
    if (body_ != nullptr) {
        body_->SetSleepingAllowed(allowed);
    }
}

// Handlers belong to this object, not to the Box2D body, so they can be added before it joins a
// world.
reactive::Disposable Body::OnTriggerEnter(std::function<void(const ContactEvent&)> handler) {
    return triggerEnter_.Add(std::move(handler));
}

reactive::Disposable Body::OnTriggerExit(std::function<void(const ContactEvent&)> handler) {
    return triggerExit_.Add(std::move(handler));
}

reactive::Disposable Body::OnCollisionEnter(std::function<void(const ContactEvent&)> handler) {
    return collisionEnter_.Add(std::move(handler));
}

reactive::Disposable Body::OnCollisionExit(std::function<void(const ContactEvent&)> handler) {
    return collisionExit_.Add(std::move(handler));
}

}  // namespace tobrins::platform::physics

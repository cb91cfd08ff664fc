/*
 * Works out a particle's look from its birth values and its age. The constructor makes the random
 * draws once, with Launch() choosing the start and direction. Draw() then evaluates position,
 * size, colour and turn for the given time, leaves out what the view does not see, and adds a
 * model or a quad to the list. It changes nothing in the particle, so it can be called for any
 * view.
 */
#include "engine/anim/Particle.h"

#include "engine/render/DrawList.h"

namespace engine {
namespace {

// The time over which a stretched particle's heading is measured.
constexpr float kHeadingSeconds = 0.02f;

// Steps that spread successive points evenly over a square. Random ones would leave a small burst lopsided.
const Vec2 kEvenSteps{0.7548777f, 0.618034f};
// The serial is wrapped before it becomes a float, because a large float has few digits left for
// the fraction that Launch() takes.
constexpr int kEvenPeriod = 4096;

// Maps a point of the unit square evenly onto the directions within `degrees` of straight up.
Vec3 DirectionWithin(float degrees, Vec2 square) {
    // Equal steps of height cut a sphere into bands of equal area, so an even height gives even
    // directions. 180 degrees covers heights from -1 to 1, and 0 degrees only 1, straight up.
    const float height = Lerp(std::cos(degrees * kDegToRad), 1, square.x);
    const float around = square.y * 2 * kPi;
    // Rounding may make the difference slightly negative, and its root would not be a number.
    const float width = std::sqrt(std::max(1 - height * height, 0.f));
    return {width * std::cos(around), height, width * std::sin(around)};
}

// A starting point and a direction.
Ray Launch(const Emitter& emitter, unsigned serial, Random& random) {
    // Serial 1 gives (0.755, 0.618), serial 2 (0.510, 0.236).
    const Vec2 square = glm::fract(kEvenSteps * static_cast<float>(serial % kEvenPeriod));
    const Vec3 any = DirectionWithin(180, square);
    const Vec3 level = Normalized(Vec3(any.x, 0, any.z));
    const Vec3 upward = DirectionWithin(emitter.spread, square);
    const Vec3 unit{random.Unit(), random.Unit(), random.Unit()};
    switch (emitter.shape) {
        // Volume grows with the cube of the distance, so the cube root keeps the middle from
        // crowding: a draw of 0.125 lands halfway out. The disc takes a square root for the same
        // reason, as area grows with the square.
        case Emitter::Shape::Sphere: return {any * emitter.radius * std::cbrt(unit.x), any};
        case Emitter::Shape::Shell: return {any * emitter.radius, any};
        case Emitter::Shape::Ring: return {level * emitter.radius, level};
        case Emitter::Shape::Disc: return {level * emitter.radius * std::sqrt(unit.x), upward};
        case Emitter::Shape::Box: break;
    }
    return {(unit - 0.5f) * emitter.box, upward};
}

Vec3 PositionAt(const Particle& particle, const Emitter& emitter, const Particle::Frame& frame, float age) {
    // The sum of a speed that decays exponentially. With a drag of 2, a speed of 3 never carries
    // further than 1.5. Without drag the division would be by zero.
    const float travelled = emitter.drag > 0 ? (1 - std::exp(-emitter.drag * age)) / emitter.drag : age;
    Vec3 local = particle.start + particle.velocity * travelled + emitter.drift * age;
    if (emitter.orbit != 0) local = AngleAxis(emitter.orbit * age, kUp) * local;
    // Gravity is subtracted after the rotation, so it pulls along the world's y axis however the
    // object is turned.
    return frame.position +
           (frame.rotation * (local + emitter.at) - kUp * (emitter.gravity * age * age / 2)) * frame.scale;
}

}  // namespace

// Members are initialized in the order of their declaration, so that order also decides which
// random number each one gets.
Particle::Particle(const Emitter& emitter, unsigned serial, double birth, const Frame& frame, Random& random)
    : birth(birth),
      birthFrame(frame),
      life(emitter.life.Draw(random)),
      size(emitter.size.Draw(random)),
      angle(emitter.angle.Draw(random)),
      spin(emitter.spin.Draw(random)),
      axis(DirectionWithin(180, {random.Unit(), random.Unit()})),
      color(emitter.colors.empty() ? kWhite : emitter.colors[random.Index(emitter.colors.size())]) {
    const Ray launch = Launch(emitter, serial, random);
    start = launch.origin;
    velocity = launch.direction * emitter.speed.Draw(random);
}

void Particle::Draw(const Emitter& emitter, double now, const Frame& current, Color tint, DrawList& list) const {
    const Frame& frame = emitter.world ? birthFrame : current;
    // Subtracted as doubles and only then narrowed, so that ages stay exact when the clock has run
    // for long.
    const float age = static_cast<float>(now - birth);
    const float progress = age / life;
    Vec3 center = PositionAt(*this, emitter, frame, age);
    const float height = size * emitter.grow.Evaluate(progress) * frame.scale;
    // Twice a quad's longer half side, which holds its corners at any turn: those of a square of
    // size 1 lie 0.71 from the centre.
    const float reach = height * std::max(emitter.aspect, 1.f);
    if (!list.view.Sees({center - reach, center + reach})) return;

    const Color shade = color * tint * emitter.tint.Evaluate(progress);
    const float fade = emitter.fade.Evaluate(progress);
    float turn = angle + spin * age;
    if (const Model* model = emitter.model.Get()) {
        // A model shrinks instead of fading: solid copies need no sorting and share one draw.
        list.AddModel(*model, Compose(center, frame.rotation * AngleAxis(turn, axis), Vec3(height * fade)),
                      {.tint = shade, .blend = emitter.additive ? Blend::Additive : Blend::Opaque});
        return;
    }

    Quat plane = PlaneOf(emitter.facing, frame.rotation, list.view);
    // The direction of movement, seen in the quad's plane, is added to the turn, so `angle` and
    // `spin` count from the heading.
    if (emitter.facing == Facing::Stretched) {
        const Vec3 heading = Inverse(plane) * (PositionAt(*this, emitter, frame, age + kHeadingSeconds) - center);
        turn += std::atan2(heading.y, heading.x) * kRadToDeg;
    }
    // In perspective it moves along the line to the eye, which keeps its place in the picture.
    if (emitter.facing != Facing::Flat && list.runs.back().order >= 0) {
        // Drawn a little nearer than it is, so that the ground does not cut into it.
        center -= (list.view.orthographic ? list.view.rotation * kForward : Normalized(center - list.view.position)) *
                  (height / 2);
    }
    plane = plane * AngleAxis(turn, kForward);
    list.AddQuad(*emitter.sprite.Get(), center, plane * kRight * (height * emitter.aspect / 2),
                 plane * kUp * (height / 2), shade.WithAlpha(shade.a * fade), emitter.additive);
}

}  // namespace engine

/*
 * Lays out the copies of an entry as matrices. Each repeat key has a reader that returns a list of
 * placements, and CopiesOf multiplies these lists: a new placement moves everything built so far
 * as a whole, so a `row` of 3 with a `ring` of 4 gives 12 copies, four turned rows. Mirrors come
 * last and add reflected copies to the finished set.
 */
#include "tools/content/models/Repeats.h"

namespace builder {
namespace {

using Placements = std::vector<Mat4>;

// Turning by this many degrees again and again fills a circle most evenly.
constexpr float kGoldenAngle = 137.508f;

Mat4 Moved(Vec3 offset) { return engine::Compose(offset, engine::kNoRotation, Vec3{1}); }
Mat4 Turned(Vec3 degrees) { return engine::Compose(Vec3{0}, engine::Euler(degrees), Vec3{1}); }

Vec3 ReadAxis(const SourceNode& name) {
    const std::string text = name ? name.Text() : "y";
    if (text != "x" && text != "y" && text != "z") name.Fail("expected x, y or z");
    return text == "x" ? engine::kRight : text == "y" ? engine::kUp : engine::kForward;
}

Placements Each(const SourceNode& places) {
    Placements placements;
    for (const SourceNode& place : places.Items()) {
        // The fourth number is a scale, which is 1 when left out.
        const Vec4 numbers = place.Numbers(3, 4, Vec4{1});
        placements.push_back(engine::Compose(numbers, engine::kNoRotation, Vec3{numbers.w}));
    }
    return placements;
}

Placements Row(const SourceNode& row) {
    row.value().AllowKeys({"count", "step"});
    Placements placements;
    // The first copy has a step of 0 and stays where the entry is.
    for (int i = 0; i < row.At("count").Count(1); ++i)
        placements.push_back(Moved(row.At("step").Vector() * (i * 1.0f)));
    return placements;
}

Placements Ring(const SourceNode& ring) {
    const bool plain = !ring.value().IsMap();
    if (!plain) ring.value().AllowKeys({"count", "axis", "arc", "from"});
    const int count = (plain ? ring : ring.At("count")).Count(1);
    const Vec3 axis = plain ? engine::kUp : ReadAxis(ring["axis"]);
    // Without `from`, an arc is centred on the unturned direction.
    const float arc = plain ? 0 : ring["arc"].Number(0), from = plain ? 0 : ring["from"].Number(-arc / 2);
    // An arc has a copy at both of its ends: 5 copies over 180 degrees are 45 apart, from -90 to
    // 90. A full circle divides by the count instead, since its end is its start. The max avoids
    // dividing by 0 for a single copy.
    const float step = arc != 0 ? arc / std::max(count - 1, 1) : 360.0f / count;
    Placements placements;
    for (int i = 0; i < count; ++i) placements.push_back(Turned(axis * (from + step * i)));
    return placements;
}

Placements Spread(const SourceNode& spread) {
    spread.value().AllowKeys({"count", "from", "to"});
    const int count = spread.At("count").Count(1);
    const float top = std::cos(spread["from"].Number(0) * engine::kDegToRad);
    const float bottom = std::cos(spread["to"].Number(180) * engine::kDegToRad);
    Placements placements;
    for (int i = 0; i < count; ++i) {
        // Equal steps in height cover equal areas of a sphere, so the copies do not crowd at the
        // poles. Two copies over the whole sphere sit at 30 and -30 degrees of latitude.
        const float rise = std::asin(glm::mix(top, bottom, (i + 0.5f) / count)) * engine::kRadToDeg;
        placements.push_back(Turned({-rise, kGoldenAngle * i, kGoldenAngle * i * i}));
    }
    return placements;
}

// The order of this table decides the nesting: a later key repeats the result of the earlier ones.
constexpr std::pair<const char*, Placements (*)(const SourceNode&)> kRepeats[] = {
    {"each", Each}, {"row", Row}, {"ring", Ring}, {"spread", Spread}};

}  // namespace

std::vector<Copy> CopiesOf(const SourceNode& entry) {
    std::vector<Copy> copies(1);
    for (const auto& [key, placements] : kRepeats) {
        if (!entry[key]) continue;
        std::vector<Copy> more;
        for (const Mat4& placement : placements(entry[key])) {
            // The index counts through the whole product, so each key renumbers the copies.
            // Without a repeat key it stays empty, and the caller keeps the index of the
            // surrounding entry.
            for (const Copy& copy : copies) more.push_back({placement * copy.placement, static_cast<int>(more.size())});
        }
        copies = std::move(more);
    }
    for (const SourceNode& name : entry["mirror"].Items()) {
        const Vec3 axis = ReadAxis(name);
        const Mat4 mirror = engine::Compose(Vec3{0}, engine::kNoRotation, 1.0f - 2.0f * axis);
        // Goes through a snapshot, because the loop adds to `copies`. Two axes therefore give four
        // copies.
        for (const Copy& copy : std::vector(copies)) {
            // Only a mirror in x exchanges left and right, and a second one would change them
            // back.
            copies.push_back({mirror * copy.placement, copy.index, copy.mirrored != (axis == engine::kRight)});
        }
    }
    return copies;
}

}  // namespace builder

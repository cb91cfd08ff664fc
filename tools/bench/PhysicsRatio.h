#pragma once

namespace bench {

// The time of an engine frame with one physics step and this many rolling balls, over that of the same step in Bullet
// alone. Like sugar cubes, the balls meet the floor but not each other, which leaves Bullet little to hide behind.
double PhysicsRatio(int bodies);

}  // namespace bench

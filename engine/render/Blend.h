#pragma once

#include <boost/describe/enum.hpp>

namespace engine {

// How a surface is laid over what is behind it.
enum class Blend { Opaque, Alpha, Additive };
BOOST_DESCRIBE_ENUM(Blend, Opaque, Alpha, Additive)

}  // namespace engine

/*
 * Words the warning for a failure that Guard caught, with the component's actual class and its
 * object's path when a culprit is known.
 */
#include "engine/scene/Guard.h"

#include <fmt/core.h>
#include <boost/core/demangle.hpp>

#include "engine/core/Log.h"
#include "engine/scene/Object.h"

namespace engine {

void WarnOfFailure(const Component* culprit, const std::exception& error) {
    if (!culprit) return Warn(error.what());
    Warn(fmt::format("{} on {}: {}", boost::core::demangle(typeid(*culprit).name()), culprit->object().Path(),
                     error.what()));
}

}  // namespace engine

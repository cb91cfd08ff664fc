/*
 * Frees a Life once its object and all its handles have let go.
 */
#include "engine/core/Handle.h"

#include <stdexcept>

namespace engine::detail {

void Release(Life* life) {
    if (life && --life->references == 0) delete life;
}

void ThrowEmptyHandle() { throw std::logic_error("followed an empty handle"); }

}  // namespace engine::detail

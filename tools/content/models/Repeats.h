#pragma once

#include "tools/content/models/Mesh.h"
#include "tools/content/models/SourceNode.h"

namespace builder {

struct Copy {
    Mat4 placement{1};
    std::optional<int> index;  // Its `$i`. A mirror image has that of its original.
    bool mirrored = false;
};

// The copies that an entry's `each`, `row`, `ring`, `spread` and `mirror` ask for, in that order. At least one.
std::vector<Copy> CopiesOf(const SourceNode& entry);

}  // namespace builder

/*
 * Sizes and places the children of an element in a line or a grid. Arrange collects the items that
 * take part, and MakeRoom fits the element around their block and gives the corner to start from.
 * Resize arranges inner layouts on the way, so one call on an outermost layout settles those
 * nested in it.
 */
#include "engine/ui/Layout.h"

#include "engine/scene/Fields.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace engine {

BOOST_DESCRIBE_ENUM(Layout::Flow, Row, Column, Grid);
ENGINE_COMPONENT(Layout, flow, spacing, padding, align, fit, stretch, share, cell, columns);

namespace {

// Keeps rounding from making a fitted label a hair too small for its text.
constexpr float kLabelSlack = 2;

// The corner is turned into a position for the item's origin: a 100 by 40 item centred on its
// origin, put at (0, 0), goes to (50, -20).
void PutTopLeft(RectTransform& item, Vec2 corner) {
    Object& object = item.object();
    const Vec3 position(corner - Vec2(item.LocalRect().min.x, item.LocalRect().max.y), object.LocalPosition().z);
    if (position != object.LocalPosition()) object.SetLocalPosition(position);
}

Label* FittedLabel(const RectTransform& item) {
    Label* label = item.Get<Label>();
    return label && label->fit ? label : nullptr;
}

void Resize(RectTransform& item, Vec2 size) {
    item.SetSize(size);
    Layout* inner = item.Get<Layout>();
    if (inner && inner->IsLive()) inner->Arrange();
}

}  // namespace

void Layout::OnEnable() { world().Get<CanvasSystem>().Add(*this); }

bool Layout::IsNested() const {
    const Layout* outer = object().parent() ? object().parent()->Get<Layout>() : nullptr;
    return outer && outer->IsLive() && !object().Need<RectTransform>().free;
}

void Layout::Arrange() {
    items_.clear();
    for (Object* child : object().children()) {
        RectTransform* item = child->activeSelf() && !child->IsDoomed() ? child->Get<RectTransform>() : nullptr;
        if (item && !item->free) items_.push_back(item);
    }
    RectTransform& self = object().Need<RectTransform>();
    flow == Flow::Grid ? ArrangeGrid(self) : ArrangeLine(self);
}

void Layout::ArrangeLine(RectTransform& self) {
    const int along = flow == Flow::Row ? 0 : 1, across = 1 - along;
    const Vec2 room = self.Size() - padding.Total();
    const float count = static_cast<float>(items_.size());
    const float gaps = spacing[along] * std::max(count - 1, 0.0f);

    // Room of 500, one gap of 10 and an icon of 100 leave a fitted label 500 - 10 - 2 - 100 = 388.
    float roomForLabel = room.x - gaps - kLabelSlack;
    for (const RectTransform* item : items_) roomForLabel -= FittedLabel(*item) ? 0 : item->Size().x;

    Vec2 block = room;
    block[along] = gaps;
    for (RectTransform* item : items_) {
        Vec2 size = item->Size();
        if (stretch) size[across] = room[across];
        // With no items the loop does not run, so count is never 0 here.
        if (share) size[along] = (room[along] - gaps) / count;
        if (Label* label = FittedLabel(*item)) {
            // In a row that grows, the width that the scene gave the label is the most it may take.
            const Vec2 box = flow == Flow::Row ? Vec2(fit ? item->size.x : roomForLabel, size.y) : Vec2(size.x, 0);
            size[along] = label->Measure(box)[along] + kLabelSlack;
        }
        Resize(*item, size);
        // Read back after Resize, since an inner layout that fits its children may have changed
        // the size.
        block[along] += item->Size()[along];
    }

    Vec2 corner = MakeRoom(self, block, along);
    for (RectTransform* item : items_) {
        // Items start at the top, so the vertical share is negative: 60 spare at a centre of 0.5
        // moves an item down by 30.
        const Vec2 spare = (room - item->Size()) * Vec2(align.Center().x, align.Center().y - 1);
        Vec2 place = corner;
        place[across] += spare[across];
        PutTopLeft(*item, place);
        corner[along] += (item->Size()[along] + spacing[along]) * (flow == Flow::Row ? 1.0f : -1.0f);
    }
}

void Layout::ArrangeGrid(RectTransform& self) {
    const Vec2 step = cell + spacing;
    const int count = static_cast<int>(items_.size());
    // The last cell has no spacing after it, hence the added one: 920 wide with cells of 300 and
    // spacing of 10 gives 930 / 310 = 3, not 2.
    const int fitting = static_cast<int>((self.Size().x - padding.Total().x + spacing.x) / step.x);
    const int perRow = columns > 0 ? columns : std::max(fitting, 1);
    // Rows are rounded up: 7 items at 3 per row need 3. Without items the size would be negative,
    // so it is clamped to 0 below.
    const Vec2 cells(perRow, (count + perRow - 1) / perRow);
    const Vec2 corner = MakeRoom(self, glm::max(cells * step - spacing, 0.0f), 1);
    for (int i = 0; i < count; ++i) {
        Resize(*items_[i], cell);
        PutTopLeft(*items_[i], corner + Vec2(i % perRow, -(i / perRow)) * step);
    }
}

Vec2 Layout::MakeRoom(RectTransform& self, Vec2 block, int axis) const {
    if (fit) {
        Vec2 size = self.Size();
        size[axis] = block[axis] + padding.Total()[axis];
        self.SetSize(size);
    }
    const Vec2 spare = self.Size() - padding.Total() - block;
    // Adding the block's height goes from its bottom to its top: in a height of 200 without
    // padding, a block of 80 centred at 0.5 starts 60 + 80 = 140 above the bottom.
    return self.LocalRect().min + padding.low + spare * align.Center() + Vec2(0, block.y);
}

}  // namespace engine

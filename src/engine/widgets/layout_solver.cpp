/*
 * Sizes and places a whole tree of objects in one go. Flatten turns the tree into a list with
 * parents before children. For each axis, SolveLayout runs backwards through the list to measure
 * what each node needs, then forwards to share out the lengths. Measure and Arrange work on one
 * axis at a time and hand their results on through the nodes. The widgets themselves are changed
 * at the very end, when both axes are known.
 */
#include "engine/widgets/layout_solver.h"

#include <ranges>
#include <span>

#include "engine/widgets/graphic.h"

namespace oncoming {
namespace {

constexpr int kX = 0;
constexpr int kY = 1;

// An object without a widget counts as a point: its size is fixed at zero, and its children are
// centred on it at their full length.
const Layout kWithoutWidget{.size = {}, .alignChildren = {Align::Center, Align::Center}, .overflows = {true, true}};

/// Lengths are measured from the leaves up and handed out from the root down: first all widths, then all heights,
/// because the height of a text depends on its width.
struct Node {
    Object* object = nullptr;
    Widget* widget = nullptr;
    const Graphic* graphic = nullptr;
    // Never null, unlike the widget: it points into the widget or to kWithoutWidget.
    const Layout* layout = nullptr;
    /// The children in the flow come first, then the anchored ones.
    std::size_t firstChild = 0;
    std::size_t flowCount = 0;
    std::size_t childCount = 0;
    // The natural and least lengths and the size leave out the margins, which are added wherever
    // room is counted.
    Vec2 natural;
    Vec2 least;
    Vec2 size;
    Vec2 start;  ///< From the parent's top left corner, with y down.

    [[nodiscard]] float Margins(int axis) const { return layout->margin.Total()[axis]; }
    // Zero is a fixed length too; kAuto is negative.
    [[nodiscard]] bool IsFixed(int axis) const { return layout->size[axis] >= 0; }
    [[nodiscard]] bool RunsAlong(int axis) const { return layout->flow == (axis == kX ? Flow::Row : Flow::Column); }
    // The minimum is applied last and wins: with a maximum of 100 and a minimum of 120, the result
    // is 120.
    [[nodiscard]] float Limited(float length, int axis) const {
        return std::max(std::min(length, layout->maxSize[axis]), layout->minSize[axis]);
    }
};

struct Span {
    float start = 0;
    float length = 0;
};

// Three children with a gap of 8 need 16. The check also keeps the unsigned count - 1 from
// wrapping at zero.
float Gaps(const Layout& layout, std::size_t count) {
    return count > 1 ? layout.gap * static_cast<float>(count - 1) : 0;
}

// At least 1, because the grid divides by it.
std::size_t Columns(const Layout& layout) { return static_cast<std::size_t>(std::max(layout.columns, 1)); }

Graphic::Extent Largest(std::span<const Node> nodes, int axis) {
    Graphic::Extent largest;
    for (const Node& node : nodes) {
        largest.natural = std::max(largest.natural, node.natural[axis] + node.Margins(axis));
        largest.least = std::max(largest.least, node.least[axis] + node.Margins(axis));
    }
    return largest;
}

Graphic::Extent MeasureChildren(const Node& parent, std::span<const Node> children, int axis) {
    const Layout& layout = *parent.layout;
    if (parent.RunsAlong(axis)) {
        const float gaps = Gaps(layout, children.size());
        // Gaps cannot be pressed together, so they count towards the least length as well.
        Graphic::Extent sum{gaps, gaps};
        for (const Node& child : children) {
            sum.natural += child.natural[axis] + child.Margins(axis);
            sum.least += child.least[axis] + child.Margins(axis);
        }
        return sum;
    }
    const Graphic::Extent largest = Largest(children, axis);
    if (layout.flow != Flow::Grid) return largest;
    // Rows are rounded up: 7 children in 3 columns need 3. Cells are all equal, so the largest
    // child sets the length of each.
    const std::size_t cells = axis == kX ? Columns(layout) : (children.size() + Columns(layout) - 1) / Columns(layout);
    const auto total = [&](float cell) { return cell * static_cast<float>(cells) + Gaps(layout, cells); };
    return {total(largest.natural), total(largest.least)};
}

void Measure(Node& node, std::span<const Node> children, int axis) {
    if (node.IsFixed(axis)) {
        // A fixed length ignores the content as well as the minimum and maximum.
        node.natural[axis] = node.least[axis] = node.layout->size[axis];
        return;
    }
    Graphic::Extent extent = MeasureChildren(node, children, axis);
    // Children may reach beyond such a node, so their lengths do not stop it from being pressed
    // smaller; its padding still counts.
    if (node.layout->overflows[axis]) extent.least = 0;
    const float padding = node.layout->padding.Total()[axis];
    Graphic::Extent own;
    // The height is asked for at the final width, which exists by now because the x axis has been
    // arranged. The graphic lies behind the padding, so the larger of the two needs counts, not
    // their sum.
    if (node.graphic) own = axis == kX ? node.graphic->MeasureWidth() : node.graphic->MeasureHeight(node.size.x);
    node.natural[axis] = node.Limited(std::max(extent.natural + padding, own.natural), axis);
    node.least[axis] = node.Limited(std::max(extent.least + padding, own.least), axis);
}

void FitInto(Node& child, const Layout& parent, Span room, int axis) {
    const Align align = child.layout->align[axis].value_or(parent.alignChildren[axis]);
    const float available = room.length - child.Margins(axis);
    // In a room of 200 with margins of 10 on both sides, 180 are available. A centred child of
    // natural length 100 leaves 80 spare and starts at 10 + 40 = 50.
    const float wanted = align == Align::Stretch ? available : std::min(child.natural[axis], available);
    // The child is not pressed below this, even if it then sticks out of the room.
    const float floor = parent.overflows[axis] ? child.natural[axis] : child.least[axis];
    child.size[axis] = child.IsFixed(axis) ? child.natural[axis] : child.Limited(std::max(wanted, floor), axis);
    // Stretch would otherwise centre a child that is longer than the room; here it begins at the
    // start edge and runs over the end.
    const bool scrolls = parent.overflows[axis] && align == Align::Stretch;
    const float spare = scrolls ? 0 : available - child.size[axis];
    child.start[axis] = room.start + child.layout->margin.Before()[axis] + spare * ShareBefore(align);
}

/// Growing children get lengths in proportion to their shares, except those that need more than that.
void Grow(std::span<Node> children, float spare, int axis) {
    std::vector<Node*> growing;
    for (Node& child : children) {
        if (child.layout->grow <= 0) continue;
        growing.push_back(&child);
        // With their present lengths added, this is the total that the growing children divide
        // among them.
        spare += child.size[axis];
    }
    // The child with the most length per share goes first, so that one needing more than its part
    // takes it before the rest is divided. For 300 and two equal shares, a child that needs 200
    // keeps it instead of 150, and the other gets 100.
    std::ranges::sort(growing, std::greater(), [&](const Node* n) { return n->size[axis] / n->layout->grow; });
    float shares = 0;
    for (const Node* child : growing) shares += child->layout->grow;
    for (Node* child : growing) {
        const float part = spare * child->layout->grow / shares;
        child->size[axis] = child->Limited(std::max(child->size[axis], part), axis);
        spare -= child->size[axis];
        shares -= child->layout->grow;
    }
}

// Each child gives way in proportion to what it can spare. Lengths of 100 and 60, both with a
// least of 40, have a slack of 80; an excess of 40 takes half of each one's slack and leaves 70
// and 50.
void Shrink(std::span<Node> children, float excess, int axis) {
    float slack = 0;
    for (const Node& child : children) slack += child.size[axis] - child.least[axis];
    if (slack <= 0) return;
    for (Node& child : children) child.size[axis] = Lerp(child.size[axis], child.least[axis], excess / slack);
}

void ArrangeLine(const Layout& layout, std::span<Node> children, Span room, int axis) {
    const auto spare = [&] {
        float left = room.length - Gaps(layout, children.size());
        for (const Node& child : children) left -= child.size[axis] + child.Margins(axis);
        return left;
    };
    // Growing children start from their least length, so that their shares and not their content
    // decide how the room is divided.
    for (Node& child : children) child.size[axis] = child.layout->grow > 0 ? child.least[axis] : child.natural[axis];
    if (const float left = spare(); left > 0) {
        Grow(children, left, axis);
    } else {
        Shrink(children, -left, axis);
    }
    const Align align = layout.alignChildren[axis];
    // What is still spare after growing or shrinking moves the whole line. If the line is too
    // long, it begins at the start edge and runs over the end.
    float cursor = room.start + (align == Align::Stretch ? 0 : std::max(spare(), 0.0f) * ShareBefore(align));
    for (Node& child : children) {
        child.start[axis] = cursor + child.layout->margin.Before()[axis];
        cursor += child.size[axis] + child.Margins(axis) + layout.gap;
    }
}

void ArrangeGrid(const Layout& layout, std::span<Node> children, Span room, int axis) {
    const std::size_t columns = Columns(layout);
    // Columns divide the width whatever the children want: 320 with 3 columns and gaps of 10 gives
    // cells of 100. Rows are as high as the tallest child with its margins.
    const float cell = axis == kX ? (room.length - Gaps(layout, columns)) / static_cast<float>(columns)
                                  : Largest(children, kY).natural;
    for (std::size_t i = 0; i < children.size(); ++i) {
        // Child 7 in 3 columns lies in column 1 of row 2, counted from zero.
        const auto index = static_cast<float>(axis == kX ? i % columns : i / columns);
        FitInto(children[i], layout, {room.start + index * (cell + layout.gap), cell}, axis);
    }
}

void Arrange(const Node& parent, std::span<Node> children, int axis) {
    const Layout& layout = *parent.layout;
    const float length = parent.size[axis];
    const Span room{layout.padding.Before()[axis], length - layout.padding.Total()[axis]};
    const std::span<Node> inFlow = children.first(parent.flowCount);
    if (parent.RunsAlong(axis)) {
        ArrangeLine(layout, inFlow, room, axis);
    } else if (layout.flow == Flow::Grid) {
        ArrangeGrid(layout, inFlow, room, axis);
    } else {
        for (Node& child : inFlow) FitInto(child, layout, room, axis);
    }
    for (Node& child : children.subspan(parent.flowCount)) {
        const Rect& anchors = *child.layout->anchors;
        // Anchors count up from the bottom but starts count down from the top, so a top anchor of
        // 0.9 begins at 0.1 of the height.
        const float before = axis == kX ? anchors.min.x : 1 - anchors.max.y;
        // An anchor that is a line or a point offers no room, so the widget takes what it needs.
        const bool isPoint = anchors.Size()[axis] == 0;
        // A fresh layout stands in for the parent's, so its padding and alignment do not reach
        // anchored children.
        Layout around;
        around.overflows[axis] = isPoint;
        // Centring puts the middle on the anchor: a widget of 40 at the point 100 has -40 spare
        // and starts at 80. The child's own alignment still comes first.
        if (isPoint) around.alignChildren[axis] = Align::Center;
        FitInto(child, around, {before * length, anchors.Size()[axis] * length}, axis);
    }
}

Node NodeOf(Object& object) {
    Widget* widget = object.Get<Widget>();
    return {.object = &object,
            .widget = widget,
            .graphic = object.Get<Graphic>(),
            .layout = widget ? &widget->layout : &kWithoutWidget};
}

/// Breadth first, so that parents come before their children and siblings lie side by side.
std::vector<Node> Flatten(Object& root) {
    std::vector<Node> nodes{NodeOf(root)};
    std::vector<Node> outOfFlow;
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        // The list grows inside this loop and may move, so nodes are reached by index and not held
        // by reference.
        const Object& object = *nodes[i].object;
        nodes[i].firstChild = nodes.size();
        for (int index = 0; index < object.ChildCount(); ++index) {
            // An inactive child is left out with all that is below it: it takes no room and is not
            // placed.
            if (!object.Child(index).ActiveSelf()) continue;
            const Node child = NodeOf(object.Child(index));
            (child.layout->anchors ? outOfFlow : nodes).push_back(child);
        }
        // Counted before the anchored children are appended, which must follow those in the flow
        // without a break.
        nodes[i].flowCount = nodes.size() - nodes[i].firstChild;
        nodes[i].childCount = nodes[i].flowCount + outOfFlow.size();
        nodes.insert(nodes.end(), outOfFlow.begin(), outOfFlow.end());
        outOfFlow.clear();
    }
    return nodes;
}

}  // namespace

void SolveLayout(Object& root) {
    std::vector<Node> nodes = Flatten(root);
    // These spans stay valid because the list no longer grows after Flatten.
    const auto childrenOf = [&](const Node& node) {
        return std::span(nodes).subspan(node.firstChild, node.childCount);
    };
    for (const int axis : {kX, kY}) {
        // Backwards, children are measured before their parent. Anchored children are measured too
        // but left out of the parent's sum, so they do not enlarge it.
        for (Node& node : nodes | std::views::reverse) Measure(node, childrenOf(node).first(node.flowCount), axis);
        // Nothing above the root hands it a length, so it takes its natural one.
        nodes[0].size[axis] = nodes[0].natural[axis];
        for (const Node& node : nodes) Arrange(node, childrenOf(node), axis);
    }
    if (nodes[0].widget) nodes[0].widget->Place({}, nodes[0].size);
    for (const Node& parent : nodes) {
        for (const Node& child : childrenOf(parent)) {
            // Turns a start from the top left into an offset between the two middles: a child of
            // 50 that starts at 10 in a parent of 200 gets 10 - 75 = -65. The y is negated below
            // because widgets count upwards.
            const Vec2 fromMiddle = child.start + (child.size - parent.size) * 0.5f;
            if (child.widget) child.widget->Place({fromMiddle.x, -fromMiddle.y}, child.size);
        }
    }
}

}  // namespace oncoming

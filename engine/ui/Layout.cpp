/*
 * Measures UI children and places them inside their parent's rect. LayoutPreferredSize may ask a
 * group for its PreferredSize, which measures its children the same way, so measuring recurses
 * through nested groups. SetLayout then reads the group's current size and writes the rect of each
 * child through Place, so the group's own size must be settled first; ContentSizeFitter can set it
 * from the same measure. Both passes take their children from LayoutChildren and so agree on who
 * takes part.
 */
#include "engine/ui/Layout.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace engine {
namespace {

// Puts a child's top-left corner at (left, top) measured right and down from the parent's
// top-left corner, with the given size.
void Place(RectTransform& child, float left, float top, float w, float h) {
    // With both anchors on one point, sizeDelta is the size itself. The position is that of the
    // pivot, with y growing upward: left 10, top 20, size 100 by 40 and a centred pivot give (60,
    // -40).
    child.anchorMin = child.anchorMax = {0, 1};
    child.sizeDelta = {w, h};
    child.anchoredPosition = {left + child.pivot.x * w, -top - (1 - child.pivot.y) * h};
}

// Callers pass the negated flag to read the cross axis.
float Along(Vector2 v, bool vertical) {
    return vertical ? v.y : v.x;
}

}  // namespace

Vector2 LayoutPreferredSize(const RectTransform& rt) {
    Vector2 cur = rt.size();
    // -1 marks an axis that has no answer yet, so the graphic fills only what the group left open
    // and the current size fills what remains at the end.
    Vector2 pref{-1, -1};
    const GameObject* go = rt.gameObject();
    if (!go) return cur;
    if (auto* g = go->GetComponent<LayoutGroup>(); g && g->enabled()) pref = g->PreferredSize();
    if (pref.x < 0 || pref.y < 0)
        for (auto& c : go->components())
            if (auto* gr = dynamic_cast<const Graphic*>(c.get()); gr && gr->enabled()) {
                // Only the first enabled graphic is asked, even if it leaves an axis negative.
                Vector2 p = gr->PreferredSize();
                if (pref.x < 0) pref.x = p.x;
                if (pref.y < 0) pref.y = p.y;
                break;
            }
    if (auto* e = go->GetComponent<LayoutElement>(); e && e->enabled()) {
        if (e->preferredWidth >= 0) pref.x = e->preferredWidth;
        if (e->preferredHeight >= 0) pref.y = e->preferredHeight;
        // Minimums come after the preferred sizes so that they win: preferred 50 with minimum 80
        // gives 80. If nothing gave a preferred size, the minimum replaces the -1 and the current
        // size is not used.
        if (e->minWidth >= 0) pref.x = std::max(pref.x, e->minWidth);
        if (e->minHeight >= 0) pref.y = std::max(pref.y, e->minHeight);
    }
    if (pref.x < 0) pref.x = cur.x;
    if (pref.y < 0) pref.y = cur.y;
    return pref;
}

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> out;
    GameObject* go = gameObject();
    if (!go) return out;
    for (auto& ch : go->children()) {
        // Inactive and destroyed children take no slot, so the others close up.
        if (!ch->activeSelf() || ch->IsDestroyed()) continue;
        if (auto* e = ch->GetComponent<LayoutElement>(); e && e->enabled() && e->ignoreLayout) continue;
        out.push_back(ch->rectTransform());
    }
    return out;
}

Vector2 LayoutGroup::AlignOffset(Vector2 content, Vector2 available) const {
    // The alignment value is read as a 3 by 3 grid: the remainder picks the column and the
    // quotient the row. Value 5 gives fx 1 and fy 0.5, the right edge at middle height. Content
    // larger than the space gives a negative offset.
    int a = static_cast<int>(childAlignment);
    float fx = (a % 3) * 0.5f, fy = (a / 3) * 0.5f;
    return {(available.x - content.x) * fx, (available.y - content.y) * fy};
}

// Children add up along the main axis, while the largest one sets the cross axis. On an axis the
// group does not control, a child counts with its current size, which SetLayout also keeps.
Vector2 HorizontalOrVerticalLayoutGroup::PreferredSize() const {
    auto kids = LayoutChildren();
    float main = 0, cross = 0;
    for (RectTransform* k : kids) {
        Vector2 p = LayoutPreferredSize(*k);
        Vector2 cur = k->size();
        bool ctlMain = vertical_ ? childControlHeight : childControlWidth;
        bool ctlCross = vertical_ ? childControlWidth : childControlHeight;
        main += Along(ctlMain ? p : cur, vertical_);
        cross = std::max(cross, Along(ctlCross ? p : cur, !vertical_));
    }
    // Spacing lies only between children: three of 20 with spacing 5 need 70. The check for an
    // empty list keeps size() - 1 from wrapping around.
    if (!kids.empty()) main += spacing * static_cast<float>(kids.size() - 1);
    float padMain = static_cast<float>(vertical_ ? padding.vertical() : padding.horizontal());
    float padCross = static_cast<float>(vertical_ ? padding.horizontal() : padding.vertical());
    return vertical_ ? Vector2{cross + padCross, main + padMain} : Vector2{main + padMain, cross + padCross};
}

void HorizontalOrVerticalLayoutGroup::SetLayout() {
    RectTransform* self = rectTransform();
    if (!self) return;
    auto kids = LayoutChildren();
    if (kids.empty()) return;
    // Done before measuring, so that kids, mains and crosses share the same index.
    if (reverseArrangement) std::reverse(kids.begin(), kids.end());
    Vector2 size = self->size();
    Vector2 inner{size.x - static_cast<float>(padding.horizontal()),
                  size.y - static_cast<float>(padding.vertical())};
    bool ctlMain = vertical_ ? childControlHeight : childControlWidth;
    bool ctlCross = vertical_ ? childControlWidth : childControlHeight;
    bool expMain = vertical_ ? childForceExpandHeight : childForceExpandWidth;
    bool expCross = vertical_ ? childForceExpandWidth : childForceExpandHeight;
    float innerMain = Along(inner, vertical_), innerCross = Along(inner, !vertical_);

    std::vector<float> mains, crosses;
    float total = 0;
    for (RectTransform* k : kids) {
        Vector2 p = ctlMain || ctlCross ? LayoutPreferredSize(*k) : Vector2{};
        Vector2 cur = k->size();
        mains.push_back(Along(ctlMain ? p : cur, vertical_));
        // A controlled child either fills the cross axis or takes its preferred size cut to the
        // inner size; an uncontrolled one keeps its size and may overflow.
        float c = ctlCross ? (expCross ? innerCross : std::min(Along(p, !vertical_), innerCross))
                           : Along(cur, !vertical_);
        crosses.push_back(c);
        total += mains.back();
    }
    float n = static_cast<float>(kids.size());
    total += spacing * (n - 1);
    // Children are not shrunk along the main axis: if they do not fit, extra is 0 and they run
    // past the inner area.
    float extra = std::max(0.0f, innerMain - total);
    // Spare room is shared equally. With an inner length of 300, three children of 80 and no
    // spacing, each slot gains 20: controlled children grow to 100, others stay 80 inside a slot
    // of 100.
    float slotExtra = expMain ? extra / n : 0;
    if (expMain && ctlMain)
        for (float& m : mains) m += slotExtra;
    // When expanded children fit, the slots cover the whole inner length, so the group offset
    // becomes 0 and alignment acts inside each slot instead.
    float used = expMain ? std::max(total, innerMain) : total;
    Vector2 off = AlignOffset(vertical_ ? Vector2{0, used} : Vector2{used, 0},
                              vertical_ ? Vector2{0, innerMain} : Vector2{innerMain, 0});
    int a = static_cast<int>(childAlignment);
    float crossFactor = vertical_ ? (a % 3) * 0.5f : (a / 3) * 0.5f;
    float pos = vertical_ ? off.y : off.x;
    for (size_t i = 0; i < kids.size(); ++i) {
        // Controlled children already have the extra in mains, so adding it here as well would
        // count it twice.
        float slot = mains[i] + (expMain && !ctlMain ? slotExtra : 0);
        // A child that keeps its size sits inside its slot by the group's alignment.
        float inSlot = (slot - mains[i]) * (vertical_ ? (a / 3) * 0.5f : (a % 3) * 0.5f);
        float crossPos = (innerCross - crosses[i]) * crossFactor;
        if (vertical_)
            Place(*kids[i], static_cast<float>(padding.left) + crossPos,
                  static_cast<float>(padding.top) + pos + inSlot, crosses[i], mains[i]);
        else
            Place(*kids[i], static_cast<float>(padding.left) + pos + inSlot,
                  static_cast<float>(padding.top) + crossPos, mains[i], crosses[i]);
        pos += slot + spacing;
    }
}

void GridLayoutGroup::Grid(int n, int& cols, int& rows) const {
    n = std::max(n, 0);
    if (constraint == Constraint::FixedColumnCount) {
        cols = std::max(1, constraintCount);
        // Rounds up: 7 children in 3 columns need (7 + 2) / 3 = 3 rows.
        rows = std::max(1, (n + cols - 1) / cols);
        return;
    }
    if (constraint == Constraint::FixedRowCount) {
        rows = std::max(1, constraintCount);
        cols = std::max(1, (n + rows - 1) / rows);
        return;
    }
    Vector2 size = rectTransform() ? rectTransform()->size() : Vector2{0, 0};
    if (startAxis == Axis::Horizontal) {
        float w = size.x - static_cast<float>(padding.horizontal());
        // One spacing is added to the width because a row has one gap fewer than cells: width 320,
        // cells of 100 and spacing 10 give 330 / 110 = 3 columns. The small constant keeps
        // rounding error from losing a column that fits exactly.
        cols = std::max(1, static_cast<int>(std::floor((w + spacing.x + 0.001f) / (cellSize.x + spacing.x))));
        rows = std::max(1, (n + cols - 1) / cols);
    } else {
        float h = size.y - static_cast<float>(padding.vertical());
        rows = std::max(1, static_cast<int>(std::floor((h + spacing.y + 0.001f) / (cellSize.y + spacing.y))));
        cols = std::max(1, (n + rows - 1) / rows);
    }
}

Vector2 GridLayoutGroup::PreferredSize() const {
    int n = static_cast<int>(LayoutChildren().size());
    int cols = 1, rows = 1;
    Grid(n, cols, rows);
    // Grid reports at least one row, so an empty grid must drop it here to get only the padding as
    // its height.
    if (n == 0) rows = 0;
    float w = static_cast<float>(padding.horizontal()) + static_cast<float>(cols) * cellSize.x +
              static_cast<float>(std::max(0, cols - 1)) * spacing.x;
    float h = static_cast<float>(padding.vertical()) + static_cast<float>(rows) * cellSize.y +
              static_cast<float>(std::max(0, rows - 1)) * spacing.y;
    return {w, h};
}

void GridLayoutGroup::SetLayout() {
    RectTransform* self = rectTransform();
    if (!self) return;
    auto kids = LayoutChildren();
    int n = static_cast<int>(kids.size());
    if (n == 0) return;
    int cols = 1, rows = 1;
    Grid(n, cols, rows);
    // Only as many columns/rows as are used take space.
    int usedCols = startAxis == Axis::Horizontal ? std::min(cols, n) : cols;
    int usedRows = startAxis == Axis::Vertical ? std::min(rows, n) : rows;
    Vector2 block{static_cast<float>(usedCols) * cellSize.x + static_cast<float>(usedCols - 1) * spacing.x,
                  static_cast<float>(usedRows) * cellSize.y + static_cast<float>(usedRows - 1) * spacing.y};
    Vector2 size = self->size();
    Vector2 inner{size.x - static_cast<float>(padding.horizontal()),
                  size.y - static_cast<float>(padding.vertical())};
    Vector2 off = AlignOffset(block, inner);
    int corner = static_cast<int>(startCorner);
    for (int i = 0; i < n; ++i) {
        // The start axis fills first: with 3 columns, index 4 lands at x 1, y 1.
        int x = startAxis == Axis::Horizontal ? i % cols : i / rows;
        int y = startAxis == Axis::Horizontal ? i / cols : i % rows;
        // Odd corners are on the right and values from 2 up are at the bottom. Mirroring uses the
        // used counts, so a partly filled grid stays inside the aligned block.
        if (corner % 2 == 1) x = usedCols - 1 - x;
        if (corner >= 2) y = usedRows - 1 - y;
        Place(*kids[static_cast<size_t>(i)],
              static_cast<float>(padding.left) + off.x + static_cast<float>(x) * (cellSize.x + spacing.x),
              static_cast<float>(padding.top) + off.y + static_cast<float>(y) * (cellSize.y + spacing.y),
              cellSize.x, cellSize.y);
    }
}

void ContentSizeFitter::Fit() {
    RectTransform* rt = rectTransform();
    if (!rt) return;
    if (horizontalFit == FitMode::Unconstrained && verticalFit == FitMode::Unconstrained) return;
    // Measured once before either axis is resized, so the new width does not change the height
    // applied below.
    Vector2 pref = LayoutPreferredSize(*rt);
    // An unset minimum is -1 and counts as 0, as does a missing LayoutElement.
    Vector2 minSize{0, 0};
    if (auto* e = GetComponent<LayoutElement>())
        minSize = {std::max(0.0f, e->minWidth), std::max(0.0f, e->minHeight)};
    if (horizontalFit != FitMode::Unconstrained)
        rt->SetSizeWithCurrentAnchors(true, horizontalFit == FitMode::PreferredSize ? pref.x : minSize.x);
    if (verticalFit != FitMode::Unconstrained)
        rt->SetSizeWithCurrentAnchors(false, verticalFit == FitMode::PreferredSize ? pref.y : minSize.y);
}

namespace LayoutRebuilder {
// Does nothing for a null transform or one without an object.
void ForceRebuildLayoutImmediate(RectTransform* rt) {
    if (rt && rt->gameObject()) UiTree::Layout(rt->gameObject());
}
}  // namespace LayoutRebuilder

}  // namespace engine

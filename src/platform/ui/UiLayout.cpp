/*
 * Turns anchors, requested sizes and layout groups into a rectangle size and a local position for
 * each node of a canvas. A Pass flattens the tree into a list with parents before children, sizes
 * the root, then handles each axis by walking the list backwards to gather sizes and forwards to
 * set them. Groups take part in the forward walk by calling placeChild, which marks the child as
 * driven on that axis so that setSize leaves it alone. Clients hear of the result once both axes
 * are done.
 */
#include "platform/ui/UiLayout.h"

#include "platform/core/GameObject.h"
#include "platform/render/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/LayoutClient.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/LayoutSource.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <vector>

namespace engine {

namespace {

std::uint64_t& passes()
{
    static std::uint64_t count = 0;
    return count;
}

// The first enabled component of that type, or null. T may be an interface that is not itself a
// Component, so the enabled flag is reached through a dynamic_cast.
template <class T>
T* enabledComponent(GameObject& pObject)
{
    for (T* component : pObject.getComponents<T>()) {
        if (auto* asComponent = dynamic_cast<Component*>(component); asComponent && asComponent->enabled()) {
            return component;
        }
    }
    return nullptr;
}

struct Node {
    RectTransform* rect = nullptr;
    // An index into the node list, -1 for the root. A pointer would dangle when the vector grows
    // during collect.
    int parent = -1;
    std::vector<LayoutSource*> sources;
    LayoutGroup* group = nullptr;
    LayoutElement* element = nullptr;
    ContentSizeFitter* fitter = nullptr;
};

// Walks depth first, adding a node before its children; both walks in Pass::run rely on that
// order.
void collect(Transform& pTransform, int pParent, std::vector<Node>& pNodes, std::vector<LayoutClient*>& pClients)
{
    GameObject& object = pTransform.gameObject();
    auto* rect = object.getComponent<RectTransform>();
    // Returning here drops the whole subtree, so a rectangle below an object without a
    // RectTransform is not laid out by this pass.
    if (!rect || !object.activeSelf() || object.isDestroyed()) {
        return;
    }
    Node node;
    node.rect = rect;
    node.parent = pParent;
    for (LayoutSource* source : object.getComponents<LayoutSource>()) {
        if (auto* component = dynamic_cast<Component*>(source); component && component->enabled()) {
            node.sources.push_back(source);
        }
    }
    node.group = enabledComponent<LayoutGroup>(object);
    node.element = enabledComponent<LayoutElement>(object);
    node.fitter = enabledComponent<ContentSizeFitter>(object);
    for (LayoutClient* client : object.getComponents<LayoutClient>()) {
        if (auto* component = dynamic_cast<Component*>(client); component && component->enabled()) {
            pClients.push_back(client);
        }
    }
    // Taken before the push, so it is the position the node is about to get; the children record
    // it as their parent.
    const int index = static_cast<int>(pNodes.size());
    pNodes.push_back(std::move(node));
    for (std::size_t i = 0; i < pTransform.childCount(); ++i) {
        collect(pTransform.child(i), index, pNodes, pClients);
    }
}

}  // namespace

class UiLayout::Pass {
public:
    explicit Pass(Canvas& pCanvas) : mCanvas(pCanvas) {}

    void run()
    {
        collect(mCanvas.transform(), -1, mNodes, mClients);
        if (mNodes.empty()) {
            return;
        }
        placeRoot();
        for (int axis = 0; axis < 2; ++axis) {
            for (Node& node : mNodes) {
                // Cleared for each axis before any group arranges, so a child that has left its
                // group, or whose group was disabled, goes back to its anchors.
                node.rect->mDriven[axis] = false;
            }
            // Children come after their parent, so walking backwards asks every child before its parent.
            for (auto node = mNodes.rbegin(); node != mNodes.rend(); ++node) {
                askSizes(*node, axis);
            }
            // By the time a child is reached, its parent has its final size and the parent's group
            // has already placed what it drives.
            for (Node& node : mNodes) {
                setSize(node, axis);
            }
        }
        for (LayoutClient* client : mClients) {
            client->afterLayout();
        }
    }

private:
    void placeRoot()
    {
        RectTransform& root = *mNodes.front().rect;
        if (mCanvas.renderMode() == RenderMode::SCREEN_SPACE_OVERLAY) {
            const Vec2 screen = Screen::size();
            const float scale = mCanvas.scaleFactor();
            Transform& own = mCanvas.transform();
            own.setPosition({screen.x / 2, screen.y / 2, own.position().z});
            own.setRotationZ(0);
            // Cancels the parent's scale so that the canvas ends up at exactly its scale factor:
            // with a factor of 3 under a parent scaled by 2, the local scale is 1.5. A zero parent
            // scale is not divided by.
            const Vec3 parentScale = own.parent() ? own.parent()->lossyScale() : Vec3{1, 1, 1};
            own.setLocalScale({parentScale.x != 0 ? scale / parentScale.x : scale,
                               parentScale.y != 0 ? scale / parentScale.y : scale, 1});
            root.mPivot = {0.5f, 0.5f};
            // The size in canvas units: a screen 1920 wide at scale 2 is 960 units wide.
            root.mRectSize = {screen.x / scale, screen.y / scale};
        } else {
            // Other canvases keep their own place and scale. The root has no parent rectangle to
            // anchor to, so its size delta is its whole size.
            root.mRectSize = {std::max(0.f, root.mSizeDelta.x), std::max(0.f, root.mSizeDelta.y)};
        }
    }

    void askSizes(Node& pNode, int pAxis)
    {
        LayoutSizes sizes;
        // Sources on one node do not add up; the largest request wins for each value. Requests of
        // 30 and 50 give 50.
        for (LayoutSource* source : pNode.sources) {
            const LayoutSizes asked = source->layoutSizes(pAxis);
            sizes.min = std::max(sizes.min, asked.min);
            sizes.preferred = std::max(sizes.preferred, asked.preferred);
            sizes.flexible = std::max(sizes.flexible, asked.flexible);
        }
        if (pNode.element) {
            sizes = pNode.element->apply(pAxis, sizes);
        }
        // Done after the element has had its say, since that may leave the minimum above the
        // preferred size: 80 and 50 become 80 and 80.
        sizes.preferred = std::max(sizes.preferred, sizes.min);
        pNode.rect->mLayoutSizes[pAxis] = sizes;
    }

    void setSize(Node& pNode, int pAxis)
    {
        RectTransform& rect = *pNode.rect;
        // The root was sized by placeRoot and a driven child by its group, so both skip the
        // anchors but still arrange their own children below.
        if (pNode.parent >= 0 && !rect.mDriven[pAxis]) {
            const RectTransform& parent = *mNodes[static_cast<std::size_t>(pNode.parent)].rect;
            const float parentSize = along(parent.mRectSize, pAxis);
            const float span = along(rect.mAnchorMax, pAxis) - along(rect.mAnchorMin, pAxis);
            // A parent of 400 with anchors half its width apart and a delta of -20 gives 180.
            float size = parentSize * span + along(rect.mSizeDelta, pAxis);
            if (pNode.fitter) {
                const LayoutSizes asked = rect.mLayoutSizes[pAxis];
                switch (pNode.fitter->fit(pAxis)) {
                case ContentSizeFitter::FitMode::MIN_SIZE:
                    size = asked.min;
                    break;
                case ContentSizeFitter::FitMode::PREFERRED_SIZE:
                    size = asked.preferred;
                    break;
                case ContentSizeFitter::FitMode::UNCONSTRAINED:
                    break;
                }
                // Written back so that the anchor formula yields the fitted size too: 120 wanted,
                // with anchors spanning 200, stores a delta of -80.
                setAlong(rect.mSizeDelta, pAxis, size - parentSize * span);
            }
            setAlong(rect.mRectSize, pAxis, std::max(0.f, size));

            // The anchors' point: the parent's rectangle is measured from its pivot.
            const float parentMin = -along(parent.mPivot, pAxis) * parentSize;
            const float anchorMin = along(rect.mAnchorMin, pAxis);
            const float reference = parentMin + parentSize * (anchorMin + span * along(rect.mPivot, pAxis));
            Vec3 local = rect.transform().localPosition();
            float& position = pAxis == 0 ? local.x : local.y;
            // The node's offset from its anchor point, as the last pass or placeChild left it. If
            // the point was at 200 and the node at 190, the offset is -10; when the point moves to
            // 250, the node goes to 240. The new point must be stored, or the next pass would
            // count the same shift again.
            const float anchored = position - along(rect.mAnchorReference, pAxis);
            position = reference + anchored;
            setAlong(rect.mAnchorReference, pAxis, reference);
            rect.transform().setLocalPosition(local);
        }
        // Comes last because the group shares out the size this node has just been given.
        if (pNode.group) {
            pNode.group->arrange(pAxis);
        }
    }

    Canvas& mCanvas;
    std::vector<Node> mNodes;
    std::vector<LayoutClient*> mClients;
};

void UiLayout::update()
{
    // One list for every frame; a client's afterLayout that lays canvases out again gets a list of its own.
    static std::vector<Canvas*> shared;
    static bool inUse = false;
    std::vector<Canvas*> own;
    const bool nested = inUse;
    std::vector<Canvas*>& canvases = nested ? own : shared;
    inUse = true;
    // Frees the shared list on every way out, exceptions included. A nested call leaves the flag
    // set, as the outer loop is still walking that list.
    struct Release {
        bool nested;
        ~Release()
        {
            if (!nested) {
                inUse = false;
            }
        }
    } release{nested};
    Canvas::inDrawOrder(canvases);
    for (Canvas* canvas : canvases) {
        update(*canvas);
    }
}

void UiLayout::update(Canvas& pCanvas)
{
    if (pCanvas.layoutDirty()) {
        layout(pCanvas);
    }
}

void UiLayout::layout(Canvas& pCanvas)
{
    ++passes();
    // Cleared first, so that whatever the pass itself marks (a scroll view moving its content) waits a frame.
    pCanvas.mLayoutDirty = false;
    pCanvas.mLaidOutScreen = Screen::size();
    Pass(pCanvas).run();
    // The pass may itself have reshaped the tree (a list making its cells): that is its own doing.
    pCanvas.mLaidOutTree = pCanvas.transform().treeVersion();
}

void UiLayout::markDirty(GameObject& pObject)
{
    // An object without a RectTransform is ignored.
    if (auto* rect = pObject.getComponent<RectTransform>()) {
        rect->markLayoutDirty();
    }
}

void UiLayout::placeChild(RectTransform& pChild, int pAxis, float pFromStart, float pSize)
{
    const RectTransform* parent = pChild.parentRect();
    if (!parent) {
        return;
    }
    pSize = std::max(0.f, pSize);
    // Tells setSize, which reaches this child later in the same walk, to keep the size and
    // position given here.
    pChild.mDriven[pAxis] = true;
    setAlong(pChild.mRectSize, pAxis, pSize);
    const Rect area = parent->rect();
    Vec3 local = pChild.transform().localPosition();
    if (pAxis == 0) {
        local.x = area.x + pFromStart + pSize * pChild.mPivot.x;
        pChild.mAnchorReference.x = local.x;
    } else {
        // Distances run down from the top while y grows upwards. With the top at 100, a start of
        // 10, a size of 30 and a centred pivot, y is 75 and the child spans 60 to 90.
        local.y = area.yMax() - pFromStart - pSize * (1 - pChild.mPivot.y);
        // Making the reference equal to the position leaves an offset of zero, so a child later
        // released by its group lands exactly on its anchor point.
        pChild.mAnchorReference.y = local.y;
    }
    pChild.transform().setLocalPosition(local);
}

std::uint64_t UiLayout::passCount()
{
    return passes();
}

}  // namespace engine

/*
 * Keeps the parent and child links of the object tree and turns local position, rotation and scale
 * into world values. Setters change only local values and mark the pose stale down the tree;
 * worldPose() rebuilds it on the next read, parents first. World setters convert through the
 * parent and end in the local ones. Changes to the links also stamp a new tree version on the
 * transform and its ancestors.
 */
#include "platform/core/Transform.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"

#include <algorithm>
#include <cstring>

namespace engine {

namespace {

using WorldPose = Transform::WorldPose;

// The terms a, b are the image of the x axis and c, d that of the y axis; z has only scale and
// offset. At 90 degrees with scale (2, 3) they are about 0, 2, -3, 0, so the point (1, 0) lands on
// (0, 2). The initializer is positional and must follow the field order of WorldPose.
WorldPose localPose(Vec3 pPosition, float pDegrees, Vec3 pScale)
{
    const float cs = std::cos(pDegrees * DEG_TO_RAD);
    const float sn = std::sin(pDegrees * DEG_TO_RAD);
    return {cs * pScale.x, sn * pScale.x, -sn * pScale.y, cs * pScale.y, pPosition.x,
            pPosition.y,   pScale.z,      pPosition.z,    pDegrees,      pScale};
}

// The result maps a point as pInner followed by pOuter, so the parent goes first. Rotation is a
// plain sum and scale a plain product, even where uneven scaling of a rotated child skews the
// matrix itself.
WorldPose compose(const WorldPose& pOuter, const WorldPose& pInner)
{
    return {pOuter.a * pInner.a + pOuter.c * pInner.b,
            pOuter.b * pInner.a + pOuter.d * pInner.b,
            pOuter.a * pInner.c + pOuter.c * pInner.d,
            pOuter.b * pInner.c + pOuter.d * pInner.d,
            pOuter.a * pInner.tx + pOuter.c * pInner.ty + pOuter.tx,
            pOuter.b * pInner.tx + pOuter.d * pInner.ty + pOuter.ty,
            pOuter.sz * pInner.sz,
            pOuter.sz * pInner.tz + pOuter.tz,
            pOuter.rotation + pInner.rotation,
            {pOuter.scale.x * pInner.scale.x, pOuter.scale.y * pInner.scale.y, pOuter.scale.z * pInner.scale.z}};
}

Vec3 apply(const WorldPose& pPose, Vec3 pPoint)
{
    return {pPose.a * pPoint.x + pPose.c * pPoint.y + pPose.tx, pPose.b * pPoint.x + pPose.d * pPoint.y + pPose.ty,
            pPose.sz * pPoint.z + pPose.tz};
}

// A zero scale has no inverse; such a transform maps every point to its origin.
Vec3 applyInverse(const WorldPose& pPose, Vec3 pPoint)
{
    const float det = pPose.a * pPose.d - pPose.b * pPose.c;
    const float x = pPoint.x - pPose.tx;
    const float y = pPoint.y - pPose.ty;
    Vec3 out;
    // With a, b, c, d of 0, 2, -3, 0 and no offset, det is 6 and the point (0, 2) comes back as
    // (1, 0). The z axis is tested apart, so a flat x or y scale does not lose z.
    if (det != 0) {
        out.x = (pPose.d * x - pPose.c * y) / det;
        out.y = (-pPose.b * x + pPose.a * y) / det;
    }
    if (pPose.sz != 0) {
        out.z = (pPoint.z - pPose.tz) / pPose.sz;
    }
    return out;
}

// Bit for bit: a move to -0 or between NaNs is a change too.
template <class T>
bool sameBits(const T& pA, const T& pB)
{
    return std::memcmp(&pA, &pB, sizeof(T)) == 0;
}

// Under a parent scale of 0 no local scale can give the wanted world scale, so the value is kept
// rather than becoming infinite or NaN.
float divideOrKeep(float pValue, float pBy)
{
    return pBy != 0 ? pValue / pBy : pValue;
}

}  // namespace

const WorldPose& Transform::worldPose() const
{
    if (mPoseStale) {
        const WorldPose local = localPose(mLocalPosition, mLocalRotationZ, mLocalScale);
        // The recursion refreshes stale ancestors first, so a transform with a fresh pose always
        // has fresh ancestors. markPoseChanged() relies on that.
        mWorldPose = mParent ? compose(mParent->worldPose(), local) : local;
        mPoseStale = false;
    }
    return mWorldPose;
}

void Transform::markPoseChanged()
{
    // A stale transform has only stale descendants, because refreshing any of them would have
    // refreshed this one as well. The walk can stop here, which makes repeated moves between two
    // reads cheap.
    if (mPoseStale) {
        return;
    }
    mPoseStale = true;
    for (Transform* childTransform : mChildren) {
        childTransform->markPoseChanged();
    }
}

void Transform::setLocalPosition(Vec3 pPosition)
{
    if (!sameBits(pPosition, mLocalPosition)) {
        mLocalPosition = pPosition;
        markPoseChanged();
    }
}

void Transform::setLocalRotationZ(float pDegrees)
{
    if (!sameBits(pDegrees, mLocalRotationZ)) {
        mLocalRotationZ = pDegrees;
        markPoseChanged();
    }
}

void Transform::setLocalScale(Vec3 pScale)
{
    if (!sameBits(pScale, mLocalScale)) {
        mLocalScale = pScale;
        markPoseChanged();
    }
}

Vec3 Transform::position() const
{
    // The parent's pose is enough, as a transform's own rotation and scale do not move its origin.
    // Without a parent the stored value is returned unchanged.
    return mParent ? mParent->transformPoint(mLocalPosition) : mLocalPosition;
}

void Transform::setPosition(Vec3 pPosition)
{
    setLocalPosition(mParent ? mParent->inverseTransformPoint(pPosition) : pPosition);
}

float Transform::rotationZ() const
{
    return worldPose().rotation;
}

void Transform::setRotationZ(float pDegrees)
{
    // To face 90 degrees under a parent at 30, the local angle becomes 60. Angles are not wrapped
    // to one turn.
    setLocalRotationZ(mParent ? pDegrees - mParent->rotationZ() : pDegrees);
}

Vec3 Transform::lossyScale() const
{
    return worldPose().scale;
}

Vec2 Transform::right() const
{
    // Only the rotation is used, so the direction keeps its length and is not mirrored by a
    // negative scale.
    return rotate({1, 0}, rotationZ());
}

Vec2 Transform::up() const
{
    return rotate({0, 1}, rotationZ());
}

Vec3 Transform::transformPoint(Vec3 pLocal) const
{
    return apply(worldPose(), pLocal);
}

Vec3 Transform::inverseTransformPoint(Vec3 pWorld) const
{
    return applyInverse(worldPose(), pWorld);
}

void Transform::setParent(Transform* pParent, bool pKeepWorldPose)
{
    if (pParent == mParent) {
        return;
    }
    // isChildOf() also counts the transform itself, so this refuses self-parenting too; either
    // case would make a loop that root() and markTreeChanged() never leave.
    if (pParent && pParent->isChildOf(*this)) {
        Log::error("\"" + gameObject().name() + "\" cannot be parented under its own child \"" +
                   pParent->gameObject().name() + "\"");
        return;
    }
    // The active state and world pose are read before the links change, since all of them depend
    // on the old parent.
    const bool wasActive = gameObject().activeInHierarchy();
    const Vec3 worldPosition = position();
    const float worldRotation = rotationZ();
    const Vec3 worldScale = lossyScale();

    if (mParent) {
        std::erase(mParent->mChildren, this);
        // The old ancestors are stamped here and the new ones below, once mParent has changed,
        // because markTreeChanged() climbs through mParent.
        mParent->markTreeChanged();
    }
    mParent = pParent;
    if (mParent) {
        mParent->mChildren.push_back(this);
    }
    markTreeChanged();
    // Needed even when the world pose is to be kept: the setters skip a value that has not
    // changed, yet the same local values mean another world pose under a new parent.
    markPoseChanged();
    if (pKeepWorldPose) {
        setPosition(worldPosition);
        setRotationZ(worldRotation);
        // A world scale of 6 under a new parent with scale 2 gives a local scale of 3.
        const Vec3 parentScale = mParent ? mParent->lossyScale() : Vec3{1, 1, 1};
        setLocalScale({divideOrKeep(worldScale.x, parentScale.x), divideOrKeep(worldScale.y, parentScale.y),
                       divideOrKeep(worldScale.z, parentScale.z)});
    }
    // Called last, so that World finds the new links and pose in place and can compare the active
    // state with the earlier one.
    World::get().parentChanged(gameObject(), wasActive);
}

std::size_t Transform::siblingIndex() const
{
    if (!mParent) {
        return 0;
    }
    const auto& siblings = mParent->mChildren;
    return static_cast<std::size_t>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::setSiblingIndex(std::size_t pIndex)
{
    if (!mParent) {
        return;
    }
    auto& siblings = mParent->mChildren;
    std::erase(siblings, this);
    // The size is taken after the transform was removed, so the index is its final place. For A,
    // B, C, moving A to 2 gives B, C, A, and any larger index also puts it last.
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(std::min(pIndex, siblings.size())), this);
    mParent->markTreeChanged();
}

void Transform::markTreeChanged()
{
    // One counter serves all trees, so a stamp is never reused, and the whole chain up to the root
    // gets the same new number.
    static std::uint64_t versions = 0;
    const std::uint64_t version = ++versions;
    for (Transform* t = this; t; t = t->mParent) {
        t->mTreeVersion = version;
    }
}

Transform& Transform::root()
{
    Transform* top = this;
    while (top->mParent) {
        top = top->mParent;
    }
    return *top;
}

bool Transform::isChildOf(const Transform& pAncestor) const
{
    for (const Transform* t = this; t; t = t->mParent) {
        if (t == &pAncestor) {
            return true;
        }
    }
    return false;
}

void Transform::forEachDescendant(const std::function<void(Transform&)>& pVisit)
{
    // A copy, so that a visitor may reparent what it visits.
    const std::vector<Transform*> children = mChildren;
    for (Transform* childTransform : children) {
        // Parents are visited before their children. A child's own list is copied only after its
        // visit, so children the visitor adds to it are visited too. The copies hold plain
        // pointers, so the visitor must not free transforms still to come.
        pVisit(*childTransform);
        childTransform->forEachDescendant(pVisit);
    }
}

Transform* Transform::find(std::string_view pName)
{
    // Looks at direct children only and returns the first match in sibling order.
    for (Transform* childTransform : mChildren) {
        if (childTransform->gameObject().name() == pName) {
            return childTransform;
        }
    }
    return nullptr;
}

}  // namespace engine

#include "platform/core/Transform.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"

#include <algorithm>

namespace engine {

namespace {

// x' = a x + c y + tx, y' = b x + d y + ty, z' = sz z + tz.
struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0, sz = 1, tz = 0;

    static Affine local(Vec3 pPosition, float pDegrees, Vec3 pScale)
    {
        const float cs = std::cos(pDegrees * DEG_TO_RAD);
        const float sn = std::sin(pDegrees * DEG_TO_RAD);
        return {cs * pScale.x, sn * pScale.x, -sn * pScale.y, cs * pScale.y,
                pPosition.x,   pPosition.y,   pScale.z,       pPosition.z};
    }

    Affine then(const Affine& pInner) const
    {
        return {a * pInner.a + c * pInner.b,
                b * pInner.a + d * pInner.b,
                a * pInner.c + c * pInner.d,
                b * pInner.c + d * pInner.d,
                a * pInner.tx + c * pInner.ty + tx,
                b * pInner.tx + d * pInner.ty + ty,
                sz * pInner.sz,
                sz * pInner.tz + tz};
    }

    Vec3 apply(Vec3 pPoint) const
    {
        return {a * pPoint.x + c * pPoint.y + tx, b * pPoint.x + d * pPoint.y + ty, sz * pPoint.z + tz};
    }

    // A zero scale has no inverse; such a transform maps every point to its origin.
    Vec3 applyInverse(Vec3 pPoint) const
    {
        const float det = a * d - b * c;
        const float x = pPoint.x - tx;
        const float y = pPoint.y - ty;
        Vec3 out;
        if (det != 0) {
            out.x = (d * x - c * y) / det;
            out.y = (-b * x + a * y) / det;
        }
        if (sz != 0) {
            out.z = (pPoint.z - tz) / sz;
        }
        return out;
    }
};

Affine worldOf(const Transform& pTransform)
{
    const Affine local =
        Affine::local(pTransform.localPosition(), pTransform.localRotationZ(), pTransform.localScale());
    return pTransform.parent() ? worldOf(*pTransform.parent()).then(local) : local;
}

float divideOrKeep(float pValue, float pBy)
{
    return pBy != 0 ? pValue / pBy : pValue;
}

}  // namespace

Vec3 Transform::position() const
{
    return mParent ? mParent->transformPoint(mLocalPosition) : mLocalPosition;
}

void Transform::setPosition(Vec3 pPosition)
{
    mLocalPosition = mParent ? mParent->inverseTransformPoint(pPosition) : pPosition;
}

float Transform::rotationZ() const
{
    return mParent ? mParent->rotationZ() + mLocalRotationZ : mLocalRotationZ;
}

void Transform::setRotationZ(float pDegrees)
{
    mLocalRotationZ = mParent ? pDegrees - mParent->rotationZ() : pDegrees;
}

Vec3 Transform::lossyScale() const
{
    if (!mParent) {
        return mLocalScale;
    }
    const Vec3 parentScale = mParent->lossyScale();
    return {parentScale.x * mLocalScale.x, parentScale.y * mLocalScale.y, parentScale.z * mLocalScale.z};
}

Vec2 Transform::right() const
{
    return rotate({1, 0}, rotationZ());
}

Vec2 Transform::up() const
{
    return rotate({0, 1}, rotationZ());
}

Vec3 Transform::transformPoint(Vec3 pLocal) const
{
    return worldOf(*this).apply(pLocal);
}

Vec3 Transform::inverseTransformPoint(Vec3 pWorld) const
{
    return worldOf(*this).applyInverse(pWorld);
}

void Transform::setParent(Transform* pParent, bool pKeepWorldPose)
{
    if (pParent == mParent) {
        return;
    }
    if (pParent && pParent->isChildOf(*this)) {
        Log::error("\"" + gameObject().name() + "\" cannot be parented under its own child \"" +
                   pParent->gameObject().name() + "\"");
        return;
    }
    const bool wasActive = gameObject().activeInHierarchy();
    const Vec3 worldPosition = position();
    const float worldRotation = rotationZ();
    const Vec3 worldScale = lossyScale();

    if (mParent) {
        std::erase(mParent->mChildren, this);
        mParent->markTreeChanged();
    }
    mParent = pParent;
    if (mParent) {
        mParent->mChildren.push_back(this);
    }
    markTreeChanged();
    if (pKeepWorldPose) {
        setPosition(worldPosition);
        setRotationZ(worldRotation);
        const Vec3 parentScale = mParent ? mParent->lossyScale() : Vec3{1, 1, 1};
        mLocalScale = {divideOrKeep(worldScale.x, parentScale.x), divideOrKeep(worldScale.y, parentScale.y),
                       divideOrKeep(worldScale.z, parentScale.z)};
    }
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
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(std::min(pIndex, siblings.size())), this);
    mParent->markTreeChanged();
}

void Transform::markTreeChanged()
{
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
        pVisit(*childTransform);
        childTransform->forEachDescendant(pVisit);
    }
}

Transform* Transform::find(std::string_view pName)
{
    for (Transform* childTransform : mChildren) {
        if (childTransform->gameObject().name() == pName) {
            return childTransform;
        }
    }
    return nullptr;
}

}  // namespace engine

#pragma once
// Where an object sits: position, z rotation and scale under an optional parent, and the world pose they make.

#include "platform/core/Math.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;

class Transform {
public:
    // The world pose as the chain of local poses makes it, kept until this transform or an ancestor changes, so
    // that each fixed step and draw does not compose the whole chain again.
    struct WorldPose {
        // x' = a x + c y + tx, y' = b x + d y + ty, z' = sz z + tz.
        float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0, sz = 1, tz = 0;
        float rotation = 0;
        Vec3 scale{1, 1, 1};
    };

    explicit Transform(GameObject& pOwner) : mGameObject(&pOwner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    // Local pose, relative to the parent.
    Vec3 localPosition() const { return mLocalPosition; }
    void setLocalPosition(Vec3 pPosition);
    float localRotationZ() const { return mLocalRotationZ; }
    void setLocalRotationZ(float pDegrees);
    Vec3 localScale() const { return mLocalScale; }
    void setLocalScale(Vec3 pScale);

    // World pose. Rotation adds up the z angles; lossyScale multiplies the scales (exact without shear).
    Vec3 position() const;
    void setPosition(Vec3 pPosition);
    float rotationZ() const;
    void setRotationZ(float pDegrees);
    Vec3 lossyScale() const;
    // The world directions of the local x and y axes.
    Vec2 right() const;
    Vec2 up() const;

    // Tree. nullptr detaches to the root. A parent inside this object's own subtree is refused.
    Transform* parent() const { return mParent; }
    void setParent(Transform* pParent, bool pKeepWorldPose = true);
    std::size_t childCount() const { return mChildren.size(); }
    Transform& child(std::size_t pIndex) { return *mChildren.at(pIndex); }
    std::size_t siblingIndex() const;
    void setSiblingIndex(std::size_t pIndex);
    Transform& root();
    // This transform or one of its ancestors is pAncestor.
    bool isChildOf(const Transform& pAncestor) const;
    // Every descendant, depth-first, children in order (not this one).
    void forEachDescendant(const std::function<void(Transform&)>& pVisit);
    // The first direct child whose object has this name, or nullptr.
    Transform* find(std::string_view pName);

    // Changes whenever a node joins, leaves or moves within this subtree, or is shown or hidden in it: what a UI
    // canvas lays itself out again for. Never the same value twice in a run.
    std::uint64_t treeVersion() const { return mTreeVersion; }
    // Gives this transform and its ancestors a new tree version (the tree's own changes do it themselves).
    void markTreeChanged();

    Vec3 transformPoint(Vec3 pLocal) const;
    Vec3 inverseTransformPoint(Vec3 pWorld) const;

    GameObject& gameObject() { return *mGameObject; }
    const GameObject& gameObject() const { return *mGameObject; }

private:
    friend class World;
    const WorldPose& worldPose() const;
    // A stale pose marks its whole subtree stale, so a fresh one is never found under a stale one.
    void markPoseChanged();

    GameObject* mGameObject = nullptr;
    Transform* mParent = nullptr;
    std::vector<Transform*> mChildren;
    Vec3 mLocalPosition;
    float mLocalRotationZ = 0;
    Vec3 mLocalScale{1, 1, 1};
    std::uint64_t mTreeVersion = 0;
    mutable WorldPose mWorldPose;
    mutable bool mPoseStale = true;
};

}  // namespace engine

/*
 * Scene node for one bone of a skeleton: it animates itself and its children, refreshes absolute
 * positions down its subtree on request, and saves and loads its index and animation mode.
 */
#include "scene/CBoneSceneNode.h"

#include "io/IAttributes.h"
#include "scene/ISceneNodeAnimator.h"

namespace zov::scene
{
// The position of a name is the enum value it stands for, so the order must match
// E_BONE_ANIMATION_MODE; the null ends the list.
const c8* const BoneAnimationModeNames[] = {"automatic", "animated", "unanimated", nullptr};

CBoneSceneNode::CBoneSceneNode(ISceneNode* parent, ISceneManager* mgr, s32 id, u32 boneIndex,
                               const c8* boneName)
    : IBoneSceneNode(parent, mgr, id), BoneIndex(boneIndex)
{
	setName(boneName ? boneName : "");
}

void CBoneSceneNode::OnAnimate(u32 timeMs)
{
	// A hidden bone stops animation for its whole subtree.
	if (!isVisible())
		return;
	for (ISceneNodeAnimator* animator : Animators)
		animator->animateNode(this, timeMs);
	for (ISceneNode* child : Children)
		child->OnAnimate(timeMs);
}

namespace
{
void updateTree(ISceneNode* node)
{
	// The parent goes first, because a child's absolute position builds on it.
	node->updateAbsolutePosition(false);
	for (ISceneNode* child : node->getChildren())
		updateTree(child);
}
} // namespace

void CBoneSceneNode::updateAbsolutePositionOfAllChildren()
{
	updateTree(this);
}

void CBoneSceneNode::serializeAttributes(io::IAttributes* out, io::SAttributeReadWriteOptions* options) const
{
	IBoneSceneNode::serializeAttributes(out, options);
	out->addInt("BoneIndex", static_cast<s32>(BoneIndex));
	out->addEnum("AnimationMode", static_cast<s32>(AnimationMode), BoneAnimationModeNames);
}

void CBoneSceneNode::deserializeAttributes(io::IAttributes* in, io::SAttributeReadWriteOptions* options)
{
	BoneIndex = static_cast<u32>(in->getAttributeAsInt("BoneIndex"));
	const s32 mode = in->getAttributeAsEnumeration("AnimationMode", BoneAnimationModeNames);
	// A negative result leaves the current mode as it is.
	if (mode >= 0)
		AnimationMode = static_cast<E_BONE_ANIMATION_MODE>(mode);
	setName(in->getAttributeAsString("BoneName").c_str());
	IBoneSceneNode::deserializeAttributes(in, options);
}
} // namespace zov::scene

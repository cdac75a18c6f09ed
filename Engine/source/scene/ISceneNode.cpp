/*
 * Implements the scene graph node: a transform relative to its parent, a list of children and the
 * animators that act on it. The transform setters store a value and mark it in StateFlags;
 * getRelativeTransformation rebuilds the local matrix from those marks when asked, and
 * updateAbsolutePosition combines it with the parent's absolute matrix. OnAnimate runs this from
 * the top down, and a parent's ESNAF_ABSOLUTE_CHANGED bit, still set while its children run,
 * carries the rebuild down the tree. Children and animators are held by counted references, while
 * Parent is a plain pointer that is cleared when the link is cut.
 */
#include "scene/ISceneNode.h"

#include "ReplaceHeld.h"
#include "io/IAttributes.h"
#include "scene/ISceneManager.h"
#include "scene/ISceneNodeAnimator.h"
#include "scene/ITriangleSelector.h"
#include "video/IMaterialRenderer.h"
#include "video/IVideoDriver.h"

#include <cmath>
#include <cwchar>
#include <strings.h>

namespace zov::scene
{
namespace
{
constexpr u32 TRANSFORM_CHANGE_BITS = ESNAF_SCALE_CHANGED | ESNAF_ROTATION_CHANGED | ESNAF_POSITION_CHANGED;
constexpr u32 RELATIVE_DIRTY_BITS =
    ESNAF_REBUILD_0 | ESNAF_REBUILD_1 | ESNAF_TRANSLATION | TRANSFORM_CHANGE_BITS;
// When nothing outside these bits is dirty, rewriting three matrix elements is enough.
constexpr u32 TRANSLATION_ONLY_BITS = ESNAF_TRANSLATION | ESNAF_POSITION_CHANGED;
// Every state bit that calls for an absolute rebuild (all but 0x40 among the low eight).
constexpr u32 ABSOLUTE_REBUILD_MASK = 0xBF;
} // namespace

ISceneNode::ISceneNode(ISceneNode* parent, ISceneManager* mgr, s32 id, const core::vector3df& position,
                       const core::quaternion& rotation, const core::vector3df& scale)
    : RelativeTranslation(position), RelativeRotation(rotation), RelativeScale(scale), ID(id),
      SceneManager(mgr)
{
	// Linked first so that the absolute matrix computed below includes the parent. The parent
	// takes a reference of its own; the creator's stays with the creator.
	if (parent)
		parent->addChild(this);
	updateAbsolutePosition(false);
}

ISceneNode::ISceneNode(s32 id, const core::vector3df& position, const core::quaternion& rotation,
                       const core::vector3df& scale)
    : RelativeTranslation(position), RelativeRotation(rotation), RelativeScale(scale), ID(id)
{
	updateAbsolutePosition(false);
}

ISceneNode::~ISceneNode()
{
	for (ISceneNode* child : Children)
	{
		// A child may live on through someone else's reference, so its pointers back into this
		// tree are cleared before the drop.
		child->Parent = nullptr;
		child->SceneManager = nullptr;
		child->drop();
	}
	Children.clear();
	if (TriangleSelector)
		TriangleSelector->drop();
	TriangleSelector = nullptr;
	// Empty after onDelete; only the entries are left to free.
	Animators.clear();
	BindedAnimators.clear();
}

void ISceneNode::onDelete()
{
	// Unbinding hands this node to each animator, so it happens here, while the node is still
	// whole, and not in the destructor.
	removeBindedAnimators();
	removeAnimators();
}

// --- Per-frame walks ---

void ISceneNode::OnRegisterSceneNode()
{
	// Ending the walk here hides the whole subtree, whatever the children's own visibility.
	if (!IsVisible)
		return;
	for (ISceneNode* child : Children)
		child->OnRegisterSceneNode();
}

void ISceneNode::OnAnimate(u32 timeMs)
{
	if (!IsVisible || (UpdateSuppression & 1u))
		return;

	// The next entry is read only after the current animator returns.
	for (AnimatorList::Iterator it = Animators.begin(); it != Animators.end();)
	{
		ISceneNodeAnimator* animator = *it;
		// An animator appended during this call still runs in the same pass. The running one must
		// stay in the list, because its entry is used to step on.
		animator->animateNode(this, timeMs);
		++it;
	}

	// After the animators, so their changes count in this frame, and before the children, which
	// build on this matrix.
	updateAbsolutePosition(false);

	for (ISceneNode* child : Children)
		child->OnAnimate(timeMs);

	// Cleared only now: children that did not move themselves learn from this bit that their
	// parent did.
	StateFlags &= ~ESNAF_ABSOLUTE_CHANGED;
}

void ISceneNode::OnUpdateTime(u32 timeMs)
{
	if (!IsVisible || (UpdateSuppression & 1u))
		return;

	for (AnimatorList::Iterator it = Animators.begin(); it != Animators.end();)
	{
		ISceneNodeAnimator* animator = *it;
		animator->updateTime(timeMs);
		++it;
	}

	for (ISceneNode* child : Children)
		child->OnUpdateTime(timeMs);
}

// --- Transforms ---

const core::aabbox3df& ISceneNode::getTransformedBoundingBox() const
{
	if (StateFlags & ESNAF_TRANSFORMED_BOX_DIRTY)
	{
		const core::aabbox3df& box = getBoundingBox();
		const core::matrix4& m = AbsoluteTransformation;
		const f32 minIn[3] = {box.MinEdge.X, box.MinEdge.Y, box.MinEdge.Z};
		const f32 maxIn[3] = {box.MaxEdge.X, box.MaxEdge.Y, box.MaxEdge.Z};
		f32 minOut[3];
		f32 maxOut[3];
		for (u32 i = 0; i < 3; ++i)
		{
			// Finds the box without transforming eight corners: each output axis starts at the
			// translation and adds, for each input axis, the smaller product to the minimum and
			// the larger to the maximum. A factor of -2 on the range 1 to 3 gives -2 and -6, so
			// the minimum gets -6 and the maximum -2.
			minOut[i] = maxOut[i] = m[12 + i];
			for (u32 j = 0; j < 3; ++j)
			{
				const f32 a = m[4 * j + i] * minIn[j];
				const f32 b = m[4 * j + i] * maxIn[j];
				if (a < b)
				{
					minOut[i] += a;
					maxOut[i] += b;
				}
				else
				{
					minOut[i] += b;
					maxOut[i] += a;
				}
			}
		}
		TransformedBoundingBox.MinEdge.set(minOut[0], minOut[1], minOut[2]);
		TransformedBoundingBox.MaxEdge.set(maxOut[0], maxOut[1], maxOut[2]);
		StateFlags &= ~ESNAF_TRANSFORMED_BOX_DIRTY;
	}
	return TransformedBoundingBox;
}

void ISceneNode::setAbsoluteTransformation(const core::matrix4& mat)
{
	AbsoluteTransformation = mat;
	// Makes the children follow at their next update. The next rebuild of this node replaces the
	// matrix set here.
	StateFlags |= ESNAF_ABSOLUTE_CHANGED;
}

const core::matrix4& ISceneNode::getRelativeTransformation() const
{
	if ((StateFlags & RELATIVE_DIRTY_BITS) == 0)
		return RelativeTransformation;

	core::matrix4& m = RelativeTransformation;
	if ((StateFlags & RELATIVE_DIRTY_BITS & ~TRANSLATION_ONLY_BITS) == 0)
	{
		m[12] = RelativeTranslation.X;
		m[13] = RelativeTranslation.Y;
		m[14] = RelativeTranslation.Z;
		// The matrix may have been flagged as identity before, and a stale flag would make
		// updateAbsolutePosition skip the translation.
		m.setDefinitelyIdentityMatrix(false);
		StateFlags &= ~TRANSFORM_CHANGE_BITS;
		return m;
	}

	RelativeRotation.getMatrix(m);

	const core::vector3df& s = RelativeScale;
	// The three basis vectors start at elements 0, 4 and 8, and each is stretched by the scale of
	// its own axis, so points are scaled before they are rotated. Scales within a millionth of 1
	// are left out.
	if (std::fabs(s.X - 1.f) > 0.000001f || std::fabs(s.Y - 1.f) > 0.000001f ||
	    std::fabs(s.Z - 1.f) > 0.000001f)
	{
		for (u32 i = 0; i < 3; ++i)
		{
			m[i] *= s.X;
			m[4 + i] *= s.Y;
			m[8 + i] *= s.Z;
		}
	}

	m[12] = RelativeTranslation.X;
	m[13] = RelativeTranslation.Y;
	m[14] = RelativeTranslation.Z;
	// Only the three change bits are cleared; a node carrying one of the other dirty bits is
	// rebuilt on each call.
	StateFlags &= ~TRANSFORM_CHANGE_BITS;
	return m;
}

void ISceneNode::setRelativeTransformation(const core::matrix4& m)
{
	setPosition(core::vector3df(m[12], m[13], m[14]));

	core::quaternion q;
	// The branches choose a quaternion component that is large enough to divide by. For the
	// identity the trace is 3, s is 2, W becomes 1 and the rest 0.
	const f32 trace = m[0] + m[5] + m[10];
	if (trace > 0.f)
	{
		const f32 s = std::sqrt(trace + 1.f);
		const f32 k = 0.5f / s;
		q.W = s * 0.5f;
		q.X = (m[9] - m[6]) * k;
		q.Y = (m[2] - m[8]) * k;
		q.Z = (m[4] - m[1]) * k;
	}
	else if (m[0] > m[5] && m[0] > m[10])
	{
		// A half turn about X has the diagonal 1, -1, -1 and a trace of -1, so W would be zero;
		// here s is 2 and X becomes 1.
		const f32 s = std::sqrt(m[0] - m[5] - m[10] + 1.f);
		const f32 k = 0.5f / s;
		q.X = s * 0.5f;
		q.Y = (m[1] + m[4]) * k;
		q.Z = (m[2] + m[8]) * k;
		q.W = (m[9] - m[6]) * k;
	}
	else if (m[5] > m[10])
	{
		const f32 s = std::sqrt(m[5] - m[0] - m[10] + 1.f);
		const f32 k = 0.5f / s;
		q.Y = s * 0.5f;
		q.X = (m[1] + m[4]) * k;
		q.Z = (m[6] + m[9]) * k;
		q.W = (m[2] - m[8]) * k;
	}
	else
	{
		const f32 s = std::sqrt(m[10] - m[0] - m[5] + 1.f);
		const f32 k = 0.5f / s;
		q.Z = s * 0.5f;
		q.X = (m[2] + m[8]) * k;
		q.Y = (m[6] + m[9]) * k;
		q.W = (m[4] - m[1]) * k;
	}
	// The differences above describe the transposed matrix; flipping the vector part inverts that
	// back to the rotation that m holds.
	q.X = -q.X;
	q.Y = -q.Y;
	q.Z = -q.Z;
	q.normalize();
	setRotation(q);

	setScale(core::vector3df(core::vector3df(m[0], m[1], m[2]).getLength(),
	                         core::vector3df(m[4], m[5], m[6]).getLength(),
	                         core::vector3df(m[8], m[9], m[10]).getLength()));

	// Must follow the setters, which mark the parts as changed. With those bits cleared the given
	// matrix is used as it is and not put together again from the parts.
	RelativeTransformation = m;
	StateFlags &= ~TRANSFORM_CHANGE_BITS;
	// The cache is current, but the absolute matrix still has to follow it.
	StateFlags |= ESNAF_PARENT_CHANGED;
}

void ISceneNode::updateAbsolutePosition(bool recursive)
{
	bool rebuild;
	if (Parent)
		rebuild = (Parent->StateFlags & ESNAF_ABSOLUTE_CHANGED) || (StateFlags & ABSOLUTE_REBUILD_MASK);
	else
		rebuild = (StateFlags & ABSOLUTE_REBUILD_MASK) != 0;

	if (rebuild)
	{
		// The need for a rebuild is settled before this call, because the call clears the change
		// bits that the decision rests on.
		const core::matrix4& relative = getRelativeTransformation();
		if (Parent)
		{
			const core::matrix4& parent = Parent->getAbsoluteTransformation();
			// Flagged identities are plain copies, which also pass the flag on to the result.
			if (parent.getDefinitelyIdentityMatrix())
				AbsoluteTransformation = relative;
			else if (relative.getDefinitelyIdentityMatrix())
				AbsoluteTransformation = parent;
			else
			{
				// Affine product: the last row stays (0, 0, 0, 1).
				const core::matrix4& a = parent;
				const core::matrix4& b = relative;
				core::matrix4& r = AbsoluteTransformation;
				for (u32 c = 0; c < 4; ++c)
					for (u32 row = 0; row < 3; ++row)
						r[4 * c + row] =
						    a[row] * b[4 * c] + a[4 + row] * b[4 * c + 1] + a[8 + row] * b[4 * c + 2];
				// The loop multiplies only the three basis columns of the parent, so its
				// translation is added here. An unrotated parent at (10, 0, 0) and a child at (1,
				// 2, 3) give (11, 2, 3).
				r[12] += a[12];
				r[13] += a[13];
				r[14] += a[14];
				r[3] = r[7] = r[11] = 0.f;
				r[15] = 1.f;
				r.setDefinitelyIdentityMatrix(false);
			}
		}
		else
			AbsoluteTransformation = relative;

		// Tells the children to rebuild and getTransformedBoundingBox that its cached box no
		// longer fits the matrix.
		StateFlags |= ESNAF_ABSOLUTE_CHANGED | ESNAF_TRANSFORMED_BOX_DIRTY;
		StateFlags &= ~ESNAF_PARENT_CHANGED;
	}

	if (recursive)
		for (ISceneNode* child : Children)
			child->updateAbsolutePosition(true);
}

// Like the other two setters it computes nothing; the matrices follow at the next update.
void ISceneNode::setScale(const core::vector3df& scale)
{
	RelativeScale = scale;
	StateFlags |= ESNAF_SCALE_CHANGED;
}

void ISceneNode::setRotation(const core::quaternion& rotation)
{
	RelativeRotation = rotation;
	StateFlags |= ESNAF_ROTATION_CHANGED;
}

void ISceneNode::setPosition(const core::vector3df& position)
{
	RelativeTranslation = position;
	StateFlags |= ESNAF_POSITION_CHANGED;
}

// --- Tree links ---

void ISceneNode::addChild(ISceneNode* child)
{
	// The child must not be an ancestor of this node either, as the recursive walks would then
	// never end.
	if (!child || child == this)
		return;
	// Taken before remove, which drops the old parent's reference and could otherwise destroy the
	// child. This reference then belongs to the Children list.
	child->grab();
	child->remove();
	Children.push_back(child);
	// The child's Parent is null by now, so the remove inside setParent does not take it out of
	// this list again.
	child->setParent(this);
}

// Sets the child's side of the link only; the entry in the parent's list comes from addChild.
void ISceneNode::setParent(ISceneNode* newParent)
{
	// Keeps the node alive through remove, which may drop the last other reference.
	grab();
	remove();
	StateFlags |= ESNAF_PARENT_CHANGED;
	Parent = newParent;
	if (Parent && Parent->SceneManager != SceneManager)
		setSceneManager(Parent->SceneManager);
	drop();
}

void ISceneNode::setSceneManager(ISceneManager* newManager)
{
	SceneManager = newManager;
	// The subtree is switched first, so onChangedSceneManager runs when the descendants already
	// have the new manager.
	for (ISceneNode* child : Children)
		child->setSceneManager(newManager);
	onChangedSceneManager();
}

bool ISceneNode::removeChild(ISceneNode* child)
{
	for (ChildList::Iterator it = Children.begin(); it != Children.end(); ++it)
	{
		if (*it != child)
			continue;
		child->Parent = nullptr;
		child->SceneManager = nullptr;
		child->drop();
		// The iterator is no longer valid after this, so the function returns at once.
		Children.erase(it);
		return true;
	}
	return false;
}

void ISceneNode::removeAll()
{
	for (ISceneNode* child : Children)
	{
		child->Parent = nullptr;
		child->SceneManager = nullptr;
		child->drop();
	}
	Children.clear();
}

// If the parent held the last reference this destroys the node; a caller that goes on using it
// needs a reference of its own.
void ISceneNode::remove()
{
	if (Parent)
		Parent->removeChild(this);
}

// --- Animators ---

void ISceneNode::addAnimator(ISceneNodeAnimator* animator)
{
	if (!animator)
		return;
	// Duplicates are accepted: an animator added twice runs twice per frame, and removeAnimator
	// takes out one entry at a time.
	Animators.push_back(animator);
	animator->grab();
	animator->onBind(this);
}

void ISceneNode::removeAnimator(ISceneNodeAnimator* animator)
{
	for (AnimatorList::Iterator it = Animators.begin(); it != Animators.end(); ++it)
	{
		if (*it != animator)
			continue;
		// Before the drop, which may destroy the animator.
		animator->onUnbind(this);
		animator->drop();
		Animators.erase(it);
		return;
	}
}

void ISceneNode::removeAnimators()
{
	for (ISceneNodeAnimator* animator : Animators)
	{
		// The list is being walked here, so onUnbind must not remove entries from it.
		animator->onUnbind(this);
		animator->drop();
	}
	Animators.clear();
}

// Keeps a second list, which OnAnimate does not run. Unlike addAnimator it ignores duplicates and
// does not call onBind.
void ISceneNode::addBindedAnimator(ISceneNodeAnimator* animator)
{
	if (!animator)
		return;
	for (ISceneNodeAnimator* a : BindedAnimators)
		if (a == animator)
			return;
	animator->grab();
	BindedAnimators.push_back(animator);
}

void ISceneNode::removeBindedAnimator(ISceneNodeAnimator* animator)
{
	for (AnimatorList::Iterator it = BindedAnimators.begin(); it != BindedAnimators.end(); ++it)
	{
		if (*it != animator)
			continue;
		animator->onUnbind(this);
		animator->drop();
		BindedAnimators.erase(it);
		return;
	}
}

void ISceneNode::removeBindedAnimators()
{
	for (ISceneNodeAnimator* animator : BindedAnimators)
	{
		animator->onUnbind(this);
		animator->drop();
	}
	BindedAnimators.clear();
}

// --- Selector, materials, lookup, cloning ---

void ISceneNode::setTriangleSelector(ITriangleSelector* selector)
{
	replaceHeld(TriangleSelector, selector);
}

void ISceneNode::setMaterialFlag(video::E_MATERIAL_FLAG flag, bool value)
{
	for (u32 i = 0; i < getMaterialCount(); ++i)
		getMaterial(i)->setFlag(flag, value);
}

void ISceneNode::setMaterialTexture(u32 layer, video::ITexture* texture)
{
	if (layer >= video::MATERIAL_MAX_TEXTURES)
		return;
	for (u32 i = 0; i < getMaterialCount(); ++i)
		getMaterial(i)->setTexture(layer, texture);
}

// Searches depth first, starting with this node and ignoring case, and returns the first match.
ISceneNode* ISceneNode::getSceneNodeFromUID(const c8* uid)
{
	if (!uid)
		return nullptr;
	if (strcasecmp(getUID(), uid) == 0)
		return this;
	for (ISceneNode* child : Children)
		if (ISceneNode* found = child->getSceneNodeFromUID(uid))
			return found;
	return nullptr;
}

void ISceneNode::cloneMembers(ISceneNode* source)
{
	Name = source->Name;
	AbsoluteTransformation = source->AbsoluteTransformation;
	RelativeTransformation = source->RelativeTransformation;
	RelativeTranslation = source->RelativeTranslation;
	RelativeRotation = source->RelativeRotation;
	RelativeScale = source->RelativeScale;
	ID = source->ID;
	// The selector is shared with the source, whereas children and animators are cloned below.
	setTriangleSelector(source->TriangleSelector);
	AutomaticCullingState = source->AutomaticCullingState;
	DebugDataVisible = source->DebugDataVisible;
	// Copied along with both matrices, so pending rebuilds of the source stay pending in the copy.
	StateFlags = source->StateFlags;
	IsVisible = source->IsVisible;
	// Cleared before the children are added, so they get no manager either. The whole copy
	// receives one when it is attached to a tree.
	SceneManager = nullptr;

	for (ISceneNode* child : source->Children)
	{
		ISceneNode* copy = child->clone();
		if (!copy)
			continue;
		addChild(copy);
		// addChild took its own reference, so the one that came with the clone is released.
		copy->drop();
	}

	for (ISceneNodeAnimator* animator : source->Animators)
	{
		ISceneNodeAnimator* copy = animator->createClone();
		if (!copy)
			continue;
		addAnimator(copy);
		copy->drop();
	}
}

// --- Attributes ---

namespace
{
// Culling values in the order of their attribute literals.
constexpr E_CULLING_TYPE CULLING_BY_LITERAL[] = {EAC_OFF, EAC_BOX, EAC_FRUSTUM_BOX, EAC_FRUSTUM_SPHERE,
                                                 EAC_FRUSTUM_BOX_3};

s32 cullingLiteralIndex(E_CULLING_TYPE value)
{
	// Attributes store a position in the literal list, not the enum value. A value that is not in
	// the table is written as its plain number.
	for (s32 i = 0; i < 5; ++i)
		if (CULLING_BY_LITERAL[i] == value)
			return i;
	return static_cast<s32>(value);
}

bool isEditorOptions(const io::SAttributeReadWriteOptions* options)
{
	// An exact comparison: the editor flag combined with others does not count.
	return options && options->Flags == io::EARWF_FOR_EDITOR;
}

// Euler angles in degrees to a quaternion, converted to half angles in double precision.
core::quaternion eulerDegreesToQuaternion(const core::vector3df& degrees)
{
	core::quaternion q;
	// Dividing by 360 instead of 180 yields the half angle directly: 90 degrees become about 0.785
	// radians, which is 45 degrees.
	return q.setFromHalfAngles(degrees.X * core::PI64 / 360.0, degrees.Y * core::PI64 / 360.0,
	                           degrees.Z * core::PI64 / 360.0);
}
} // namespace

// The attribute names must stay the same as those in deserializeAttributes, which reads these
// values back.
void ISceneNode::serializeAttributes(io::IAttributes* out, io::SAttributeReadWriteOptions* options) const
{
	if (!out)
		return;
	out->addString("Name", Name.c_str());
	out->addInt("Id", ID);
	out->addVector3d("Position", getPosition());
	out->addQuaternion("Rotation", getRotation());
	out->addVector3d("Scale", getScale());
	out->addBool("Visible", isVisible());
	out->addEnum("AutomaticCulling", cullingLiteralIndex(AutomaticCullingState), AutomaticCullingNames);
	out->addInt("DebugDataVisible", DebugDataVisible);
	out->addBool("IsDebugObject", isDebugObject());
	if (isEditorOptions(options))
	{
		out->addFloat("Camera Offset", CameraOffset);
		out->addInt("Rendering Layer", RenderingLayer);
	}
}

void ISceneNode::deserializeAttributes(io::IAttributes* in, io::SAttributeReadWriteOptions* options)
{
	if (!in)
		return;
	Name = in->getAttributeAsString("Name");
	ID = in->getAttributeAsInt("Id");
	setPosition(in->getAttributeAsVector3d("Position"));

	const wchar_t* rotationType = in->getAttributeTypeString("Rotation");
	// A rotation may be stored as a vector of Euler angles in degrees or as a quaternion, and the
	// attribute's type tells which.
	if (rotationType && std::wcscmp(rotationType, L"vector3d") == 0)
		setRotation(eulerDegreesToQuaternion(in->getAttributeAsVector3d("Rotation")));
	else
		setRotation(in->getAttributeAsQuaternion("Rotation"));

	setScale(in->getAttributeAsVector3d("Scale"));
	IsVisible = in->getAttributeAsBool("Visible") ? 1 : 0;

	const s32 culling = in->getAttributeAsEnumeration("AutomaticCulling", AutomaticCullingNames);
	// An unknown literal leaves the current culling state unchanged.
	if (culling >= 0 && culling < 5)
		AutomaticCullingState = CULLING_BY_LITERAL[culling];

	DebugDataVisible = in->getAttributeAsInt("DebugDataVisible");
	if (in->getAttributeAsBool("IsDebugObject"))
		StateFlags |= ESNAF_DEBUG_OBJECT;
	else
		StateFlags &= ~ESNAF_DEBUG_OBJECT;

	if (isEditorOptions(options))
	{
		setCameraOffset(in->getAttributeAsFloat("Camera Offset"));
		setRenderingLayer(in->getAttributeAsInt("Rendering Layer"));
	}

	// Updates this node alone; its changed bit stays set, so the children follow when they are
	// updated.
	updateAbsolutePosition(false);
}
} // namespace zov::scene

namespace zov::scene
{
// Must keep the order of CULLING_BY_LITERAL, since both directions of the conversion go by
// position.
const c8* const AutomaticCullingNames[] = {"false",          "box",           "frustum_box",
                                           "frustum_sphere", "frustum_box_3", nullptr};
bool ISceneNode::isTransparent(const video::SMaterial& material) const
{
	video::IVideoDriver* driver = SceneManager ? SceneManager->getVideoDriver() : nullptr;
	// Without a driver or a renderer for the type, the material counts as solid.
	if (!driver)
		return false;
	video::IMaterialRenderer* renderer =
	    driver->getMaterialRenderer(static_cast<u32>(material.getMaterialType()));
	return renderer && renderer->isTransparent();
}

// A node with both kinds of material is registered twice, once for each pass.
void ISceneNode::registerForPasses(bool solid, bool transparent)
{
	if (!SceneManager)
		return;
	if (solid)
		SceneManager->registerNodeForRendering(this, nullptr, nullptr, ERP_SOLID, nullptr, 0x7fffffff);
	if (transparent)
		SceneManager->registerNodeForRendering(this, nullptr, nullptr, ERP_TRANSPARENT, nullptr, 0x7fffffff);
}

void ISceneNode::registerForMaterialPasses(const core::array<video::SMaterial>& materials)
{
	bool solid = false;
	bool transparent = false;
	// Stops as soon as both kinds have been seen. An empty list sets neither, so the node is not
	// registered at all.
	for (u32 i = 0; i < materials.size() && !(solid && transparent); ++i)
	{
		if (isTransparent(materials[i]))
			transparent = true;
		else
			solid = true;
	}
	registerForPasses(solid, transparent);
}
} // namespace zov::scene

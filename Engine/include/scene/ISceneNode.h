#pragma once

// Base of every node of the scene tree. A node owns its children and animators,
// keeps a position, quaternion rotation and scale relative to its parent, and
// derives its relative and absolute matrices lazily from state bits that the
// setters raise. The scene manager asks it to register per render pass and then
// to render with whatever render data it registered.
#include "core/CMatrix4.h"
#include "core/aabbox3d.h"
#include "core/quaternion.h"
#include "core/vector3d.h"
#include "core/zovArray.h"
#include "core/zovList.h"
#include "core/zovString.h"
#include "io/IAttributeExchangingObject.h"
#include "scene/ECullingTypes.h"
#include "scene/ESceneNodeTypes.h"
#include "video/EMaterialFlags.h"
#include "video/SMaterial.h"

namespace zov::video
{
class ITexture;
} // namespace zov::video

namespace zov::scene
{
class ISceneManager;
class ISceneNodeAnimator;
class ITriangleSelector;

// State bits of a node (isAnimated / setIsAnimated).
enum ESCENE_NODE_ANIMATION_FLAG : u32
{
	// Client marks that force a full rebuild of the relative matrix.
	ESNAF_REBUILD_0 = 0x01,
	ESNAF_REBUILD_1 = 0x02,
	// Client mark that forces a refresh of the relative translation.
	ESNAF_TRANSLATION = 0x04,
	ESNAF_SCALE_CHANGED = 0x08,
	ESNAF_ROTATION_CHANGED = 0x10,
	ESNAF_POSITION_CHANGED = 0x20,
	// The absolute matrix changed since this node's last OnAnimate.
	ESNAF_ABSOLUTE_CHANGED = 0x40,
	// The parent changed (forces the next absolute rebuild).
	ESNAF_PARENT_CHANGED = 0x80,
	ESNAF_DEBUG_OBJECT = 0x100,
	// The transformed bounding box cache is stale.
	ESNAF_TRANSFORMED_BOX_DIRTY = 0x200
};

class ISceneNode : public virtual io::IAttributeExchangingObject
{
public:
	using ChildList = core::list<ISceneNode*>;
	using AnimatorList = core::list<ISceneNodeAnimator*>;

	// Attached form: the parent (when given) adds the new node as a child.
	ISceneNode(ISceneNode* parent, ISceneManager* mgr, s32 id = -1,
	           const core::vector3df& position = core::vector3df(0, 0, 0),
	           const core::quaternion& rotation = core::quaternion(),
	           const core::vector3df& scale = core::vector3df(1.f, 1.f, 1.f));
	// Detached form: no parent and no manager until addChild hands one down.
	explicit ISceneNode(s32 id = -1, const core::vector3df& position = core::vector3df(0, 0, 0),
	                    const core::quaternion& rotation = core::quaternion(),
	                    const core::vector3df& scale = core::vector3df(1.f, 1.f, 1.f));

	void serializeAttributes(io::IAttributes* out,
	                         io::SAttributeReadWriteOptions* options = nullptr) const override;
	void deserializeAttributes(io::IAttributes* in,
	                           io::SAttributeReadWriteOptions* options = nullptr) override;

	// Drops the children and the triangle selector (animators went in onDelete).
	~ISceneNode() override;

	// Registers the children of a visible node; derived nodes register
	// themselves with the manager first.
	virtual void OnRegisterSceneNode();
	// Animators, then the absolute matrix, then the children.
	virtual void OnAnimate(u32 timeMs);
	// The animators' and children's time update, without transform work.
	virtual void OnUpdateTime(u32 timeMs);
	virtual void render(void* renderData) = 0;
	// How many vertices a registration's render draws; -1 when unknown.
	virtual s32 getRenderVertexCount(void* /*renderData*/) { return -1; }

	virtual const c8* getName() const { return Name.c_str(); }
	virtual void setName(const c8* name) { Name = name; }
	virtual void setName(const core::stringc& name) { Name = name; }

	virtual const core::aabbox3df& getBoundingBox() const = 0;
	// getBoundingBox() moved by the absolute matrix, cached until the node moves.
	virtual const core::aabbox3df& getTransformedBoundingBox() const;
	virtual const core::matrix4& getAbsoluteTransformation() const { return AbsoluteTransformation; }
	// Copies the matrix and marks the absolute matrix changed; nothing else.
	virtual void setAbsoluteTransformation(const core::matrix4& mat);
	// The matrix of position, rotation and scale, rebuilt only as the state bits ask.
	virtual const core::matrix4& getRelativeTransformation() const;
	// Splits the matrix into position, rotation and scale and keeps the matrix
	// itself, so getRelativeTransformation answers it exactly.
	virtual void setRelativeTransformation(const core::matrix4& mat);

	virtual bool isVisible() const { return IsVisible != 0; }
	// The visible word itself (0 or 1).
	virtual s32& getVisibility() { return IsVisible; }
	virtual void setVisible(bool isVisible) { IsVisible = isVisible ? 1 : 0; }
	// True when any bit of `flags` is set.
	virtual bool isAnimated(u32 flags) const { return (StateFlags & flags) != 0; }
	virtual void setIsAnimated(u32 flags, bool on)
	{
		if (on)
			StateFlags |= flags;
		else
			StateFlags &= ~flags;
	}

	virtual s32 getID() const { return ID; }
	virtual void setID(s32 id) { ID = id; }
	virtual const c8* getUID() const { return ""; }
	virtual const c8* getScopeID() const { return ""; }

	// Takes one reference; moves the child from its old parent. Null and the
	// node itself are ignored.
	virtual void addChild(ISceneNode* child);
	// Clears the child's back pointers and drops it; false when not a child.
	virtual bool removeChild(ISceneNode* child);
	virtual void removeAll();
	// Detaches the node from its parent.
	virtual void remove();

	// Appends, grabs and binds; the same animator twice gives two entries.
	virtual void addAnimator(ISceneNodeAnimator* animator);
	virtual void removeAnimator(ISceneNodeAnimator* animator);
	virtual void removeAnimators();
	// The second list: grabbed but not bound; duplicates are ignored.
	virtual void addBindedAnimator(ISceneNodeAnimator* animator);
	virtual void removeBindedAnimator(ISceneNodeAnimator* animator);
	virtual void removeBindedAnimators();

	virtual video::SMaterial* getMaterial(u32 /*num*/) { return nullptr; }
	virtual u32 getMaterialCount() const { return 0; }
	virtual void notifyMaterialChanged() {}

	virtual const core::vector3df& getScale() const { return RelativeScale; }
	virtual void setScale(const core::vector3df& scale);
	virtual const core::quaternion& getRotation() const { return RelativeRotation; }
	virtual void setRotation(const core::quaternion& rotation);
	virtual const core::vector3df& getPosition() const { return RelativeTranslation; }
	virtual void setPosition(const core::vector3df& position);
	virtual core::vector3df getAbsolutePosition() const { return AbsoluteTransformation.getTranslation(); }
	virtual void setDebugDataVisible(s32 state) { DebugDataVisible = state; }
	virtual void* getUserProperty() { return nullptr; }
	virtual const c8* getUserPropertyStr() { return nullptr; }
	virtual ITriangleSelector* getTriangleSelector() const { return TriangleSelector; }
	// Grabs the new selector and drops the old one.
	virtual void setTriangleSelector(ITriangleSelector* selector);
	// absolute = parent absolute x relative, when either moved; the recursive
	// form then updates every child.
	virtual void updateAbsolutePosition(bool recursive = false);
	virtual ESCENE_NODE_TYPE getType() const { return ESNT_UNKNOWN; }
	// A copy of the node (one reference for the caller) or null.
	virtual ISceneNode* clone() { return nullptr; }
	// The game's back pointer to the node's owner; the engine never reads it.
	virtual void setGameData(void* data) { GameData = data; }
	virtual void* getGameData() const { return GameData; }
	// Added to the squared camera distance of transparent registrations.
	virtual void setCameraOffset(f32 offset) { CameraOffset = offset; }
	virtual f32 getCameraOffset() const { return CameraOffset; }
	// Higher layers are drawn first.
	virtual void setRenderingLayer(s32 layer) { RenderingLayer = layer; }
	virtual s32 getRenderingLayer() const { return RenderingLayer; }
	virtual void onMaterialChanged() {}
	virtual void resetTransform() {}
	// Unbinds every animator of both lists while the node is still whole.
	void onDelete() override;
	virtual void notifyVisibilityChanged() {}
	virtual void onChangedSceneManager() {}

	E_CULLING_TYPE getAutomaticCulling() const { return AutomaticCullingState; }
	void setAutomaticCulling(E_CULLING_TYPE state) { AutomaticCullingState = state; }
	bool isDebugObject() const { return (StateFlags & ESNAF_DEBUG_OBJECT) != 0; }
	s32 isDebugDataVisible() const { return DebugDataVisible; }
	const ChildList& getChildren() const { return Children; }
	const AnimatorList& getAnimators() const { return Animators; }
	const AnimatorList& getBindedAnimators() const { return BindedAnimators; }
	ISceneNode* getParent() const { return Parent; }
	ISceneManager* getSceneManager() const { return SceneManager; }
	u32 getStateFlags() const { return StateFlags; }
	void setPosition(f32 x, f32 y, f32 z) { setPosition(core::vector3df(x, y, z)); }
	// Sets a flag on every material of the node.
	void setMaterialFlag(video::E_MATERIAL_FLAG flag, bool value);
	// Sets a layer's texture on every material; layers above 3 are ignored.
	void setMaterialTexture(u32 layer, video::ITexture* texture);
	// Depth-first, the node itself first; the UID compares ignoring case.
	ISceneNode* getSceneNodeFromUID(const c8* uid);
	// Copies the source's members, cloned children and cloned animators.
	void cloneMembers(ISceneNode* source);

protected:
	// Helpers of addChild.
	void setParent(ISceneNode* newParent);
	void setSceneManager(ISceneManager* newManager);

	// Whether the driver's renderer of the material's type blends (false without a driver).
	bool isTransparent(const video::SMaterial& material) const;
	// Registers this node for the solid pass, the transparent pass or both.
	void registerForPasses(bool solid, bool transparent);
	// Registers for the passes the materials need: solid, transparent or both.
	void registerForMaterialPasses(const core::array<video::SMaterial>& materials);

	core::stringc Name;
	core::matrix4 AbsoluteTransformation;
	mutable core::matrix4 RelativeTransformation;
	core::vector3df RelativeTranslation;
	core::quaternion RelativeRotation;
	core::vector3df RelativeScale;
	mutable core::aabbox3df TransformedBoundingBox;
	ISceneNode* Parent = nullptr;
	ChildList Children;
	AnimatorList Animators;
	AnimatorList BindedAnimators;
	s32 ID = -1;
	ISceneManager* SceneManager = nullptr;
	ITriangleSelector* TriangleSelector = nullptr;
	E_CULLING_TYPE AutomaticCullingState = EAC_BOX;
	// Bit 0: OnAnimate and OnUpdateTime skip this subtree.
	u32 UpdateSuppression = 0;
	mutable u32 StateFlags = ESNAF_SCALE_CHANGED | ESNAF_ROTATION_CHANGED | ESNAF_POSITION_CHANGED;
	s32 IsVisible = 1;
	s32 DebugDataVisible = 0;
	void* GameData = nullptr;
	f32 CameraOffset = 0.f;
	s32 RenderingLayer = 0;
};
} // namespace zov::scene

#pragma once

// A scene node that plays an animated mesh: a frame number advanced from the
// engine time over a frame range, looping or stopping at its end.
#include "core/zovString.h"
#include "scene/ISceneNode.h"

namespace zov::scene
{
class IAnimatedMesh;
class IAnimationEndCallBack;
class IBoneSceneNode;
class IMesh;
struct SMD3QuaternionTag;
// Named animations of MD2 meshes (defined with the MD2 mesh).
enum EMD2_ANIMATION_TYPE : u32;

// How the joints of a skinned mesh and the node's joint nodes follow each other.
enum E_JOINT_UPDATE_ON_RENDER : u32
{
	// The joints are neither read nor controlled.
	EJUOR_NONE = 0,
	// The joint nodes are read from the mesh at every render.
	EJUOR_READ,
	// The mesh is posed from the joint nodes.
	EJUOR_CONTROL
};

class IAnimatedMeshSceneNode : public ISceneNode
{
public:
	explicit IAnimatedMeshSceneNode(s32 id = -1, const core::vector3df& position = core::vector3df(0, 0, 0),
	                                const core::quaternion& rotation = core::quaternion(),
	                                const core::vector3df& scale = core::vector3df(1.f, 1.f, 1.f))
	    : ISceneNode(id, position, rotation, scale)
	{
	}

	// Clamped to the frame range; the animation continues from there.
	virtual void setCurrentFrame(f32 frame) = 0;
	// Clamped to the mesh's frames; the two ends may come in either order.
	virtual bool setFrameLoop(s32 begin, s32 end) = 0;
	virtual void setAnimationSpeed(f32 framesPerSecond) = 0;
	// A stencil shadow volume child over the mesh, or null.
	virtual ISceneNode* addShadowVolumeSceneNode(const IMesh* shadowMesh = nullptr, s32 id = -1,
	                                             bool zfailmethod = true, f32 infinity = 10000.0f) = 0;
	virtual IBoneSceneNode* getJointNode(const c8* jointName) = 0;
	virtual IBoneSceneNode* getJointNode(u32 jointID) = 0;
	virtual u32 getJointCount() const = 0;
	virtual IBoneSceneNode* getMS3DJointNode(const c8* jointName) = 0;
	virtual IBoneSceneNode* getXJointNode(const c8* jointName) = 0;
	virtual bool setMD2Animation(EMD2_ANIMATION_TYPE anim) = 0;
	virtual bool setMD2Animation(const c8* animationName) = 0;
	virtual f32 getFrameNr() const = 0;
	virtual s32 getStartFrame() const = 0;
	virtual s32 getEndFrame() const = 0;
	virtual void setLoopMode(bool playAnimationLooped) = 0;
	// Grabs the new callback and drops the old one; null removes it.
	virtual void setAnimationEndCallback(IAnimationEndCallBack* callback = nullptr) = 0;
	virtual void setReadOnlyMaterials(bool readonly) = 0;
	virtual bool isReadOnlyMaterials() const = 0;
	// A null mesh is ignored.
	virtual void setMesh(IAnimatedMesh* mesh) = 0;
	virtual IAnimatedMesh* getMesh() = 0;
	virtual const SMD3QuaternionTag* getMD3TagTransformation(const core::stringc& tagname) = 0;
	virtual void setJointMode(E_JOINT_UPDATE_ON_RENDER mode) = 0;
	// Seconds over which a frame change blends the joints; 0 keeps the last value.
	virtual void setTransitionTime(f32 time) = 0;
	virtual void animateJoints(bool calculateAbsolutePositions = true) = 0;
	virtual void setRenderFromIdentity(bool on) = 0;
};
} // namespace zov::scene

#pragma once

// Animated mesh of skeletal formats: mesh buffers, a tree of joints with
// position, scale and rotation keys, and weights binding vertices to joints.
// Loaders build it and call finalize once.
#include "core/CMatrix4.h"
#include "core/quaternion.h"
#include "core/zovArray.h"
#include "core/zovString.h"
#include "scene/IAnimatedMesh.h"
#include "scene/SSkinMeshBuffer.h"

namespace zov::scene
{
class IAnimatedMeshSceneNode;
class IBoneSceneNode;
class ISceneManager;

enum E_INTERPOLATION_MODE
{
	EIM_CONSTANT = 0,
	EIM_LINEAR,
	EIM_COUNT
};

class ISkinnedMesh : public IAnimatedMesh
{
public:
	struct SPositionKeyframe
	{
		f32 Frame = 0.f;
		core::vector3df Position;
	};
	struct SScaleKeyframe
	{
		f32 Frame = 0.f;
		core::vector3df Scale;
	};
	struct SRotationKeyframe
	{
		f32 Frame = 0.f;
		core::quaternion Rotation;
	};
	struct SVertexWeight
	{
		u16 BufferIndex = 0;
		u32 VertexIndex = 0;
		f32 Strength = 0.f;
		// Set by the skinning preparation.
		u8* MovedFlag = nullptr;
		core::vector3df StaticPosition;
		core::vector3df StaticNormal;
	};

	struct SJoint
	{
		core::stringc JointName;
		core::matrix4 LocalTransform;
		core::array<SJoint*> ChildJoints;
		core::array<u32> AttachedBuffers;
		core::array<SPositionKeyframe> PositionFrames;
		core::array<SScaleKeyframe> ScaleFrames;
		core::array<SRotationKeyframe> RotationFrames;
		core::array<SVertexWeight> VertexWeights;
		core::matrix4 GlobalTransform;
		core::matrix4 GlobalAnimatedTransform;
		core::matrix4 LocalAnimatedTransform;
		core::vector3df CurrentPosition = core::vector3df(0, 0, 0);
		core::vector3df CurrentScale = core::vector3df(0, 0, 0);
		core::quaternion CurrentRotation;
		core::matrix4 InverseBindTransform;
		SJoint* AnimationSource = nullptr;
		bool UsesGlobalSkinningSpace = false;
		s32 PositionKeyHint = -1;
		s32 ScaleKeyHint = -1;
		s32 RotationKeyHint = -1;
	};

	virtual u32 getJointCount() const = 0;
	virtual const c8* getJointName(u32 number) const = 0;
	virtual s32 getJointNumber(const c8* name) const = 0;
	// Drives this mesh's joints by the keys of the other mesh's joints of the
	// same names; true when every joint found one. Keeps a reference on it.
	virtual bool useAnimationFrom(const ISkinnedMesh* mesh) = 0;
	virtual void updateNormalsWhenAnimating(bool on) = 0;
	virtual void setInterpolationMode(E_INTERPOLATION_MODE mode) = 0;
	virtual void animateMesh(f32 frame, f32 blend) = 0;
	virtual void skinMesh() = 0;
	virtual void convertMeshToTangents() = 0;
	virtual bool setHardwareSkinning(bool on) = 0;
	virtual core::array<SSkinMeshBuffer*>& getMeshBuffers() = 0;
	virtual core::array<SJoint*>& getAllJoints() = 0;
	virtual const core::array<SJoint*>& getAllJoints() const = 0;
	virtual void finalize() = 0;
	virtual SSkinMeshBuffer* createBuffer() = 0;
	virtual SJoint* createJoint(SJoint* parent = nullptr) = 0;
	virtual SVertexWeight* createWeight(SJoint* joint) = 0;
	virtual SPositionKeyframe* createPositionKey(SJoint* joint) = 0;
	virtual SScaleKeyframe* createScaleKey(SJoint* joint) = 0;
	virtual SRotationKeyframe* createRotationKey(SJoint* joint) = 0;
	virtual bool isStatic() = 0;
};
} // namespace zov::scene

#pragma once

// The skinned mesh: builds joints, keys and weights, cleans keys and
// normalises weights in finalize, animates joints from their keys, skins the
// buffer vertices in software and ties joints to bone nodes. Joint trees
// that loop back on themselves are walked once per joint, never forever.
#include "scene/ISkinnedMesh.h"

namespace zov::scene
{
class CSkinnedMesh : public ISkinnedMesh
{
public:
	CSkinnedMesh();
	~CSkinnedMesh() override;

	u32 getMeshBufferCount() const override { return MeshBuffers.size(); }
	IMeshBuffer* getMeshBuffer(u32 nr) const override;
	IMeshBuffer* getMeshBuffer(const video::SMaterial& material) const override;
	const core::aabbox3df& getBoundingBox() const override { return MeshBox; }
	void setBoundingBox(const core::aabbox3df& box) override { MeshBox = box; }
	void setMaterialFlag(video::E_MATERIAL_FLAG flag, bool newvalue) override;
	u32 getFrameCount() const override;
	// Frame −1 answers the mesh as it stands; any other animates and skins it.
	IMesh* getMesh(s32 frame, s32 detailLevel = 255, s32 startFrameLoop = -1, s32 endFrameLoop = -1) override;
	E_ANIMATED_MESH_TYPE getMeshType() const override { return EAMT_SKINNED; }

	u32 getJointCount() const override { return Joints.size(); }
	const c8* getJointName(u32 number) const override;
	s32 getJointNumber(const c8* name) const override;
	bool useAnimationFrom(const ISkinnedMesh* mesh) override;
	void updateNormalsWhenAnimating(bool on) override { SkinNormals = on; }
	void setInterpolationMode(E_INTERPOLATION_MODE mode) override { KeyInterpolation = mode; }
	// Frames that are not numbers are ignored.
	void animateMesh(f32 frame, f32 blend) override;
	void skinMesh() override;
	void convertMeshToTangents() override;
	bool setHardwareSkinning(bool on) override;
	core::array<SSkinMeshBuffer*>& getMeshBuffers() override { return MeshBuffers; }
	core::array<SJoint*>& getAllJoints() override { return Joints; }
	const core::array<SJoint*>& getAllJoints() const override { return Joints; }
	void finalize() override;
	SSkinMeshBuffer* createBuffer() override;
	SJoint* createJoint(SJoint* parent = nullptr) override;
	SVertexWeight* createWeight(SJoint* joint) override;
	SPositionKeyframe* createPositionKey(SJoint* joint) override;
	SScaleKeyframe* createScaleKey(SJoint* joint) override;
	SRotationKeyframe* createRotationKey(SJoint* joint) override;
	bool isStatic() override { return !IsAnimated; }

	void recoverJointsFromMesh(core::array<IBoneSceneNode*>& jointChildSceneNodes);
	void transferJointsToMesh(const core::array<IBoneSceneNode*>& jointChildSceneNodes);
	void transferOnlyJointsHintsToMesh(const core::array<IBoneSceneNode*>& jointChildSceneNodes);
	void createJoints(core::array<IBoneSceneNode*>& jointChildSceneNodes,
	                  IAnimatedMeshSceneNode* animatedMeshSceneNode, ISceneManager* sceneManager);

	// Spherical blend used for keys and pose blending.
	static core::quaternion slerp(core::quaternion q1, const core::quaternion& q2, f32 t);

private:
	void checkForAnimation();
	void normalizeWeights();
	void getFrameData(f32 frame, SJoint* joint, core::vector3df& position, s32& positionHint,
	                  core::vector3df& scale, s32& scaleHint, core::quaternion& rotation, s32& rotationHint);
	void buildAllLocalAnimatedMatrices();
	void buildAllGlobalAnimatedMatrices();
	void calculateGlobalMatrices();
	void skinJoint(SJoint* joint);
	// Joints in tree order (roots first, then children), each once.
	template <class F>
	void walkTree(F visit);

	core::array<SSkinMeshBuffer*> MeshBuffers;
	core::array<SJoint*> Joints;
	core::array<SJoint*> TopJoints;
	core::array<core::array<u8>> VertexTouched;
	bool IsAnimated = false;
	bool WeightsPrepared = false;
	f32 AnimationLength = 0.f;
	f32 AnimatedFrame = 0.f;
	bool SkinNormals = false;
	bool SkinOnHardware = false;
	E_INTERPOLATION_MODE KeyInterpolation = EIM_LINEAR;
	core::aabbox3df MeshBox = core::aabbox3df(-1, -1, -1, 1, 1, 1);
	// The mesh whose joints drive ours, held while they do.
	const ISkinnedMesh* AnimationSourceMesh = nullptr;
};
} // namespace zov::scene

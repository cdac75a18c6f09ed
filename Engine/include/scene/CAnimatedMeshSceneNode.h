#pragma once

// The scene node of an animated mesh: advances a frame number from the engine
// time over a frame range, loops or stops at its end (telling an optional
// callback), and draws the current frame's buffers with copied materials in
// the solid and transparent passes like the static mesh node.
//
// Skinned meshes get joint nodes, MD2 meshes named animations and MD3 meshes
// tags; a stencil shadow volume child can cast the mesh's shadow.
#include "core/zovArray.h"
#include "scene/IAnimatedMeshMD3.h"
#include "scene/IAnimatedMeshSceneNode.h"
#include "scene/IShadowVolumeSceneNode.h"

namespace zov::scene
{
class CAnimatedMeshSceneNode : public IAnimatedMeshSceneNode
{
public:
	// The mesh (may be null) is grabbed; frames start at the engine time now.
	CAnimatedMeshSceneNode(IAnimatedMesh* mesh, s32 id = -1,
	                       const core::vector3df& position = core::vector3df(0, 0, 0),
	                       const core::quaternion& rotation = core::quaternion(),
	                       const core::vector3df& scale = core::vector3df(1.f, 1.f, 1.f));
	~CAnimatedMeshSceneNode() override;

	void serializeAttributes(io::IAttributes* out,
	                         io::SAttributeReadWriteOptions* options = nullptr) const override;
	void deserializeAttributes(io::IAttributes* in,
	                           io::SAttributeReadWriteOptions* options = nullptr) override;

	void OnRegisterSceneNode() override;
	// Takes the frame number of the time, then animates as every node.
	void OnAnimate(u32 timeMs) override;
	void render(void* renderData) override;
	const core::aabbox3df& getBoundingBox() const override;
	bool removeChild(ISceneNode* child) override;
	video::SMaterial* getMaterial(u32 i) override;
	u32 getMaterialCount() const override { return Materials.size(); }
	ESCENE_NODE_TYPE getType() const override { return ESNT_ANIMATED_MESH; }
	ISceneNode* clone() override;

	void setCurrentFrame(f32 frame) override;
	bool setFrameLoop(s32 begin, s32 end) override;
	void setAnimationSpeed(f32 framesPerSecond) override { FramesPerSecond = framesPerSecond * 0.001f; }
	ISceneNode* addShadowVolumeSceneNode(const IMesh* shadowMesh = nullptr, s32 id = -1,
	                                     bool zfailmethod = true, f32 infinity = 10000.0f) override;
	IBoneSceneNode* getJointNode(const c8* jointName) override;
	IBoneSceneNode* getJointNode(u32 jointID) override;
	u32 getJointCount() const override;
	IBoneSceneNode* getMS3DJointNode(const c8* jointName) override { return getJointNode(jointName); }
	IBoneSceneNode* getXJointNode(const c8* jointName) override { return getJointNode(jointName); }
	bool setMD2Animation(EMD2_ANIMATION_TYPE anim) override;
	bool setMD2Animation(const c8* animationName) override;
	f32 getFrameNr() const override { return CurrentFrameNr; }
	s32 getStartFrame() const override { return StartFrame; }
	s32 getEndFrame() const override { return EndFrame; }
	void setLoopMode(bool playAnimationLooped) override { Looping = playAnimationLooped; }
	void setAnimationEndCallback(IAnimationEndCallBack* callback = nullptr) override;
	void setReadOnlyMaterials(bool readonly) override { ReadOnlyMaterials = readonly; }
	bool isReadOnlyMaterials() const override { return ReadOnlyMaterials; }
	void setMesh(IAnimatedMesh* mesh) override;
	IAnimatedMesh* getMesh() override { return Mesh; }
	const SMD3QuaternionTag* getMD3TagTransformation(const core::stringc& tagname) override;
	void setJointMode(E_JOINT_UPDATE_ON_RENDER mode) override;
	void setTransitionTime(f32 time) override;
	void animateJoints(bool calculateAbsolutePositions = true) override;
	void setRenderFromIdentity(bool on) override { RenderFromIdentity = on; }
	// For an MD3 mesh, also places the tags of the current frame.
	void updateAbsolutePosition(bool recursive = false) override;

	// Frames per millisecond as stored.
	f32 getAnimationSpeedPerMs() const { return FramesPerSecond; }
	bool getLoopMode() const { return Looping; }
	E_JOINT_UPDATE_ON_RENDER getJointMode() const { return JointMode; }
	u32 getTransitionTime() const { return TransitionTime; }

private:
	f32 buildFrameNr(u32 timeMs);
	// The mesh of the current frame within the frame range.
	IMesh* getMeshForCurrentFrame();
	void checkJoints();
	void beginTransition();

	core::array<video::SMaterial> Materials;
	core::aabbox3df Box = core::aabbox3df(-1, -1, -1, 1, 1, 1);
	IAnimatedMesh* Mesh = nullptr;
	u32 BeginFrameTime = 0;
	s32 StartFrame = 0;
	s32 EndFrame = 0;
	// Frames per millisecond.
	f32 FramesPerSecond = 0.025f;
	f32 CurrentFrameNr = 0.f;
	E_JOINT_UPDATE_ON_RENDER JointMode = EJUOR_NONE;
	bool JointsUsed = false;
	u32 TransitionTime = 0;
	f32 Transiting = 0.f;
	f32 TransitingBlend = 0.f;
	bool Looping = true;
	bool ReadOnlyMaterials = false;
	IAnimationEndCallBack* LoopCallBack = nullptr;
	s32 PassCount = 0;
	IShadowVolumeSceneNode* Shadow = nullptr;
	core::array<IBoneSceneNode*> JointChildSceneNodes;
	core::array<core::matrix4> PretransitingSave;
	bool RenderFromIdentity = false;
	core::stringc MD3Special;
	// Tags of an MD3 mesh in this node's space, allocated on first need.
	SMD3QuaterionTagList* MD3Tags = nullptr;
};
} // namespace zov::scene

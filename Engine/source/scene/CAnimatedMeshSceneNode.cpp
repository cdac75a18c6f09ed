/*
 * Plays an animated mesh at a place in the scene. OnAnimate turns the time into CurrentFrameNr
 * through buildFrameNr, and render, animateJoints and updateAbsolutePosition read that value to
 * pose the mesh, the joint nodes and the MD3 tags. Playback is measured from BeginFrameTime, which
 * setCurrentFrame sets back so that time and frame agree. The mesh can be shared between nodes and
 * is posed again when drawn, whereas materials and MD3 tags are the node's own copies. Joint nodes
 * exist only once checkJoints has run for a skinned mesh.
 */
#include "scene/CAnimatedMeshSceneNode.h"

#include "scene/CShadowVolumeSceneNode.h"
#include "scene/CSkinnedMesh.h"
#include "scene/IBoneSceneNode.h"

#include "ReplaceHeld.h"
#include "io/IAttributes.h"
#include "os/Printer.h"
#include "os/Timer.h"
#include "scene/EDebugSceneTypes.h"
#include "scene/IAnimatedMesh.h"
#include "scene/IAnimatedMeshMD2.h"
#include "scene/IAnimationEndCallBack.h"
#include "scene/IMesh.h"
#include "scene/IMeshCache.h"
#include "scene/ISceneManager.h"
#include "scene/MeshDebugDrawing.h"
#include "video/EDriverFeatures.h"
#include "video/IMaterialRenderer.h"
#include "video/IVideoDriver.h"

#include <cmath>

namespace zov::scene
{
namespace
{
// Milliseconds (computed in single precision, as frame counts divide
// exactly there) as a whole number; very slow speeds give spans past 32 bits,
// which are held at the limit instead of overflowing.
s32 toMilliseconds(f32 ms)
{
	// 2147483520 is the largest single-precision value below 2^31, so anything under it casts to
	// s32 without overflow.
	if (ms >= 2147483520.f)
		return 2147483520;
	if (ms <= -2147483520.f)
		return -2147483520;
	return static_cast<s32>(ms);
}
} // namespace

CAnimatedMeshSceneNode::CAnimatedMeshSceneNode(IAnimatedMesh* mesh, s32 id, const core::vector3df& position,
                                               const core::quaternion& rotation, const core::vector3df& scale)
    : IAnimatedMeshSceneNode(id, position, rotation, scale), BeginFrameTime(os::Timer::getTime())
{
	setMesh(mesh);
}

CAnimatedMeshSceneNode::~CAnimatedMeshSceneNode()
{
	if (Mesh)
		Mesh->drop();
	if (Shadow)
		Shadow->drop();
	if (LoopCallBack)
		LoopCallBack->drop();
	delete MD3Tags;
}

// A null mesh is ignored and the current one stays. A new mesh discards material changes made on
// this node and resets the loop to the full frame range.
void CAnimatedMeshSceneNode::setMesh(IAnimatedMesh* mesh)
{
	if (!mesh)
		return;
	replaceHeld(Mesh, mesh);

	Box = Mesh->getBoundingBox();

	Materials.clear();
	if (IMesh* frame0 = Mesh->getMesh(0, 0))
		for (u32 i = 0; i < frame0->getMeshBufferCount(); ++i)
		{
			IMeshBuffer* buffer = frame0->getMeshBuffer(i);
			// A missing buffer still gets an entry, so that material i keeps belonging to buffer
			// i.
			Materials.push_back(buffer ? buffer->getMaterial() : video::SMaterial());
		}

	setFrameLoop(0, static_cast<s32>(Mesh->getFrameCount()));
}

// --- Frames ---

bool CAnimatedMeshSceneNode::setFrameLoop(s32 begin, s32 end)
{
	const s32 frameCount = Mesh ? static_cast<s32>(Mesh->getFrameCount()) : 0;
	// A mesh without frames still has the range 0..0.
	const s32 maxFrame = frameCount > 0 ? frameCount - 1 : 0;
	if (end < begin)
	{
		// Reversed bounds are swapped, then held inside the mesh. With 40 frames, a call with (50,
		// 10) gives StartFrame 10 and EndFrame 39.
		StartFrame = core::clamp(end, 0, maxFrame);
		EndFrame = core::clamp(begin, StartFrame, maxFrame);
	}
	else
	{
		StartFrame = core::clamp(begin, 0, maxFrame);
		EndFrame = core::clamp(end, StartFrame, maxFrame);
	}
	setCurrentFrame(static_cast<f32>(StartFrame));
	return true;
}

// Sets BeginFrameTime back by the time playback would have needed to get here, so buildFrameNr
// continues from this frame. With StartFrame 0, frame 10 and 0.025 frames per millisecond, the
// start lies 400 ms ago, and 400 * 0.025 is 10 again. The unsigned subtraction may wrap;
// buildFrameNr's own subtraction undoes that.
void CAnimatedMeshSceneNode::setCurrentFrame(f32 frame)
{
	CurrentFrameNr = core::clamp(frame, static_cast<f32>(StartFrame), static_cast<f32>(EndFrame));
	const u32 now = os::Timer::getTime();
	// Without speed the frame never moves: the animation starts now.
	BeginFrameTime = FramesPerSecond != 0.f
	                     ? now - static_cast<u32>(toMilliseconds(
	                                 (CurrentFrameNr - static_cast<f32>(StartFrame)) / FramesPerSecond))
	                     : now;
	beginTransition();
}

f32 CAnimatedMeshSceneNode::buildFrameNr(u32 timeMs)
{
	// Transiting is the blend gained per millisecond, with 0 meaning no transition. For a
	// TransitionTime of 500 it is 0.002, so 250 ms after BeginFrameTime the blend is 0.5. This
	// runs before the early return below so that a transition also advances in a range of one
	// frame.
	if (Transiting != 0.f)
	{
		TransitingBlend = static_cast<f32>(timeMs - BeginFrameTime) * Transiting;
		if (TransitingBlend > 1.f)
		{
			Transiting = 0.f;
			TransitingBlend = 0.f;
		}
	}

	if (StartFrame == EndFrame || FramesPerSecond == 0.f)
		return static_cast<f32>(StartFrame);

	// Read as signed because BeginFrameTime can lie ahead of timeMs; 50 ms ahead gives -50 rather
	// than a huge positive time.
	const s32 elapsed = static_cast<s32>(timeMs - BeginFrameTime);

	if (Looping)
	{
		// Duration of one pass in milliseconds. Frames 0 to 10 at 0.025 per millisecond take 400:
		// an elapsed time of 450 wraps to 50 and frame 1.25, and -50 wraps to 350 and frame 8.75.
		// Negative speed counts down from EndFrame by the same sum.
		const s32 length =
		    std::abs(toMilliseconds(static_cast<f32>(EndFrame - StartFrame) / FramesPerSecond));
		// A range shorter than a millisecond has no frame to move to.
		if (length == 0)
			return static_cast<f32>(StartFrame);
		// Times before the start wrap forwards like later ones.
		const s64 inLoop = ((static_cast<s64>(elapsed) % length) + length) % length;
		const f32 from = static_cast<f32>(FramesPerSecond > 0.f ? StartFrame : EndFrame);
		return from + FramesPerSecond * static_cast<f32>(inLoop);
	}

	f32 frame;
	if (FramesPerSecond > 0.f)
	{
		frame = static_cast<f32>(StartFrame) + FramesPerSecond * static_cast<f32>(elapsed);
		if (frame > static_cast<f32>(EndFrame))
		{
			// The callback runs on every call made after the end has been passed, not just the
			// first. It also runs before OnAnimate stores the returned frame, so a frame number
			// set inside the callback is replaced by this one, while a changed BeginFrameTime
			// stays in force.
			frame = static_cast<f32>(EndFrame);
			if (LoopCallBack)
				LoopCallBack->OnAnimationEnd(this);
		}
	}
	else
	{
		frame = static_cast<f32>(EndFrame) + FramesPerSecond * static_cast<f32>(elapsed);
		if (frame < static_cast<f32>(StartFrame))
		{
			frame = static_cast<f32>(StartFrame);
			if (LoopCallBack)
				LoopCallBack->OnAnimationEnd(this);
		}
	}
	return frame;
}

IMesh* CAnimatedMeshSceneNode::getMeshForCurrentFrame()
{
	if (!Mesh || Mesh->getFrameCount() == 0)
		return nullptr;
	// The fraction of the frame number is cut off here. The loop bounds go along because a mesh
	// such as MD3 needs them to choose the neighbour to blend with at the loop's ends.
	return Mesh->getMesh(static_cast<s32>(CurrentFrameNr), 255, StartFrame, EndFrame);
}

void CAnimatedMeshSceneNode::OnAnimate(u32 timeMs)
{
	CurrentFrameNr = buildFrameNr(timeMs);
	if (Mesh && Mesh->getMeshType() != EAMT_SKINNED)
		if (IMesh* frame = getMeshForCurrentFrame())
			Box = frame->getBoundingBox();
	IAnimatedMeshSceneNode::OnAnimate(timeMs);
}

void CAnimatedMeshSceneNode::setAnimationEndCallback(IAnimationEndCallBack* callback)
{
	replaceHeld(LoopCallBack, callback);
}

// --- Joints, MD2, MD3, shadow: only meaningful for the mesh kinds that have them ---

void CAnimatedMeshSceneNode::checkJoints()
{
	// JointsUsed makes this a one-time step: later calls neither create the joint nodes again nor
	// reset JointMode.
	if (!Mesh || Mesh->getMeshType() != EAMT_SKINNED || JointsUsed)
		return;
	CSkinnedMesh* skinned = static_cast<CSkinnedMesh*>(Mesh);
	skinned->createJoints(JointChildSceneNodes, this, SceneManager);
	skinned->recoverJointsFromMesh(JointChildSceneNodes);
	JointsUsed = true;
	JointMode = EJUOR_READ;
}

// Stores the pose the joints have now, which animateJoints then blends away from. Without joint
// nodes or a transition time no blend is started, and the frame change takes effect at once.
void CAnimatedMeshSceneNode::beginTransition()
{
	if (!JointsUsed)
		return;
	if (TransitionTime != 0)
	{
		while (PretransitingSave.size() < JointChildSceneNodes.size())
			PretransitingSave.push_back(core::matrix4());
		for (u32 i = 0; i < JointChildSceneNodes.size(); ++i)
			if (JointChildSceneNodes[i])
				PretransitingSave[i] = JointChildSceneNodes[i]->getRelativeTransformation();
		Transiting = 1.f / static_cast<f32>(TransitionTime);
	}
	TransitingBlend = 0.f;
}

void CAnimatedMeshSceneNode::setJointMode(E_JOINT_UPDATE_ON_RENDER mode)
{
	// Must come before the assignment, since the first checkJoints call sets JointMode to
	// EJUOR_READ and would overwrite the requested mode.
	checkJoints();
	JointMode = mode;
}

// Takes seconds and stores whole milliseconds, 0.25 becoming 250; zero leaves the stored time
// alone. EJUOR_CONTROL is needed because the blended pose exists only in the joint nodes: in the
// other modes render animates the mesh afresh and the blend would not be seen.
void CAnimatedMeshSceneNode::setTransitionTime(f32 time)
{
	if (time == 0.f)
		return;
	checkJoints();
	setJointMode(EJUOR_CONTROL);
	TransitionTime = static_cast<u32>(std::floor(time * 1000.0f));
}

// Poses the mesh for CurrentFrameNr, copies that pose to the joint nodes and, during a transition,
// mixes it with the saved one. render does not call this; in EJUOR_CONTROL it only passes the
// nodes' pose on to the mesh.
void CAnimatedMeshSceneNode::animateJoints(bool calculateAbsolutePositions)
{
	checkJoints();
	if (!Mesh || Mesh->getMeshType() != EAMT_SKINNED || !JointsUsed)
		return;
	CSkinnedMesh* skinned = static_cast<CSkinnedMesh*>(Mesh);
	skinned->transferOnlyJointsHintsToMesh(JointChildSceneNodes);
	skinned->animateMesh(CurrentFrameNr, 1.0f);
	skinned->recoverJointsFromMesh(JointChildSceneNodes);

	if (Transiting != 0.f)
		for (u32 i = 0; i < JointChildSceneNodes.size() && i < PretransitingSave.size(); ++i)
		{
			IBoneSceneNode* node = JointChildSceneNodes[i];
			if (!node)
				continue;
			// A blend of 0 gives the saved pose and 1 the newly animated one. The node must
			// already hold the new pose, so this has to follow recoverJointsFromMesh.
			const core::vector3df from = PretransitingSave[i].getTranslation();
			node->setPosition(from + (node->getPosition() - from) * TransitingBlend);
			const core::quaternion saved(PretransitingSave[i]);
			node->setRotation(CSkinnedMesh::slerp(saved, node->getRotation(), TransitingBlend));
		}

	// Starting only from joints directly below this node covers deeper ones through their parents,
	// without updating any subtree twice.
	if (calculateAbsolutePositions)
		for (u32 i = 0; i < JointChildSceneNodes.size(); ++i)
			if (JointChildSceneNodes[i] && JointChildSceneNodes[i]->getParent() == this)
				JointChildSceneNodes[i]->updateAbsolutePositionOfAllChildren();
}

u32 CAnimatedMeshSceneNode::getJointCount() const
{
	if (!Mesh || Mesh->getMeshType() != EAMT_SKINNED)
		return 0;
	return static_cast<const CSkinnedMesh*>(Mesh)->getJointCount();
}

// Looks only at nodes already created, so it can return null while getJointCount is above 0; the
// overload taking a name creates them first. The entry of a removed joint is null too.
IBoneSceneNode* CAnimatedMeshSceneNode::getJointNode(u32 jointID)
{
	if (jointID >= JointChildSceneNodes.size())
	{
		os::Printer::log("Joint not loaded into node", ELL_WARNING);
		return nullptr;
	}
	return JointChildSceneNodes[jointID];
}

IBoneSceneNode* CAnimatedMeshSceneNode::getJointNode(const c8* jointName)
{
	if (!Mesh || Mesh->getMeshType() != EAMT_SKINNED)
	{
		os::Printer::log("No mesh, or mesh not of skinned mesh type", ELL_WARNING);
		return nullptr;
	}
	checkJoints();
	const s32 number = static_cast<CSkinnedMesh*>(Mesh)->getJointNumber(jointName);
	if (number < 0 || static_cast<u32>(number) >= JointChildSceneNodes.size())
	{
		os::Printer::log("Joint with specified name not found in skinned mesh", jointName ? jointName : "",
		                 ELL_WARNING);
		return nullptr;
	}
	return JointChildSceneNodes[number];
}

bool CAnimatedMeshSceneNode::setMD2Animation(EMD2_ANIMATION_TYPE anim)
{
	// The cast to u32 turns a negative value into a large one, so a single comparison refuses both
	// ends.
	if (!Mesh || Mesh->getMeshType() != EAMT_MD2 || static_cast<u32>(anim) >= EMAT_COUNT)
		return false;
	s32 begin = 0;
	s32 end = 0;
	s32 speed = 0;
	static_cast<IAnimatedMeshMD2*>(Mesh)->getFrameLoop(anim, begin, end, speed);
	setAnimationSpeed(static_cast<f32>(speed));
	setFrameLoop(begin, end);
	return true;
}

bool CAnimatedMeshSceneNode::setMD2Animation(const c8* animationName)
{
	if (!Mesh || Mesh->getMeshType() != EAMT_MD2)
		return false;
	s32 begin = 0;
	s32 end = 0;
	s32 speed = 0;
	if (!static_cast<IAnimatedMeshMD2*>(Mesh)->getFrameLoop(animationName, begin, end, speed))
		return false;
	setAnimationSpeed(static_cast<f32>(speed));
	setFrameLoop(begin, end);
	return true;
}

// Does not return null: an unknown name is added as a tag with this node's absolute
// transformation. The pointer leads into MD3Tags, which can move or be rewritten when tags are
// added or updated, so copy the tag as updateAbsolutePosition does.
const SMD3QuaternionTag* CAnimatedMeshSceneNode::getMD3TagTransformation(const core::stringc& tagname)
{
	if (!MD3Tags)
		MD3Tags = new SMD3QuaterionTagList();
	if (SMD3QuaternionTag* tag = MD3Tags->get(tagname))
		return tag;
	SMD3QuaternionTag tag(tagname);
	tag.position = getAbsolutePosition();
	tag.rotation = core::quaternion(AbsoluteTransformation);
	MD3Tags->push_back(tag);
	return &(*MD3Tags)[MD3Tags->size() - 1];
}

void CAnimatedMeshSceneNode::updateAbsolutePosition(bool recursive)
{
	IAnimatedMeshSceneNode::updateAbsolutePosition(recursive);
	if (!Mesh || Mesh->getMeshType() != EAMT_MD3)
		return;
	// Stands in as the parent transformation when the parent is not an animated mesh node.
	// Otherwise the parent's tag of this name replaces it, which is how one model is attached to
	// another.
	SMD3QuaternionTag parent(MD3Special);
	if (Parent && Parent->getType() == ESNT_ANIMATED_MESH)
		if (const SMD3QuaternionTag* p =
		        static_cast<IAnimatedMeshSceneNode*>(Parent)->getMD3TagTransformation(MD3Special))
			parent = *p;
	const SMD3QuaterionTagList* tags = static_cast<IAnimatedMeshMD3*>(Mesh)->getTagList(
	    static_cast<s32>(CurrentFrameNr), 255, StartFrame, EndFrame);
	if (!tags)
		return;
	if (!MD3Tags)
		MD3Tags = new SMD3QuaterionTagList();
	// The node keeps its own tags because the mesh's list is rewritten whenever a node sharing
	// that mesh asks for another frame.
	MD3Tags->set_used(tags->size());
	for (u32 i = 0; i < tags->size(); ++i)
	{
		SMD3QuaternionTag& out = (*MD3Tags)[i];
		out.Name = (*tags)[i].Name;
		// Positions are summed: a parent at (0, 10, 0), a tag at (0, 2, 0) and a translation of
		// (1, 0, 0) give (1, 12, 0).
		out.position = parent.position + (*tags)[i].position + RelativeTranslation;
		out.rotation = parent.rotation * (*tags)[i].rotation * RelativeRotation;
	}
}

// Returns null without a driver, without a stencil buffer or when a shadow exists already. The
// node keeps the creation reference for itself, so the caller must not drop the result.
ISceneNode* CAnimatedMeshSceneNode::addShadowVolumeSceneNode(const IMesh* shadowMesh, s32 id,
                                                             bool zfailmethod, f32 infinity)
{
	video::IVideoDriver* driver = SceneManager ? SceneManager->getVideoDriver() : nullptr;
	if (!driver || !driver->queryFeature(video::EVDF_STENCIL_BUFFER))
		return nullptr;
	if (Shadow)
	{
		os::Printer::log("This node already has a shadow.", ELL_WARNING);
		return nullptr;
	}
	if (!shadowMesh)
		shadowMesh = Mesh;
	// The child list holds one reference, this node the creation reference.
	Shadow =
	    new (EMH_DEFAULT) CShadowVolumeSceneNode(shadowMesh, this, SceneManager, id, zfailmethod, infinity);
	return Shadow;
}

bool CAnimatedMeshSceneNode::removeChild(ISceneNode* child)
{
	// Gives up this node's own reference first; the child list's reference keeps the shadow alive
	// for the base call that follows.
	if (child && child == Shadow)
	{
		Shadow->drop();
		Shadow = nullptr;
	}
	if (!ISceneNode::removeChild(child))
		return false;
	// Entries are cleared, not erased, because the position in the list is the joint's number. The
	// child may be gone by now, so only its address is compared.
	if (JointsUsed)
		for (u32 i = 0; i < JointChildSceneNodes.size(); ++i)
			if (JointChildSceneNodes[i] == child)
				JointChildSceneNodes[i] = nullptr;
	return true;
}

// --- Drawing ---

void CAnimatedMeshSceneNode::OnRegisterSceneNode()
{
	if (!IsVisible)
		return;

	// Restarts the count of render calls. A node with both solid and transparent materials is
	// drawn in more than one pass, and work meant to happen once checks for PassCount 1.
	PassCount = 0;
	registerForMaterialPasses(Materials);

	ISceneNode::OnRegisterSceneNode();
}

void CAnimatedMeshSceneNode::render(void*)
{
	video::IVideoDriver* driver = SceneManager ? SceneManager->getVideoDriver() : nullptr;
	if (!driver || !Mesh)
		return;

	++PassCount;
	const bool transparentPass = SceneManager->getSceneNodeRenderPass() == ERP_TRANSPARENT;

	IMesh* frame = nullptr;
	const bool skinnedMesh = Mesh->getMeshType() == EAMT_SKINNED;
	if (skinnedMesh)
	{
		// The pose lives in the mesh, and another node sharing it may have changed it since, so it
		// is set again right before drawing. EJUOR_CONTROL moves the pose from nodes to mesh;
		// EJUOR_READ copies it from mesh to nodes afterwards.
		CSkinnedMesh* skinned = static_cast<CSkinnedMesh*>(Mesh);
		if (JointMode == EJUOR_CONTROL)
			skinned->transferJointsToMesh(JointChildSceneNodes);
		else
			skinned->animateMesh(CurrentFrameNr, 1.0f);
		skinned->skinMesh();
		if (JointMode == EJUOR_READ)
		{
			skinned->recoverJointsFromMesh(JointChildSceneNodes);
			for (u32 i = 0; i < JointChildSceneNodes.size(); ++i)
				if (JointChildSceneNodes[i] && JointChildSceneNodes[i]->getParent() == this)
					JointChildSceneNodes[i]->updateAbsolutePositionOfAllChildren();
		}
		frame = skinned;
	}
	else
		frame = getMeshForCurrentFrame();
	if (!frame)
		return;

	driver->setTransform(video::ETS_WORLD, AbsoluteTransformation);
	if (Shadow && PassCount == 1)
		Shadow->updateShadowVolumes();
	// Skinned buffers sit under their own transformation.
	auto bufferTransform = [&](IMeshBuffer* buffer)
	{
		if (RenderFromIdentity)
			driver->setTransform(video::ETS_WORLD, core::matrix4());
		else if (skinnedMesh)
			driver->setTransform(video::ETS_WORLD,
			                     AbsoluteTransformation *
			                         static_cast<SSkinMeshBuffer*>(buffer)->BufferTransform);
	};

	const u32 count = frame->getMeshBufferCount();
	// Frames with more buffers than frame 0 draw the extra ones with their own materials.
	auto materialOf = [&](u32 i, IMeshBuffer* buffer) -> const video::SMaterial&
	{ return i < Materials.size() ? Materials[i] : buffer->getMaterial(); };

	// In the first pass this replaces the normal drawing instead of adding to it.
	if (DebugDataVisible && PassCount == 1 && (DebugDataVisible & EDS_HALF_TRANSPARENCY))
		drawHalfTransparent(driver, frame, Materials);
	else
	{
		for (u32 i = 0; i < count; ++i)
		{
			IMeshBuffer* buffer = frame->getMeshBuffer(i);
			if (!buffer)
				continue;
			const video::SMaterial& material = materialOf(i, buffer);
			// Each buffer is drawn in one kind of pass only: transparent materials in
			// ERP_TRANSPARENT, the rest in the others.
			if (isTransparent(material) != transparentPass)
				continue;
			bufferTransform(buffer);
			driver->setMaterial(material);
			driver->drawMeshBuffer(buffer);
		}
	}

	// bufferTransform leaves the last buffer's matrix set, so the node's own is restored before
	// the debug boxes are drawn.
	driver->setTransform(video::ETS_WORLD, AbsoluteTransformation);

	if (!DebugDataVisible || PassCount != 1)
		return;

	video::SMaterial debugMaterial;
	debugMaterial.setFlag(video::EMF_LIGHTING, false);
	driver->setMaterial(debugMaterial);

	drawDebugBoxes(driver, Box, frame, DebugDataVisible);
	if (DebugDataVisible & EDS_MESH_WIRE_OVERLAY)
	{
		debugMaterial.setFlag(video::EMF_WIREFRAME, true);
		driver->setMaterial(debugMaterial);
		for (u32 i = 0; i < count; ++i)
			if (IMeshBuffer* buffer = frame->getMeshBuffer(i))
			{
				bufferTransform(buffer);
				driver->drawMeshBuffer(buffer);
			}
	}
}

const core::aabbox3df& CAnimatedMeshSceneNode::getBoundingBox() const
{
	return Mesh ? Mesh->getBoundingBox() : Box;
}

// Changes made through the returned pointer affect this node alone, as Materials holds copies
// taken in setMesh.
video::SMaterial* CAnimatedMeshSceneNode::getMaterial(u32 i)
{
	if (i >= Materials.size())
		return ISceneNode::getMaterial(i);
	return &Materials[i];
}

// --- Attributes and copies ---

void CAnimatedMeshSceneNode::serializeAttributes(io::IAttributes* out,
                                                 io::SAttributeReadWriteOptions* options) const
{
	IAnimatedMeshSceneNode::serializeAttributes(out, options);
	if (!out)
		return;
	const c8* name = (SceneManager && Mesh) ? SceneManager->getMeshCache()->getMeshFilename(Mesh) : nullptr;
	out->addString("Mesh", name ? name : "");
	out->addBool("Looping", Looping);
	out->addBool("ReadOnlyMaterials", ReadOnlyMaterials);
	out->addFloat("FramesPerSecond", FramesPerSecond);
}

void CAnimatedMeshSceneNode::deserializeAttributes(io::IAttributes* in,
                                                   io::SAttributeReadWriteOptions* options)
{
	IAnimatedMeshSceneNode::deserializeAttributes(in, options);
	if (!in)
		return;

	const core::stringc newName = in->getAttributeAsString("Mesh");
	Looping = in->getAttributeAsBool("Looping");
	ReadOnlyMaterials = in->getAttributeAsBool("ReadOnlyMaterials");
	// Written as the stored per-millisecond value and read back as such.
	FramesPerSecond = in->getAttributeAsFloat("FramesPerSecond");

	// The mesh is replaced only when the name differs, because setMesh would reset the materials
	// and the frame range. A name that yields no mesh leaves the current one in place.
	if (newName.size() && SceneManager)
	{
		const c8* oldName = Mesh ? SceneManager->getMeshCache()->getMeshFilename(Mesh) : nullptr;
		if (!oldName || newName != oldName)
			if (IAnimatedMesh* mesh = SceneManager->getMesh(newName.c_str()))
				setMesh(mesh);
	}
}

ISceneNode* CAnimatedMeshSceneNode::clone()
{
	CAnimatedMeshSceneNode* copy = new (EMH_DEFAULT)
	    CAnimatedMeshSceneNode(Mesh, ID, RelativeTranslation, RelativeRotation, RelativeScale);
	copy->cloneMembers(this);
	// These copies must follow the constructor, whose setMesh call has filled in the mesh's
	// default materials and full frame range. Taking over BeginFrameTime together with the frame
	// values keeps the copy in step with the source.
	copy->Materials = Materials;
	copy->Box = Box;
	copy->BeginFrameTime = BeginFrameTime;
	copy->StartFrame = StartFrame;
	copy->EndFrame = EndFrame;
	copy->FramesPerSecond = FramesPerSecond;
	copy->CurrentFrameNr = CurrentFrameNr;
	copy->JointMode = JointMode;
	copy->JointsUsed = JointsUsed;
	copy->TransitionTime = TransitionTime;
	copy->Transiting = Transiting;
	copy->TransitingBlend = TransitingBlend;
	copy->Looping = Looping;
	copy->ReadOnlyMaterials = ReadOnlyMaterials;
	// Shared with the source: each node holds its own reference.
	copy->setAnimationEndCallback(LoopCallBack);
	if (Shadow)
		Shadow->grab();
	copy->Shadow = Shadow;
	copy->PassCount = PassCount;
	copy->JointChildSceneNodes = JointChildSceneNodes;
	copy->PretransitingSave = PretransitingSave;
	copy->RenderFromIdentity = RenderFromIdentity;
	copy->MD3Special = MD3Special;
	// Each node deletes its own MD3Tags in the destructor, so the list is duplicated; sharing the
	// pointer would delete it twice.
	if (MD3Tags)
	{
		copy->MD3Tags = new SMD3QuaterionTagList();
		copy->MD3Tags->Container = MD3Tags->Container;
	}
	return copy;
}
} // namespace zov::scene

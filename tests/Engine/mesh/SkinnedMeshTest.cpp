/*
 * Builds small skinned meshes in code and checks what finalize keeps of their keys and weights,
 * how joints are posed, and how vertices follow them. The order matters: joints, keys, weights and
 * buffers are added first, finalize then cleans and normalises them, and after that animateMesh
 * poses joints while getMesh also moves the vertices. A mesh remembers the last frame it animated
 * and skips a repeat, so several tests step to another frame in between. Joints and buffers belong
 * to their mesh and are not dropped here. Other tests cover shared animation, conversion of vertex
 * types and the bone nodes that a scene node makes from joints.
 */
#include "RecordingLogger.h"
#include "zov.h"

#include "scene/CAnimatedMeshSceneNode.h"
#include "scene/CBoneSceneNode.h"
#include "scene/CSceneManager.h"
#include "scene/CSkinnedMesh.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

using namespace zov;
using core::vector3df;
using SJoint = scene::ISkinnedMesh::SJoint;

namespace
{
// Keys are appended in the order given, so a caller can pass frames that are out of order, doubled
// or not a number.
void addPositionKeys(scene::CSkinnedMesh* mesh, SJoint* joint, std::vector<std::pair<f32, vector3df>> keys)
{
	for (const auto& [frame, value] : keys)
	{
		auto* k = mesh->createPositionKey(joint);
		k->Frame = frame;
		k->Position = value;
	}
}

// Copies the frames into a standard vector so that one comparison covers both their number and
// their order.
std::vector<f32> framesOf(const core::array<scene::ISkinnedMesh::SPositionKeyframe>& keys)
{
	std::vector<f32> out;
	for (u32 i = 0; i < keys.size(); ++i)
		out.push_back(keys[i].Frame);
	return out;
}

// A buffer of n standard vertices along x.
scene::SSkinMeshBuffer* addBuffer(scene::CSkinnedMesh* mesh, u32 n)
{
	// The mesh owns the buffer. Vertex i lies at (i, 0, 0) with its normal along y.
	scene::SSkinMeshBuffer* b = mesh->createBuffer();
	for (u32 i = 0; i < n; ++i)
		b->StandardVertices.push_back(
		    video::S3DVertex(static_cast<f32>(i), 0, 0, 0, 1, 0, video::SColor(255, 255, 255, 255), 0, 0));
	return b;
}
} // namespace

TEST(SkinnedMesh, FinalizeCleansKeys)
{
	const vector3df p(1, 0, 0), q(2, 0, 0), r(3, 0, 0);
	struct Case
	{
		std::vector<std::pair<f32, vector3df>> keys;
		std::vector<f32> frames;
		f32 length;
	};
	// Row one: a key at 0 is put in front because the first frame is 5, and the two keys at 10
	// become one. Row two: frames out of order stay, and the length comes from the last key, 10,
	// not from the largest, 12. Row three: positions that differ by a rounding error count as
	// equal, so the middle of three is removed. Row four: a first key without a valid frame still
	// leaves keys at 0 and 4.
	const Case cases[] = {
	    {{{5, p}, {10, q}, {10, r}, {12, r}}, {0, 5, 10, 12}, 12},
	    {{{5, p}, {12, q}, {10, r}}, {0, 5, 12, 10}, 10},
	    {{{0, vector3df(1, 2, 3)}, {1, vector3df(1, 2, 3.0000005f)}, {2, vector3df(1, 2, 3)}}, {0, 2}, 2},
	    {{{std::numeric_limits<f32>::quiet_NaN(), p}, {4, q}}, {0, 4}, 4},
	};
	for (const Case& c : cases)
	{
		scene::CSkinnedMesh* mesh = new scene::CSkinnedMesh();
		SJoint* joint = mesh->createJoint();
		addPositionKeys(mesh, joint, c.keys);
		mesh->finalize();
		EXPECT_EQ(framesOf(joint->PositionFrames), c.frames);
		EXPECT_EQ(mesh->getFrameCount(), static_cast<u32>(c.length));
		// Having keys is enough to make a mesh animated, even with no vertices or weights.
		EXPECT_FALSE(mesh->isStatic());
		mesh->drop();
	}

	// Rotations differing in one bit all stay.
	scene::CSkinnedMesh* mesh = new scene::CSkinnedMesh();
	SJoint* joint = mesh->createJoint();
	for (int i = 0; i < 3; ++i)
	{
		auto* k = mesh->createRotationKey(joint);
		k->Frame = static_cast<f32>(i);
		// The middle value is the next float above 1. Positions this close would lose their middle
		// key, as in the third case above; rotations must match exactly to be merged.
		k->Rotation.W = i == 1 ? std::nextafter(1.f, 2.f) : 1.f;
	}
	mesh->finalize();
	EXPECT_EQ(joint->RotationFrames.size(), 3u);
	// Without a joint there is nowhere to store a key or weight, so null comes back.
	EXPECT_EQ(mesh->createPositionKey(nullptr), nullptr);
	EXPECT_EQ(mesh->createWeight(nullptr), nullptr);
	mesh->drop();
}

TEST(SkinnedMesh, KeysInterpolateLinearlyOrConstantly)
{
	scene::CSkinnedMesh* mesh = new scene::CSkinnedMesh();
	SJoint* joint = mesh->createJoint();
	addPositionKeys(mesh, joint, {{0, {0, 0, 0}}, {10, {10, 0, 0}}, {20, {10, 10, 0}}});
	// Keeps its initial rotation, which the half-way check below counts as no turn.
	auto* r0 = mesh->createRotationKey(joint);
	r0->Frame = 0;
	auto* r1 = mesh->createRotationKey(joint);
	r1->Frame = 20;
	// A quaternion holds half the angle, hence PI / 4 for a turn of 90°.
	r1->Rotation.set(0, 0, std::sin(core::PI / 4), std::cos(core::PI / 4)); // 90° about z
	mesh->finalize();
	struct Case
	{
		scene::E_INTERPOLATION_MODE mode;
		f32 frame;
		vector3df position;
	};
	// Linear at 15 lies half-way between (10, 0, 0) and (10, 10, 0), giving (10, 5, 0). Constant
	// takes the next key, not the previous one: frame 5 already shows the position of frame 10.
	// Before the first key, both modes use that key.
	const Case cases[] = {{scene::EIM_LINEAR, 5, {5, 0, 0}},    {scene::EIM_LINEAR, 15, {10, 5, 0}},
	                      {scene::EIM_CONSTANT, 5, {10, 0, 0}}, {scene::EIM_CONSTANT, 10, {10, 0, 0}},
	                      {scene::EIM_LINEAR, -3, {0, 0, 0}},   {scene::EIM_CONSTANT, -3, {0, 0, 0}},
	                      {scene::EIM_LINEAR, 25, {0, 0, 0}}}; // past the last key: unchanged
	for (const Case& c : cases)
	{
		mesh->setInterpolationMode(c.mode);
		// Needed for frame 25, where nothing is written and the position of the previous case
		// would remain.
		joint->CurrentPosition.set(0, 0, 0);
		mesh->animateMesh(c.frame, 1.f);
		EXPECT_TRUE(joint->CurrentPosition.equals(c.position, 1e-4f)) << c.mode << " " << c.frame;
		// Two neighbouring rows use frame -3. Without a different frame in between, the second
		// could be skipped as a repeat.
		mesh->animateMesh(-100, 0.f); // records another frame without posing
	}
	mesh->setInterpolationMode(scene::EIM_LINEAR);
	// Frame 10 is the middle between the rotation keys at 0 and 20, so 45° of the 90° are
	// expected.
	mesh->animateMesh(10, 1.f);
	const f32 half = core::PI / 8; // 45° about z, halved
	EXPECT_TRUE(joint->CurrentRotation.equals(core::quaternion(0, 0, std::sin(half), std::cos(half)), 1e-5f));

	// Blend 0 records the frame: a second call with blend 1 does nothing.
	mesh->animateMesh(7, 0.f);
	const vector3df before = joint->CurrentPosition;
	mesh->animateMesh(7, 1.f);
	EXPECT_EQ(joint->CurrentPosition, before);
	// Half a blend moves half-way; frames that are not numbers change nothing.
	joint->CurrentPosition.set(0, 0, 0);
	// The full pose at frame 20 is (10, 10, 0), and half of the way from the origin is (5, 5, 0).
	mesh->animateMesh(20, 0.5f);
	EXPECT_TRUE(joint->CurrentPosition.equals(vector3df(5, 5, 0), 1e-4f));
	mesh->animateMesh(std::numeric_limits<f32>::quiet_NaN(), 1.f);
	EXPECT_TRUE(joint->CurrentPosition.equals(vector3df(5, 5, 0), 1e-4f));
	mesh->drop();
}

TEST(SkinnedMesh, WeightsAreCheckedAndNormalised)
{
	test::RecordingLogger log;
	scene::CSkinnedMesh* mesh = new scene::CSkinnedMesh();
	// Valid targets are vertices 0 and 1 of buffer 0 and vertex 0 of buffer 1.
	addBuffer(mesh, 2);
	addBuffer(mesh, 1);
	SJoint* a = mesh->createJoint();
	SJoint* b = mesh->createJoint();
	struct W
	{
		SJoint* joint;
		u16 buffer;
		u32 vertex;
		f32 strength;
	};
	// Strengths are scaled to a sum of 1 per vertex: vertex 0 gets 0.5 + 1.5 = 2, so a ends with
	// 0.25 and b with 0.75. The others cover, in order, a lone full weight, a zero, a negative
	// strength, a buffer id that is too large and a vertex id that is too large.
	for (const W& w : {W{a, 0, 0, 0.5f}, W{b, 0, 0, 1.5f}, W{a, 0, 1, 1.f}, W{b, 0, 1, 0.f}, W{b, 1, 0, -1.f},
	                   W{a, 3, 0, 1.f}, W{b, 1, 9, 1.f}})
	{
		auto* weight = mesh->createWeight(w.joint);
		weight->BufferIndex = w.buffer;
		weight->VertexIndex = w.vertex;
		weight->Strength = w.strength;
	}
	mesh->finalize();
	EXPECT_TRUE(log.contains("Skinned Mesh: Weight buffer id too large", ELL_WARNING));
	EXPECT_TRUE(log.contains("Skinned Mesh: Weight vertex id too large", ELL_WARNING));
	// Bad weights, zero and negative strengths are gone.
	ASSERT_EQ(a->VertexWeights.size(), 2u);
	ASSERT_EQ(b->VertexWeights.size(), 1u);
	EXPECT_FLOAT_EQ(a->VertexWeights[0].Strength, 0.25f);
	EXPECT_FLOAT_EQ(b->VertexWeights[0].Strength, 0.75f);
	EXPECT_FLOAT_EQ(a->VertexWeights[1].Strength, 1.f);
	EXPECT_FALSE(mesh->isStatic()); // weights without keys
	EXPECT_EQ(mesh->getFrameCount(), 0u);
	mesh->drop();
}

TEST(SkinnedMesh, BoxesRootsAndNames)
{
	scene::CSkinnedMesh* empty = new scene::CSkinnedMesh();
	// With no buffers the box collapses to the origin.
	empty->finalize();
	EXPECT_EQ(empty->getBoundingBox().MinEdge, vector3df(0, 0, 0));
	EXPECT_EQ(empty->getBoundingBox().MaxEdge, vector3df(0, 0, 0));
	empty->drop();

	scene::CSkinnedMesh* mesh = new scene::CSkinnedMesh();
	scene::SSkinMeshBuffer* buffer = mesh->createBuffer();
	buffer->StandardVertices.push_back(video::S3DVertex(0, 0, 0, 0, 1, 0, video::SColor(0xFFFFFFFF), 0, 0));
	buffer->StandardVertices.push_back(
	    video::S3DVertex(10, 20, 30, 0, 1, 0, video::SColor(0xFFFFFFFF), 0, 0));
	SJoint* root = mesh->createJoint();
	root->JointName = "Root";
	SJoint* child = mesh->createJoint(root);
	SJoint* lone = mesh->createJoint();
	mesh->createJoint(child)->JointName = "tip";
	root->AttachedBuffers.push_back(7); // no such buffer: ignored
	mesh->finalize();
	// The box grows by 5% of its size on both sides: sizes of 10, 20 and 30 add 0.5, 1 and 1.5.
	EXPECT_TRUE(mesh->getBoundingBox().MinEdge.equals(vector3df(-0.5f, -1, -1.5f)));
	EXPECT_TRUE(mesh->getBoundingBox().MaxEdge.equals(vector3df(10.5f, 21, 31.5f)));
	EXPECT_EQ(mesh->getJointNumber("Root"), 0);
	// Joint names are compared with regard to case.
	EXPECT_EQ(mesh->getJointNumber("root"), -1);
	EXPECT_EQ(mesh->getJointNumber(nullptr), -1);
	// Numbers follow creation, not the hierarchy: Root 0, its child 1, the lone joint 2, "tip" 3.
	EXPECT_STREQ(mesh->getJointName(3), "tip");
	EXPECT_EQ(mesh->getJointName(4), nullptr);
	// A negative frame still returns the mesh itself.
	EXPECT_EQ(mesh->getMesh(-1), mesh);
	(void)lone;
	mesh->drop();
}

TEST(SkinnedMesh, SkinningFollowsJointsAndSkipsWeakWeights)
{
	scene::CSkinnedMesh* mesh = new scene::CSkinnedMesh();
	addBuffer(mesh, 2);
	SJoint* a = mesh->createJoint();
	SJoint* b = mesh->createJoint();
	// The joints move along different axes, so the share of each can be read from a vertex's y and
	// z.
	addPositionKeys(mesh, a, {{0, {0, 0, 0}}, {10, {0, 100, 0}}});
	addPositionKeys(mesh, b, {{0, {0, 0, 0}}, {10, {0, 0, 100}}});
	// Vertex 0: 1/256 to a, 255/256 to b; vertex 1 only to a.
	for (auto [joint, vertex, strength] :
	     {std::tuple{a, 0u, 1.f / 256}, std::tuple{b, 0u, 255.f / 256}, std::tuple{a, 1u, 1.f}})
	{
		auto* w = mesh->createWeight(joint);
		w->VertexIndex = vertex;
		w->Strength = strength;
	}
	mesh->finalize();
	// Poses the joints at frame 10 and then skins the vertices in place.
	mesh->getMesh(10);
	scene::SSkinMeshBuffer* buffer = mesh->getMeshBuffers()[0];
	// The weight of 1/256 is skipped; it would have added about 0.39 in y, far above the
	// tolerance. The remaining weight is not scaled up again, so z is 100 * 255 / 256, about 99.6.
	EXPECT_TRUE(buffer->StandardVertices[0].Pos.equals(vector3df(0, 0, 100) * (255.f / 256), 1e-3f));
	EXPECT_TRUE(buffer->StandardVertices[1].Pos.equals(vector3df(1, 100, 0), 1e-3f));
	// Hardware skinning restores the bind pose once.
	EXPECT_TRUE(mesh->setHardwareSkinning(true));
	EXPECT_EQ(buffer->StandardVertices[1].Pos, vector3df(1, 0, 0));
	// With hardware skinning on, getMesh leaves the vertices in the bind pose whatever the frame.
	mesh->getMesh(5);
	EXPECT_EQ(buffer->StandardVertices[1].Pos, vector3df(1, 0, 0));
	mesh->drop();
}

TEST(SkinnedMesh, JointLoopsEndAndSourcesAreHeld)
{
	// Every joint is somebody's child: no roots, and walks must still end.
	scene::CSkinnedMesh* loop = new scene::CSkinnedMesh();
	SJoint* a = loop->createJoint();
	SJoint* b = loop->createJoint(a);
	// Closes the ring a, b, a. A walk that simply followed children would not return, so the test
	// passes by reaching its end.
	b->ChildJoints.push_back(a);
	addPositionKeys(loop, a, {{0, {0, 0, 0}}, {10, {1, 0, 0}}});
	loop->finalize();
	loop->getMesh(5);
	loop->skinMesh();

	scene::CSkinnedMesh* source = new scene::CSkinnedMesh();
	source->createJoint()->JointName = "hip";
	addPositionKeys(source, source->getAllJoints()[0], {{0, {0, 0, 0}}, {8, {0, 8, 0}}});
	source->finalize();
	scene::CSkinnedMesh* mesh = new scene::CSkinnedMesh();
	mesh->createJoint()->JointName = "hip";
	mesh->createJoint()->JointName = "arm";
	mesh->finalize();
	// False reports an incomplete match, yet the joints that do match are still connected, as the
	// pose below shows.
	EXPECT_FALSE(mesh->useAnimationFrom(source)); // "arm" has no match
	// One reference is held by this test and one by the mesh.
	EXPECT_EQ(source->getReferenceCount(), 2);
	source->drop(); // the mesh keeps it alive while it drives its joints
	// Frame 4 is half of the source's 8 frames, so "hip" moves to (0, 4, 0). The unmatched "arm"
	// keeps an identity transform.
	mesh->getMesh(4);
	EXPECT_TRUE(mesh->getAllJoints()[0]->CurrentPosition.equals(vector3df(0, 4, 0)));
	EXPECT_EQ(mesh->getAllJoints()[1]->LocalAnimatedTransform, core::matrix4());
	EXPECT_FALSE(mesh->useAnimationFrom(nullptr));
	mesh->drop();
	loop->drop();
}

TEST(SkinnedMesh, BuffersMoveToRicherVertices)
{
	scene::CSkinnedMesh* mesh = new scene::CSkinnedMesh();
	scene::SSkinMeshBuffer* b = addBuffer(mesh, 3);
	// The three vertices form a right triangle in the xy plane, with u growing along x and v along
	// y. The tangent vectors expected below follow from this.
	b->StandardVertices[1].TCoords.set(1, 0);
	b->StandardVertices[2].Pos.set(0, 1, 0);
	b->StandardVertices[2].TCoords.set(0, 1);
	for (u16 i : {0, 1, 2})
		b->IndexList.push_back(i);
	// Still the initial box: adding vertices does not update it until it is recalculated.
	EXPECT_EQ(b->getBoundingBox().MinEdge, vector3df(-1, -1, -1));
	// Raises both change counters, while EBT_NONE leaves them as they are.
	b->setDirty(scene::EBT_VERTEX_AND_INDEX);
	EXPECT_EQ(b->getChangedID_Vertex(), 2u);
	EXPECT_EQ(b->getChangedID_Index(), 2u);
	b->setDirty(scene::EBT_NONE);
	EXPECT_EQ(b->getChangedID_Vertex(), 2u);

	b->MoveTo_2TCoords();
	EXPECT_EQ(b->getVertexType(), video::EVT_2TCOORDS);
	EXPECT_EQ(b->getTCoords(1, 1), core::vector2df(1, 0)); // the first coordinates, whatever the layer
	mesh->convertMeshToTangents();
	EXPECT_EQ(b->getVertexType(), video::EVT_TANGENTS);
	ASSERT_EQ(b->getVertexCount(), 3u);
	// The normals are computed anew from the triangle, so the stored (0, 1, 0) becomes (0, 0, 1).
	EXPECT_EQ(b->TangentVertices[0].Normal, vector3df(0, 0, 1));
	EXPECT_EQ(b->TangentVertices[0].Tangent, vector3df(1, 0, 0));
	EXPECT_EQ(b->TangentVertices[0].Binormal, vector3df(0, -1, 0));
	// Does nothing on tangent vertices, so their tangents are not lost.
	b->MoveTo_2TCoords();
	EXPECT_EQ(b->getVertexType(), video::EVT_TANGENTS);
	scene::SSkinMeshBuffer* empty = mesh->createBuffer();
	empty->recalculateBoundingBox();
	EXPECT_EQ(empty->getBoundingBox().MaxEdge, vector3df(0, 0, 0));
	mesh->drop();
}

TEST(SkinnedMesh, BoneNodesMirrorTheJoints)
{
	video::IVideoDriver* driver = video::createNullDriver(nullptr, core::dimension2d<s32>(64, 64));
	scene::ISceneManager* smgr = new scene::CSceneManager(driver, nullptr, nullptr);
	scene::CSkinnedMesh* mesh = new scene::CSkinnedMesh();
	SJoint* root = mesh->createJoint();
	root->JointName = "root";
	SJoint* child = mesh->createJoint(root);
	child->JointName = "child";
	// 30° about x.
	child->LocalTransform.setRotationDegrees(vector3df(30, 0, 0));
	mesh->finalize();

	scene::IAnimatedMeshSceneNode* node = smgr->addAnimatedMeshSceneNode(mesh);
	// The node keeps the mesh alive from here on.
	mesh->drop();
	ASSERT_NE(node, nullptr);
	EXPECT_EQ(node->getJointCount(), 2u);
	scene::IBoneSceneNode* rootBone = node->getJointNode("root");
	scene::IBoneSceneNode* childBone = node->getJointNode("child");
	ASSERT_NE(rootBone, nullptr);
	ASSERT_NE(childBone, nullptr);
	// Bones repeat the joint hierarchy below the scene node: a root joint hangs from the node
	// itself, a child joint from its parent's bone.
	EXPECT_EQ(rootBone->getParent(), node);
	EXPECT_EQ(childBone->getParent(), rootBone);
	EXPECT_EQ(childBone->getBoneIndex(), 1u);
	// The bone takes its rotation from the joint's local matrix, and the quaternion is built from
	// radians.
	EXPECT_TRUE(childBone->getRotation().equals(core::quaternion(30 * core::DEGTORAD, 0, 0), 1e-5f));
	EXPECT_EQ(node->getJointNode("nobody"), nullptr);
	// Two joints give the valid numbers 0 and 1.
	EXPECT_EQ(node->getJointNode(5u), nullptr);

	scene::CBoneSceneNode bone(nullptr, smgr, 0, 3, "b");
	// These are the values a bone has before anything is set on it.
	EXPECT_EQ(bone.getAnimationMode(), scene::EBAM_AUTOMATIC);
	EXPECT_EQ(bone.getSkinningSpace(), scene::EBSS_LOCAL);
	EXPECT_EQ(bone.positionHint, -1);
	EXPECT_EQ(bone.getBoundingBox().MaxEdge, vector3df(1, 1, 1));
	EXPECT_STREQ(bone.getBoneName(), "b");
	smgr->drop();
	driver->drop();
}

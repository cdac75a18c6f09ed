// Cube, sphere, billboard, sky dome, volume light, dummy transformation and
// camera target tracker nodes against the recording driver.
#include "NodeKindTestHelpers.h"
#include "RecordingLogger.h"
#include "scene/CBillboardSceneNode.h"
#include "scene/CCameraTargetTrackerSceneNode.h"
#include "scene/CCubeSceneNode.h"
#include "scene/CDummyTransformationSceneNode.h"
#include "scene/CSkyDomeSceneNode.h"
#include "scene/CSphereSceneNode.h"
#include "scene/CVolumeLightSceneNode.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

using zov::f32;
using zov::s32;
using zov::u16;
using zov::u32;
using zov::core::aabbox3df;
using zov::core::dimension2d;
using zov::core::matrix4;
using zov::core::quaternion;
using zov::core::vector3df;
using zov::test::FakeTexture;
using zov::test::NodeDriver;
namespace scene = zov::scene;
namespace video = zov::video;
namespace io = zov::io;

namespace
{
class GeometryNodesTest : public zov::test::NodeSceneTest
{
protected:
	// The caller gets the only reference and has to drop it after use.
	io::CAttributes* attributes() { return new io::CAttributes(driver); }
};

void expectNear(const vector3df& actual, const vector3df& expected, f32 tolerance = 1e-4f)
{
	EXPECT_NEAR(actual.X, expected.X, tolerance);
	EXPECT_NEAR(actual.Y, expected.Y, tolerance);
	EXPECT_NEAR(actual.Z, expected.Z, tolerance);
}
} // namespace

// --- Cube and sphere ---

TEST_F(GeometryNodesTest, CubeIsCentredOnItsNodeAndAlwaysDraws)
{
	auto* cube = static_cast<scene::CCubeSceneNode*>(smgr->addCubeSceneNode(10.f));
	ASSERT_NE(cube, nullptr);
	EXPECT_EQ(cube->getParent(), smgr->getRootSceneNode());
	EXPECT_EQ(cube->getReferenceCount(), 1);
	EXPECT_EQ(cube->getType(), scene::ESNT_CUBE);

	const scene::IMeshBuffer* buffer = cube->getMesh()->getMeshBuffer(0);
	ASSERT_EQ(buffer->getVertexCount(), 12u);
	ASSERT_EQ(buffer->getIndexCount(), 36u);
	EXPECT_EQ(cube->getBoundingBox(), aabbox3df(-5, -5, -5, 5, 5, 5));
	expectNear(buffer->getPosition(0), {-5, -5, -5});
	expectNear(buffer->getPosition(5), {5, 5, 5});
	EXPECT_EQ(buffer->getIndices()[2], 1);
	EXPECT_EQ(buffer->getIndices()[35], 7);
	// The cube gives its single material for an index past the end, where the sphere below returns
	// null.
	EXPECT_EQ(cube->getMaterial(5), cube->getMaterial(0));

	// Null render data does not stop the cube from drawing, unlike the sphere and the billboard.
	cube->render(nullptr);
	ASSERT_EQ(driver->Buffers.size(), 1u);
	EXPECT_EQ(driver->Buffers[0].Buffer, buffer);
}

TEST_F(GeometryNodesTest, SphereDrawsOnlyForItsRegisteredRenderData)
{
	scene::ISceneNode* sphere = smgr->addSphereSceneNode(5.f, 8, nullptr, 3, vector3df(1, 2, 3));
	ASSERT_NE(sphere, nullptr);
	EXPECT_EQ(sphere->getType(), scene::ESNT_SPHERE);
	EXPECT_EQ(sphere->getID(), 3);
	// No animation pass runs in this test, so the absolute transformation that render() loads has
	// to be updated by hand.
	sphere->updateAbsolutePosition();

	// Without render data the world transformation is still set, but no buffer is drawn.
	sphere->render(nullptr);
	EXPECT_TRUE(driver->Buffers.empty());
	EXPECT_EQ(driver->count("setTransform"), 1u);
	EXPECT_EQ(driver->Transforms[video::ETS_WORLD].getTranslation(), vector3df(1, 2, 3));

	// The address of a local int serves as render data: a non-null pointer is enough to have the
	// buffer drawn.
	int registered = 1;
	sphere->render(&registered);
	EXPECT_EQ(driver->Buffers.size(), 1u);
	EXPECT_EQ(sphere->getMaterial(1), nullptr);
	EXPECT_NE(sphere->getMaterial(0), nullptr);
}

TEST_F(GeometryNodesTest, CubeSizeReadFromAttributesHasAFloor)
{
	// NaN is listed because every ordered comparison with it is false, so a plain "smaller than
	// the floor" test would let it through.
	const f32 sizes[] = {0.f, -3.f, std::numeric_limits<f32>::quiet_NaN()};
	for (f32 size : sizes)
	{
		auto* cube = static_cast<scene::CCubeSceneNode*>(smgr->addCubeSceneNode(10.f));
		io::CAttributes* in = attributes();
		in->addFloat("Size", size);
		cube->deserializeAttributes(in);
		in->drop();
		EXPECT_FLOAT_EQ(cube->getSize(), 0.0001f) << size;
		// The cube is centred on its node, so its largest edge lies at half the floor size: 0.0001
		// / 2 = 0.00005.
		EXPECT_NEAR(cube->getBoundingBox().MaxEdge.X, 0.00005f, 1e-9f) << size;
	}
}

TEST_F(GeometryNodesTest, SphereAttributesRebuildTheMeshOnlyWhenTheyChange)
{
	auto* sphere = static_cast<scene::CSphereSceneNode*>(smgr->addSphereSceneNode(5.f, 16));

	// The cases share one sphere, and each starts from the state the case before it left. The
	// fourth, for example, keeps the counts 8 and 0 and differs only in its radius, so reordering
	// the rows can change which of them rebuild the mesh. In the last one -7 read as unsigned is
	// 4294967296 - 7 = 4294967289.
	const struct
	{
		f32 radius;
		s32 x, y, polyCount;
		u32 expectX, expectY;
		bool sameMesh;
	} cases[] = {
	    {5.0000005f, 16, 16, 0, 16, 16, true},            // within the tolerance
	    {5.f, 0, 0, 12, 12, 12, false},                   // both counts 0: "PolyCount"
	    {5.f, 8, 0, 12, 8, 0, false},                     // one count 0 stays 0
	    {0.f, 8, 0, 0, 8, 0, false},                      // radius raised to its floor
	    {1.f, 0, 0, -7, 4294967289u, 4294967289u, false}, // kept as read; the mesh stays small
	};
	for (const auto& c : cases)
	{
		// Held here, a replaced mesh keeps its address: its reference count tells.
		const scene::IMesh* before = sphere->getMesh();
		// This second reference keeps the old mesh alive when the node lets go of it, so its count
		// can still be read afterwards.
		before->grab();
		io::CAttributes* in = attributes();
		in->addFloat("Radius", c.radius);
		in->addInt("PolyCountX", c.x);
		in->addInt("PolyCountY", c.y);
		in->addInt("PolyCount", c.polyCount);
		sphere->deserializeAttributes(in);
		in->drop();
		EXPECT_FLOAT_EQ(sphere->getRadius(), c.radius < 0.0001f ? 0.0001f : c.radius);
		EXPECT_EQ(sphere->getPolyCountX(), c.expectX);
		EXPECT_EQ(sphere->getPolyCountY(), c.expectY);
		// A 16-bit index reaches 65536 vertices at most, whatever polygon counts the node reports.
		EXPECT_LE(sphere->getMesh()->getMeshBuffer(0)->getVertexCount(), 65536u);
		// True only if the node still returns the mesh held above and that mesh has two holders,
		// the node and this test. A rebuild releases the node's reference and leaves one.
		EXPECT_EQ(sphere->getMesh() == before && before->getReferenceCount() == 2, c.sameMesh)
		    << c.radius << " " << c.x << " " << c.y;
		before->drop();
	}

	// "PolyCount" is read but never written.
	io::CAttributes* out = attributes();
	sphere->serializeAttributes(out);
	EXPECT_TRUE(out->existsAttribute("PolyCountX"));
	EXPECT_FALSE(out->existsAttribute("PolyCount"));
	out->drop();
}

// --- Clones ---

TEST_F(GeometryNodesTest, ClonesAreDetachedCopiesWithTheSameMaterial)
{
	// All four get the same id and position, so that one loop can check every kind with the same
	// expected values.
	scene::ISceneNode* nodes[] = {
	    smgr->addCubeSceneNode(4.f, nullptr, 7, vector3df(1, 2, 3)),
	    smgr->addSphereSceneNode(2.f, 6, nullptr, 7, vector3df(1, 2, 3)),
	    smgr->addBillboardSceneNode(nullptr, dimension2d<f32>(3, 4), vector3df(1, 2, 3), 7),
	    smgr->addVolumeLightSceneNode(nullptr, 7, 2, 3, video::SColor(0xFF102030), video::SColor(0x80405060),
	                                  vector3df(1, 2, 3)),
	};
	FakeTexture* texture = new FakeTexture("t");
	for (scene::ISceneNode* node : nodes)
	{
		ASSERT_NE(node, nullptr);
		node->setName("original");
		node->getMaterial(0)->setTexture(0, texture);
		// A flag changed from outside shows that the clone takes over the current material and not
		// the one its constructor sets up.
		node->getMaterial(0)->setFlag(video::EMF_WIREFRAME, true);

		scene::ISceneNode* copy = node->clone();
		ASSERT_NE(copy, nullptr);
		// The clone has no parent holding it, so the caller owns the only reference and the drop()
		// below destroys it.
		EXPECT_EQ(copy->getReferenceCount(), 1);
		EXPECT_EQ(copy->getParent(), nullptr);
		EXPECT_EQ(copy->getType(), node->getType());
		EXPECT_EQ(copy->getID(), 7);
		EXPECT_STREQ(copy->getName(), "original");
		EXPECT_EQ(copy->getPosition(), vector3df(1, 2, 3));
		EXPECT_TRUE(*copy->getMaterial(0) == *node->getMaterial(0));
		copy->drop();
	}
	// One reference belongs to the test and one to each of the four original materials. The clones
	// gave theirs back when they were dropped.
	EXPECT_EQ(texture->getReferenceCount(), 1 + 4);
	texture->drop();
}

// --- Billboard ---

TEST_F(GeometryNodesTest, BillboardFacesTheCamera)
{
	// The quad is 2 x 4, so its corners lie 1 and 2 units from the centre, and the first case
	// lists them as lower right, upper right, upper left and lower left as the camera sees them. A
	// quarter turn about z maps an offset (x, y) to (-y, x): v0 goes from (1, -2) to (2, 1), which
	// with the node at (1, 2, 3) is (3, 3, 3).
	const struct
	{
		const char* what;
		// In the "straight down" case the view direction and the up vector are parallel. Their
		// cross product has no length, so it cannot supply the sideways axis and another one has
		// to be used.
		vector3df camera, target, up, node;
		quaternion rotation;
		vector3df v0, v1, v2, v3, normal;
	} cases[] = {
	    {"in front",
	     {0, 0, -10},
	     {0, 0, 0},
	     {0, 1, 0},
	     {0, 0, 0},
	     quaternion(),
	     {1, -2, 0},
	     {1, 2, 0},
	     {-1, 2, 0},
	     {-1, -2, 0},
	     {0, 0, -1}},
	    // Looking along the up vector still gives a whole quad.
	    {"straight down",
	     {0, 10, 0},
	     {0, 0, 0},
	     {0, 1, 0},
	     {0, 0, 0},
	     quaternion(),
	     {1, 0, -2},
	     {1, 0, 2},
	     {-1, 0, 2},
	     {-1, 0, -2},
	     {0, 1, 0}},
	    {"turned about z",
	     {1, 2, -7},
	     {1, 2, 3},
	     {0, 1, 0},
	     {1, 2, 3},
	     quaternion(0, 0, 0.70710678f, 0.70710678f),
	     {3, 3, 3},
	     {-1, 3, 3},
	     {-1, 1, 3},
	     {3, 1, 3},
	     {0, 0, -1}},
	};
	for (const auto& c : cases)
	{
		SCOPED_TRACE(c.what);
		auto* billboard = static_cast<scene::CBillboardSceneNode*>(
		    smgr->addBillboardSceneNode(nullptr, dimension2d<f32>(2, 4), c.node));
		billboard->setRotation(c.rotation);
		billboard->updateAbsolutePosition();
		scene::ICameraSceneNode* camera = smgr->addCameraSceneNode(nullptr, c.camera, c.target);
		camera->setUpVector(c.up);
		// The node and the camera are both updated by hand because render() is called directly,
		// with no animation pass before it.
		camera->updateAbsolutePosition();

		driver->clearDraws();
		// Null render data still turns the corners towards the active camera, which is why they
		// can be read here although nothing was drawn.
		billboard->render(nullptr);
		EXPECT_TRUE(driver->Primitives.empty());
		const video::S3DVertex* v = billboard->getVertices();
		expectNear(v[0].Pos, c.v0);
		expectNear(v[1].Pos, c.v1);
		expectNear(v[2].Pos, c.v2);
		expectNear(v[3].Pos, c.v3);
		expectNear(v[0].Normal, c.normal);

		int registered = 1;
		billboard->render(&registered);
		ASSERT_EQ(driver->Primitives.size(), 1u);
		EXPECT_EQ(driver->Primitives[0].PrimitiveCount, 2u);
		EXPECT_EQ(driver->Primitives[0].Type, scene::EPT_TRIANGLES);
		// The corners already hold world positions, including the node's own. Any other world
		// matrix would move them a second time.
		EXPECT_TRUE(driver->Primitives[0].World.isIdentity());
		// Both nodes go, so the next case is measured against its own camera alone.
		billboard->remove();
		camera->remove();
	}
}

TEST_F(GeometryNodesTest, BillboardSizeAndShadesFromAttributes)
{
	auto* billboard = static_cast<scene::CBillboardSceneNode*>(smgr->addBillboardSceneNode());
	// A width of 0 is raised to 1, both here and when the size is read from attributes.
	billboard->setSize(dimension2d<f32>(0, 12));
	EXPECT_EQ(billboard->getSize(), dimension2d<f32>(1, 12));
	EXPECT_EQ(billboard->getBoundingBox(), aabbox3df(-2, -2, -2, 2, 2, 2));

	const video::SColor red(0xFFFF0000), blue(0xFF0000FF), white(0xFFFFFFFF);
	io::CAttributes* in = attributes();
	in->addFloat("Width", 0);
	in->addFloat("Height", 12);
	in->addColor("Shade_Top", red);
	in->addColor("Shade_Down", blue);
	billboard->deserializeAttributes(in);
	in->drop();
	EXPECT_EQ(billboard->getSize(), dimension2d<f32>(1, 12));
	// The box reaches a sixth of width plus height from the centre. Reading attributes counts the
	// raised width, (1 + 12) / 6, whereas the 2 after setSize() above equals (0 + 12) / 6.
	EXPECT_FLOAT_EQ(billboard->getBoundingBox().MaxEdge.X, 13.f / 6.f);
	const video::S3DVertex* v = billboard->getVertices();
	EXPECT_EQ(v[0].Color, blue);
	EXPECT_EQ(v[1].Color, red);
	EXPECT_EQ(v[2].Color, white);
	EXPECT_EQ(v[3].Color, white);

	video::SColor top, bottom;
	billboard->setColor(red, blue);
	billboard->getColor(top, bottom);
	EXPECT_EQ(top, red);
	EXPECT_EQ(bottom, blue);
}

// --- Sky dome ---

TEST_F(GeometryNodesTest, SkyDomeGeometry)
{
	FakeTexture* texture = new FakeTexture("sky");
	auto* dome = static_cast<scene::CSkyDomeSceneNode*>(smgr->addSkyDomeSceneNode(texture, 4, 2, 1.0, 1.0));
	ASSERT_NE(dome, nullptr);
	EXPECT_EQ(dome->getType(), scene::ESNT_SKY_BOX);
	const scene::SMeshBuffer* b = dome->getBuffer();
	// Four columns and two rows need (4 + 1) * (2 + 1) = 15 vertices, as the seam column is stored
	// twice for its texture coordinates. Each column has one triangle at the top and two in the
	// row below it, so there are 4 * 3 * 3 = 36 indices.
	ASSERT_EQ(b->Vertices.size(), 15u);
	ASSERT_EQ(b->Indices.size(), 36u);
	// Vertices run down a column before the next one starts, three to a column here. The triangle
	// 4, 1, 0 is the cap between columns 0 and 1, and 5, 2, 1 begins the quad under it.
	const u16 first[6] = {4, 1, 0, 5, 2, 1};
	for (u32 i = 0; i < 6; ++i)
		EXPECT_EQ(b->Indices[i], first[i]) << i;
	// The dome has a radius of 1000 around a centre at height 50: the top is at 1050, and the rim
	// of a half sphere lies at height 50.
	expectNear(b->Vertices[0].Pos, {0, 1050, 0}, 1e-3f);
	expectNear(b->Vertices[1 * 3 + 2].Pos, {1000, 50, 0}, 1e-3f);
	EXPECT_FLOAT_EQ(b->Vertices[1 * 3 + 2].TCoords.X, 0.25f);
	EXPECT_FLOAT_EQ(b->Vertices[1 * 3 + 2].TCoords.Y, 1.f);
	// The box is a single point and says nothing about the dome's real extent.
	EXPECT_EQ(dome->getBoundingBox(), aabbox3df(0, 0, 0, 0, 0, 0));
	EXPECT_EQ(dome->getMaterial(0)->getTexture(0), texture);
	// With the depth buffer off, the dome cannot hide geometry by its distance.
	EXPECT_FALSE(dome->getMaterial(0)->getFlag(video::EMF_ZBUFFER));

	// Twice the half sphere reaches the bottom; half the texture spreads over the dome.
	auto* full = static_cast<scene::CSkyDomeSceneNode*>(smgr->addSkyDomeSceneNode(nullptr, 4, 2, 0.5, -3.0));
	// A fraction of -3.0 is taken as 2, a full sphere, whose last row is at 50 - 1000 = -950.
	// Three quarter turns would have ended at height 50 again.
	expectNear(full->getBuffer()->Vertices[2].Pos, {0, -950, 0}, 1e-3f);
	EXPECT_FLOAT_EQ(full->getBuffer()->Vertices[2].TCoords.Y, 0.5f);
	texture->drop();
}

TEST_F(GeometryNodesTest, SkyDomeWithoutAUsableResolutionIsEmpty)
{
	// A dome needs (h + 1) * (v + 1) vertices. 255 x 256 gives 256 * 257 = 65792, just over the
	// 65536 that 16-bit indices reach, and 0xFFFFFFFF + 1 wraps to 0 in 32 bits, so a check made
	// after the addition would miss it.
	const struct
	{
		u32 h, v;
	} cases[] = {{0, 4}, {4, 0}, {255, 256}, {65535, 1}, {0xFFFFFFFF, 0xFFFFFFFF}};
	for (const auto& c : cases)
	{
		// A new logger for each case keeps the count at the one error that this case reports.
		zov::test::RecordingLogger logger;
		auto* dome =
		    static_cast<scene::CSkyDomeSceneNode*>(smgr->addSkyDomeSceneNode(nullptr, c.h, c.v, 1, 1));
		ASSERT_NE(dome, nullptr);
		EXPECT_EQ(dome->getBuffer()->Vertices.size(), 0u) << c.h << "x" << c.v;
		EXPECT_EQ(dome->getBuffer()->Indices.size(), 0u);
		EXPECT_EQ(logger.count(zov::ELL_ERROR), 1u);
	}
	// The largest dome that 16-bit indices reach.
	auto* dome = static_cast<scene::CSkyDomeSceneNode*>(smgr->addSkyDomeSceneNode(nullptr, 255, 255, 1, 1));
	const scene::SMeshBuffer* b = dome->getBuffer();
	// 256 * 256 = 65536 vertices, so the last one has index 65535 and uses up the 16-bit range
	// exactly.
	EXPECT_EQ(b->Vertices.size(), 65536u);
	u16 highest = 0;
	for (u32 i = 0; i < b->Indices.size(); ++i)
		highest = std::max(highest, b->Indices[i]);
	EXPECT_EQ(highest, 65535u);
}

TEST_F(GeometryNodesTest, SkyDomeFollowsThePerspectiveCameraOnly)
{
	scene::ISceneNode* dome = smgr->addSkyDomeSceneNode(nullptr, 8, 4, 1, 1);
	dome->setScale(vector3df(2, 2, 2));
	// This position must have no effect: the dome takes its place from the camera and keeps only
	// its scale.
	dome->setPosition(vector3df(50, 0, 0));
	dome->updateAbsolutePosition();
	dome->render(nullptr); // no camera: nothing
	EXPECT_TRUE(driver->Buffers.empty());

	scene::ICameraSceneNode* camera = smgr->addCameraSceneNode(nullptr, vector3df(1000, 7, -3));
	camera->updateAbsolutePosition();
	dome->render(nullptr);
	ASSERT_EQ(driver->Buffers.size(), 1u);
	const matrix4& world = driver->Buffers[0].World;
	EXPECT_EQ(world.getTranslation(), vector3df(1000, 7, -3));
	EXPECT_FLOAT_EQ(world[0], 2.f);
	// The flag lets matrix code skip the arithmetic. Left set on this matrix, it would make the
	// dome's move and scale disappear.
	EXPECT_FALSE(world.getDefinitelyIdentityMatrix());

	// The draw recorded for the perspective camera has to go, or the check for an empty list below
	// would fail.
	driver->clearDraws();
	matrix4 ortho;
	ortho.buildProjectionMatrixOrthoLH(20.f, 20.f, 1.f, 100.f);
	camera->setProjectionMatrix(ortho, true);
	dome->render(nullptr);
	EXPECT_TRUE(driver->Buffers.empty());
}

// --- Volume light ---

TEST_F(GeometryNodesTest, VolumeLightMergesRepeatedVertices)
{
	const video::SColor foot(0xFF112233), tail(0x00445566);
	auto* light = static_cast<scene::CVolumeLightSceneNode*>(
	    smgr->addVolumeLightSceneNode(nullptr, -1, 1, 1, foot, tail));
	ASSERT_NE(light, nullptr);
	EXPECT_EQ(light->getType(), scene::ESNT_CUBE);
	const scene::SMeshBuffer* b = light->getBuffer();
	// Six indices make the foot, and each slice adds 12. One subdivision gives two slices in each
	// direction, so 6 + 12 * (2 + 2) = 54.
	ASSERT_EQ(b->Indices.size(), 54u);
	EXPECT_LT(b->Vertices.size(), 54u);
	// The foot's first and last corners, and its third and fourth, are one vertex.
	EXPECT_EQ(b->Indices[0], b->Indices[5]);
	EXPECT_EQ(b->Indices[2], b->Indices[3]);
	for (u32 i = 0; i < b->Indices.size(); ++i)
		ASSERT_LT(b->Indices[i], b->Vertices.size());
	// No two vertices are equal: every repeat was merged.
	for (u32 i = 0; i < b->Vertices.size(); ++i)
		for (u32 j = i + 1; j < b->Vertices.size(); ++j)
			EXPECT_FALSE(b->Vertices[i].Pos.equals(b->Vertices[j].Pos) &&
			             b->Vertices[i].Color == b->Vertices[j].Color &&
			             b->Vertices[i].TCoords == b->Vertices[j].TCoords)
			    << i << " " << j;

	// A tail vertex lies Dimensions.Y away from its foot point, away from the light point (0, -9.6, 0).
	const vector3df footPoint(-0.5f, 0, 0.5f);
	const vector3df expectedTail = footPoint + vector3df(-0.5f, 9.6f, 0.5f).normalize() * 1.2f;
	bool found = false;
	for (u32 i = 0; i < b->Vertices.size(); ++i)
		found = found || (b->Vertices[i].Color == tail && b->Vertices[i].Pos.equals(expectedTail, 1e-5f));
	EXPECT_TRUE(found);

	const video::SMaterial& m = b->Material;
	EXPECT_EQ(m.getMaterialType(), video::EMT_ONETEXTURE_BLEND);
	EXPECT_FLOAT_EQ(m.getParam1(), 66566.f);
	EXPECT_FALSE(m.getFlag(video::EMF_LIGHTING));
	// Translucent faces that wrote depth would hide the ones drawn behind them later.
	EXPECT_FALSE(m.getFlag(video::EMF_ZWRITE_ENABLE));
	EXPECT_TRUE(m.getFlag(video::EMF_BACK_FACE_CULLING));

	// A new foot colour reaches every foot vertex and leaves the material alone.
	light->getMaterial(0)->setFlag(video::EMF_WIREFRAME, true);
	const video::SColor green(0xFF00FF00);
	light->setFootColour(green);
	u32 feet = 0;
	for (u32 i = 0; i < b->Vertices.size(); ++i)
	{
		EXPECT_NE(b->Vertices[i].Color, foot);
		// The comparison adds 1 for each vertex that has the new colour.
		feet += b->Vertices[i].Color == green;
	}
	EXPECT_GT(feet, 4u);
	EXPECT_TRUE(light->getMaterial(0)->getFlag(video::EMF_WIREFRAME));
}

TEST_F(GeometryNodesTest, VolumeLightAttributesAreClamped)
{
	auto* light =
	    static_cast<scene::CVolumeLightSceneNode*>(smgr->addVolumeLightSceneNode(nullptr, -1, 4, 4));
	// A distance of 3 or NaN comes out as 8, while 20 is kept. A count of 0 becomes 1, but -1 is
	// read as a huge unsigned number and therefore ends at the upper limit and not at 1.
	const struct
	{
		f32 distance;
		s32 u, v;
		f32 expectDistance;
		u32 expectU, expectV;
	} cases[] = {
	    {3.f, 0, 2, 8.f, 1, 2},
	    {20.f, 5, 0, 20.f, 5, 1},
	    {std::numeric_limits<f32>::quiet_NaN(), 1, 1, 8.f, 1, 1},
	    // Counts past what 16-bit indices reach are capped.
	    {8.f, -1, 100000, 8.f, scene::CVolumeLightSceneNode::MaxSlices,
	     scene::CVolumeLightSceneNode::MaxSlices},
	};
	for (const auto& c : cases)
	{
		zov::test::RecordingLogger logger;
		io::CAttributes* in = attributes();
		in->addFloat("lpDistance", c.distance);
		in->addInt("subDivideU", c.u);
		in->addInt("subDivideV", c.v);
		in->addColor("footColour", video::SColor(0xFFFFFFFF));
		in->addColor("tailColour", video::SColor(0));
		in->addVector3d("lightDimension", vector3df(2, 1, 2));
		light->deserializeAttributes(in);
		in->drop();
		EXPECT_FLOAT_EQ(light->getSourceDistance(), c.expectDistance) << c.distance;
		EXPECT_EQ(light->getSubDivideU(), c.expectU);
		EXPECT_EQ(light->getSubDivideV(), c.expectV);
		EXPECT_EQ(light->getDimensions(), vector3df(2, 1, 2));
		const scene::SMeshBuffer* b = light->getBuffer();
		// With 1 and 2 subdivisions this is 6 + 12 * (2 + 3) = 66 indices.
		EXPECT_EQ(b->Indices.size(), 6u + 12u * (c.expectU + 1 + c.expectV + 1));
		EXPECT_LE(b->Vertices.size(), 65536u);
		// Each capped count logs one warning. Only the last case exceeds the limit, and it does so
		// in both directions; raising 0 to 1 or replacing a distance is silent.
		EXPECT_EQ(logger.count(zov::ELL_WARNING), c.u < 0 ? 2u : 0u);
	}

	// A clone keeps neither the distance nor the dimensions read.
	io::CAttributes* in = attributes();
	in->addFloat("lpDistance", 20.f);
	in->addInt("subDivideU", 1);
	in->addInt("subDivideV", 1);
	in->addVector3d("lightDimension", vector3df(3, 3, 3));
	light->deserializeAttributes(in);
	in->drop();
	// The clone ends up with the distance and dimensions that a newly added light has, so code
	// that needs the values read here must set them on the clone again.
	auto* copy = static_cast<scene::CVolumeLightSceneNode*>(light->clone());
	EXPECT_FLOAT_EQ(copy->getSourceDistance(), 8.f);
	EXPECT_EQ(copy->getDimensions(), vector3df(1.f, 1.2f, 1.f));
	copy->drop();
}

TEST_F(GeometryNodesTest, VolumeLightDrawsInTheTransparentPass)
{
	scene::ISceneNode* light = smgr->addVolumeLightSceneNode(nullptr, -1, 2, 2);
	light->setPosition(vector3df(4, 5, 6));
	smgr->addCameraSceneNode(nullptr, vector3df(0, 0, -20), vector3df(0, 0, 0));
	zov::test::addRenderers(driver, 27, {24});
	smgr->getRootSceneNode()->OnAnimate(0);
	smgr->drawAll();
	// A single buffer for the whole frame shows that the light draws in one pass and not in
	// several.
	ASSERT_EQ(driver->Buffers.size(), 1u);
	EXPECT_EQ(driver->Buffers[0].World.getTranslation(), vector3df(4, 5, 6));
	EXPECT_EQ(driver->Buffers[0].Material.getMaterialType(), video::EMT_ONETEXTURE_BLEND);
}

// --- Dummy transformation ---

TEST_F(GeometryNodesTest, DummyTransformationSplitsItsMatrix)
{
	matrix4 translation;
	translation.setTranslation(vector3df(1, 2, 3));
	matrix4 halfTurn; // 180 degrees about y
	// Negating the x and z axes is a turn by 180 degrees about y: (1, 1, 1) goes to (-1, 1, -1).
	halfTurn[0] = -1.f;
	halfTurn[10] = -1.f;
	// Writing single elements does not clear the identity flag. Left set, it would have the matrix
	// treated as the identity and the half turn ignored.
	halfTurn.setDefinitelyIdentityMatrix(false);
	matrix4 stretched;
	stretched[0] = 2.f;
	stretched.setDefinitelyIdentityMatrix(false);

	const struct
	{
		const char* what;
		matrix4 m;
		vector3df position;
		// For a half turn w is cos 90 degrees = 0 and y is 1 or -1; both signs describe the same
		// rotation.
		quaternion rotation;
		vector3df scale;
	} cases[] = {
	    {"translation", translation, {1, 2, 3}, quaternion(0, 0, 0, 1), {1, 1, 1}},
	    {"half turn", halfTurn, {0, 0, 0}, quaternion(0, -1, 0, 0), {1, 1, 1}},
	    {"stretched", stretched, {0, 0, 0}, quaternion(0, 0, 0, 1), {2, 1, 1}},
	};
	for (const auto& c : cases)
	{
		SCOPED_TRACE(c.what);
		auto* dummy =
		    static_cast<scene::IDummyTransformationSceneNode*>(smgr->addDummyTransformationSceneNode());
		ASSERT_NE(dummy, nullptr);
		EXPECT_EQ(dummy->getType(), scene::ESNT_DUMMY_TRANSFORMATION);
		EXPECT_EQ(dummy->getAutomaticCulling(), scene::EAC_OFF);
		dummy->setRelativeTransformationMatrix(c.m);
		EXPECT_EQ(dummy->getPosition(), c.position);
		EXPECT_TRUE(dummy->getRotation().equals(c.rotation, 1e-6f))
		    << dummy->getRotation().X << " " << dummy->getRotation().Y << " " << dummy->getRotation().Z << " "
		    << dummy->getRotation().W;
		EXPECT_EQ(dummy->getScale(), c.scale);
		// The children are placed by the split parts.
		dummy->updateAbsolutePosition();
		// This point has no zero component, so an error on any axis shows. The three matrices take
		// it to (2, 3, 4), (-1, 1, -1) and (2, 1, 1).
		const vector3df probe(1, 1, 1);
		vector3df viaNode = probe;
		vector3df viaMatrix = probe;
		dummy->getAbsoluteTransformation().transformVect(viaNode);
		c.m.transformVect(viaMatrix);
		expectNear(viaNode, viaMatrix);
	}

	// The kept matrix changes nothing until it is set.
	auto* dummy = static_cast<scene::IDummyTransformationSceneNode*>(smgr->addDummyTransformationSceneNode());
	// The getter gives access to the stored matrix itself. Position, rotation and scale are split
	// from it only in setRelativeTransformationMatrix().
	dummy->getRelativeTransformationMatrix().setTranslation(vector3df(9, 9, 9));
	EXPECT_EQ(dummy->getPosition(), vector3df(0, 0, 0));

	// The clone takes the stored matrix along, even where it does not agree with the node's
	// position. Its identity flag follows too: cleared here, still set for the untouched node
	// below.
	auto* copy = static_cast<scene::IDummyTransformationSceneNode*>(dummy->clone());
	EXPECT_EQ(copy->getRelativeTransformationMatrix().getTranslation(), vector3df(9, 9, 9));
	EXPECT_FALSE(copy->getRelativeTransformationMatrix().getDefinitelyIdentityMatrix());
	copy->drop();
	auto* fresh = static_cast<scene::IDummyTransformationSceneNode*>(smgr->addDummyTransformationSceneNode());
	copy = static_cast<scene::IDummyTransformationSceneNode*>(fresh->clone());
	EXPECT_TRUE(copy->getRelativeTransformationMatrix().getDefinitelyIdentityMatrix());
	copy->drop();
}

// --- Camera target tracker ---

TEST_F(GeometryNodesTest, TrackerLooksAtAndTurnsToItsTarget)
{
	scene::ISceneNode* target = smgr->addEmptySceneNode();
	target->setPosition(vector3df(10, 5, 20));
	scene::ICameraSceneNode* tracker =
	    smgr->addCameraSceneNodeTargetTraker(nullptr, vector3df(0, 0, 0), target, 4);
	ASSERT_NE(tracker, nullptr);
	EXPECT_EQ(tracker->getType(), scene::ESNT_CAMERA_TARGET_TRACKER);
	EXPECT_EQ(smgr->getActiveCamera(), tracker);
	EXPECT_EQ(tracker->getTargetNode(), target);
	// One reference is held by the target's parent and one by the tracker.
	EXPECT_EQ(target->getReferenceCount(), 2);
	// Until the first frame is drawn the tracker looks at this default point and not at its target
	// node.
	EXPECT_EQ(tracker->getTarget(), vector3df(0, 0, 100));

	scene::ISceneNode* child = smgr->addEmptySceneNode(tracker);
	// One unit ahead of the tracker, the child's absolute position shows directly which way the
	// tracker is turned.
	child->setPosition(vector3df(0, 0, 1));
	// The animation pass places the target, and drawing then aims the tracker at it. The order
	// matters because the aim is taken from the target's absolute position.
	smgr->getRootSceneNode()->OnAnimate(0);
	smgr->drawAll();
	EXPECT_EQ(tracker->getTarget(), vector3df(10, 5, 20));
	// The view loaded this frame already looks at the target.
	vector3df inView(10, 5, 20);
	driver->Transforms[video::ETS_VIEW].transformVect(inView);
	EXPECT_NEAR(inView.X, 0.f, 1e-4f);
	EXPECT_NEAR(inView.Y, 0.f, 1e-4f);
	// In view space the camera looks along +z, so a positive z means the target is in front and
	// not behind.
	EXPECT_GT(inView.Z, 0.f);

	// Its children are turned towards the target too.
	smgr->getRootSceneNode()->OnAnimate(16);
	const vector3df ahead = child->getAbsolutePosition();
	expectNear(ahead, vector3df(10, 5, 20).normalize(), 1e-5f);

	// The target moves: the tracker follows.
	target->setPosition(vector3df(-3, 0, 0));
	smgr->getRootSceneNode()->OnAnimate(32);
	smgr->drawAll();
	EXPECT_EQ(tracker->getTarget(), vector3df(-3, 0, 0));
}

TEST_F(GeometryNodesTest, TrackerWithoutTargetIsAPlainCamera)
{
	scene::ICameraSceneNode* tracker = smgr->addCameraSceneNodeTargetTraker(nullptr, vector3df(1, 2, 3));
	// This camera gets explicitly the target that a tracker without a node starts with, so the
	// matrices of the two can be compared.
	scene::ICameraSceneNode* plain =
	    smgr->addCameraSceneNode(nullptr, vector3df(1, 2, 3), vector3df(0, 0, 100));
	// Adding the plain camera made it the active one, so the tracker has to be made active again.
	smgr->setActiveCamera(tracker);
	smgr->getRootSceneNode()->OnAnimate(0);
	// Both cameras are registered by hand, as drawAll() is not called here. Only the tracker is
	// rendered, so the driver's matrices come from it.
	tracker->OnRegisterSceneNode();
	plain->OnRegisterSceneNode();
	tracker->render(nullptr);
	EXPECT_EQ(driver->Transforms[video::ETS_VIEW], plain->getViewMatrix());
	EXPECT_EQ(driver->Transforms[video::ETS_PROJECTION], plain->getProjectionMatrix());
	EXPECT_EQ(tracker->getTarget(), vector3df(0, 0, 100));
	EXPECT_EQ(tracker->getRotation(), quaternion());
}

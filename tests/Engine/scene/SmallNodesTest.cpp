/*
 * Checks the light, sky box, water surface and empty nodes, and the default factory that creates
 * nodes by name. Most tests add a node through the scene manager, draw a frame and compare what
 * the recording driver collected; the recordings pile up until clearDraws, so a second frame is
 * counted on its own only after that call. Others write a node's attributes out and read them
 * back, or check reference counts to pin down who owns a mesh, texture or clone.
 */
#include "NodeKindTestHelpers.h"
#include "RecordingLogger.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

using zov::f32;
using zov::u32;
using zov::core::aabbox3df;
using zov::core::vector3df;
using zov::test::FakeTexture;
using zov::test::NodeDriver;
using zov::test::TestNode;
namespace scene = zov::scene;
namespace video = zov::video;
namespace io = zov::io;

namespace
{
// Adds six textures to the common scene fixture. Each test gets fresh ones, so reference counts
// and wrap modes start from the same state.
class SmallNodesTest : public zov::test::NodeSceneTest
{
protected:
	void SetUp() override
	{
		NodeSceneTest::SetUp();
		for (int i = 0; i < 6; ++i)
			textures[i] = new FakeTexture("face");
	}
	void TearDown() override
	{
		// Gives up only the fixture's own reference; a sky box still in the scene holds another
		// one, which keeps its texture alive until the node goes.
		for (FakeTexture* t : textures)
			t->drop();
		NodeSceneTest::TearDown();
	}

	scene::ISceneNode* addSkyBox()
	{
		// top, bottom, left, right, front, back
		return smgr->addSkyBoxSceneNode(textures[0], textures[1], textures[2], textures[3], textures[4],
		                                textures[5]);
	}

	// Kept in the argument order of addSkyBoxSceneNode, which is not the order of the box's faces:
	// the front texture is index 4 here but belongs to face 0.
	FakeTexture* textures[6] = {};
};

// Returns the node's attributes in a new list. The caller owns it and must drop it.
io::IAttributes* serialized(const scene::ISceneNode* node, NodeDriver* driver)
{
	io::CAttributes* attr = new io::CAttributes(driver);
	node->serializeAttributes(attr);
	return attr;
}
} // namespace

// --- Light ---

TEST_F(SmallNodesTest, LightRadiusSetsItsBoxAndTheDriverGetsTheLight)
{
	scene::ILightSceneNode* light =
	    smgr->addLightSceneNode(nullptr, vector3df(1, 2, 3), video::SColorf(1.f, 0.5f, 0.f, 1.f), 10.f, 4);
	ASSERT_NE(light, nullptr);
	EXPECT_EQ(light->getType(), scene::ESNT_LIGHT);
	EXPECT_EQ(light->getParent(), smgr->getRootSceneNode());
	const video::SLight& data = light->getLightData();
	EXPECT_EQ(data.DiffuseColor, video::SColorf(1.f, 0.5f, 0.f, 1.f));
	// The specular colour is the diffuse one lightened: 0.7 * c + 0.3 gives 1 for red 1, 0.65 for
	// green 0.5 and 0.3 for blue 0.
	EXPECT_FLOAT_EQ(data.SpecularColor.r, 1.f);
	EXPECT_FLOAT_EQ(data.SpecularColor.g, 0.65f);
	EXPECT_FLOAT_EQ(data.SpecularColor.b, 0.3f);
	EXPECT_FLOAT_EQ(data.Radius, 10.f);

	// Half the square of the radius, around the node.
	smgr->drawAll();
	// 10 * 10 / 2 = 50 in each direction. The box is in the node's own space, so the position (1,
	// 2, 3) doesn't show in it.
	EXPECT_TRUE(light->getBoundingBox() == aabbox3df(-50, -50, -50, 50, 50, 50));
	EXPECT_EQ(light->getAutomaticCulling(), scene::EAC_BOX);
	ASSERT_EQ(driver->Lights.size(), 1u);
	EXPECT_EQ(driver->Lights[0].Position, vector3df(1, 2, 3));
	EXPECT_TRUE(driver->Boxes.empty());

	// Debug data: the box in the diffuse colour, in the light's own space.
	light->setDebugDataVisible(scene::EDS_BBOX);
	smgr->drawAll();
	ASSERT_EQ(driver->Boxes.size(), 1u);
	// Green 0.5 becomes 0.5 * 255 = 127.5, cut to 127 rather than rounded.
	EXPECT_EQ(driver->BoxColors[0], video::SColor(255, 255, 127, 0).color());
	EXPECT_EQ(driver->Transforms[video::ETS_WORLD].getTranslation(), vector3df(1, 2, 3));
	EXPECT_FALSE(driver->Materials.back().getFlag(video::EMF_LIGHTING));
}

TEST_F(SmallNodesTest, DirectionalAndAmbientLights)
{
	scene::ILightSceneNode* sun =
	    smgr->addLightSceneNode(nullptr, vector3df(0, 0, 0), video::SColorf(1.f, 1.f, 1.f), 20.f);
	// The getter gives read-only data, so a change takes a copy, an edit and a setLightData call.
	video::SLight data = sun->getLightData();
	data.Type = video::ELT_DIRECTIONAL;
	sun->setLightData(data);
	sun->setRotation(zov::core::quaternion(0.f, zov::core::PI / 2, 0.f));
	sun->setDebugDataVisible(scene::EDS_BBOX);
	// Brings the rotation into the absolute transformation, from which the expected direction is
	// computed below.
	sun->updateAbsolutePosition();

	smgr->drawAll();
	EXPECT_TRUE(sun->getBoundingBox() == aabbox3df(0, 0, 0, 0, 0, 0));
	EXPECT_EQ(sun->getAutomaticCulling(), scene::EAC_OFF);
	vector3df expected(0, 0, 1);
	sun->getAbsoluteTransformation().rotateVect(expected);
	// A directional light shines along its own +Z axis, turned by the node's rotation.
	EXPECT_TRUE(sun->getLightData().Direction.equals(expected));
	// Guards the check above: if the rotation had no effect, an unturned direction would pass it
	// too.
	EXPECT_FALSE(expected.equals(vector3df(0, 0, 1)));
	ASSERT_EQ(driver->Lines.size(), 1u);
	// The debug line of a directional light is as long as its radius, 20, and replaces the box.
	EXPECT_NEAR((driver->Lines[0].second - driver->Lines[0].first).getLength(), 20.f, 1e-4);
	EXPECT_TRUE(driver->Boxes.empty());

	// Ambient: the box and culling of construction stay, nothing is drawn, the light is still added.
	scene::ILightSceneNode* ambient =
	    smgr->addLightSceneNode(nullptr, vector3df(5, 5, 5), video::SColorf(1.f, 1.f, 1.f), 4.f);
	data = ambient->getLightData();
	data.Type = video::ELT_AMBIENT;
	ambient->setLightData(data);
	ambient->setDebugDataVisible(scene::EDS_BBOX);
	// Hides the first light so that the one light and the absence of lines below can be put down
	// to the ambient one.
	sun->setVisible(false);
	driver->clearDraws();
	smgr->drawAll();
	// Still the box of a radius of 4, as 4 * 4 / 2 = 8, though the type has changed since.
	EXPECT_TRUE(ambient->getBoundingBox() == aabbox3df(-8, -8, -8, 8, 8, 8));
	EXPECT_EQ(ambient->getAutomaticCulling(), scene::EAC_BOX);
	EXPECT_TRUE(driver->Boxes.empty());
	EXPECT_TRUE(driver->Lines.empty());
	ASSERT_EQ(driver->Lights.size(), 1u);
	EXPECT_EQ(driver->Lights[0].Type, video::ELT_AMBIENT);
}

TEST_F(SmallNodesTest, LightAttributesRoundTripAndOptionalOnesKeepTheirValue)
{
	scene::ILightSceneNode* light =
	    smgr->addLightSceneNode(nullptr, vector3df(1, 0, 0), video::SColorf(0.f, 1.f, 0.f), 30.f);
	video::SLight data = light->getLightData();
	data.Type = video::ELT_SPOT;
	data.OuterCone = 30.f;
	data.Falloff = 4.f;
	data.CastShadows = false;
	light->setLightData(data);
	light->setName("lamp");

	io::IAttributes* attr = serialized(light, driver);
	EXPECT_STREQ(attr->getAttributeAsEnumeration("LightType"), "Spot");
	EXPECT_EQ(attr->getAttributeAsString("Name"), "lamp");

	// Starts with another position, colour and radius, so the matches below can only come from the
	// attributes.
	scene::ILightSceneNode* copy =
	    smgr->addLightSceneNode(nullptr, vector3df(0, 0, 0), video::SColorf(1.f, 1.f, 1.f), 1.f);
	copy->deserializeAttributes(attr);
	EXPECT_STREQ(copy->getName(), "lamp");
	EXPECT_EQ(copy->getPosition(), vector3df(1, 0, 0));
	EXPECT_EQ(copy->getLightData().Type, video::ELT_SPOT);
	EXPECT_FLOAT_EQ(copy->getLightData().Radius, 30.f);
	EXPECT_FLOAT_EQ(copy->getLightData().OuterCone, 30.f);
	EXPECT_FALSE(copy->getLightData().CastShadows);
	EXPECT_EQ(copy->getLightData().DiffuseColor, video::SColorf(0.f, 1.f, 0.f));

	// Without "OuterCone" the previous value stays; "Radius" is always read.
	io::CAttributes* partial = new io::CAttributes(driver);
	// Holds just two entries. The cone and falloff expected below are therefore those left by the
	// first deserializeAttributes call.
	partial->addFloat("Radius", 7.f);
	partial->addString("LightType", "Directional");
	copy->deserializeAttributes(partial);
	EXPECT_FLOAT_EQ(copy->getLightData().OuterCone, 30.f);
	EXPECT_FLOAT_EQ(copy->getLightData().Falloff, 4.f);
	EXPECT_FLOAT_EQ(copy->getLightData().Radius, 7.f);
	partial->drop();
	attr->drop();

	// With a null parent and manager the light's clone stays outside the scene. Its single
	// reference belongs to the test, which has to drop it.
	scene::CLightSceneNode* clone = static_cast<scene::CLightSceneNode*>(
	    static_cast<scene::CLightSceneNode*>(light)->clone(nullptr, nullptr));
	EXPECT_EQ(clone->getParent(), nullptr);
	EXPECT_EQ(clone->getReferenceCount(), 1);
	EXPECT_FLOAT_EQ(clone->getLightData().OuterCone, 30.f);
	EXPECT_STREQ(clone->getName(), "lamp");
	clone->drop();
}

// --- Sky box ---

TEST_F(SmallNodesTest, SkyBoxFacesTexturesAndMaterials)
{
	scene::ISceneNode* sky = addSkyBox();
	ASSERT_NE(sky, nullptr);
	EXPECT_EQ(sky->getType(), scene::ESNT_SKY_BOX);
	EXPECT_EQ(sky->getAutomaticCulling(), scene::EAC_OFF);
	EXPECT_TRUE(sky->getBoundingBox() == aabbox3df(0, 0, 0, 0, 0, 0));
	ASSERT_EQ(sky->getMaterialCount(), 6u);
	// Faces front, left, back, right, top, bottom.
	const int faceTexture[6] = {4, 2, 5, 3, 0, 1};
	for (u32 f = 0; f < 6; ++f)
	{
		const video::SMaterial* m = sky->getMaterial(f);
		// Face 0, the front, must show textures[4], and face 1, the left, textures[2].
		EXPECT_EQ(m->getTexture(0), textures[faceTexture[f]]) << f;
		EXPECT_FALSE(m->getFlag(video::EMF_LIGHTING));
		EXPECT_FALSE(m->getFlag(video::EMF_ZBUFFER));
		EXPECT_FALSE(m->getFlag(video::EMF_ZWRITE_ENABLE));
	}
	for (FakeTexture* t : textures)
	{
		EXPECT_EQ(t->getWrapS(), video::ETC_CLAMP);
		EXPECT_EQ(t->getWrapT(), video::ETC_CLAMP);
		// One reference is the fixture's, the other the sky box's.
		EXPECT_EQ(t->getReferenceCount(), 2);
	}

	scene::CSkyBoxSceneNode* box = static_cast<scene::CSkyBoxSceneNode*>(sky);
	// Four vertices per face in face order: the bottom is face 5 and starts at 5 * 4 = 20, and 23
	// is the last vertex.
	const video::S3DVertex* v = box->getVertices();
	EXPECT_EQ(v[0].Pos, vector3df(-10, -10, -10));
	EXPECT_EQ(v[0].TCoords, zov::core::vector2df(1, 1));
	EXPECT_EQ(v[20].Pos, vector3df(10, -10, 10)); // bottom face starts at its own corner
	EXPECT_EQ(v[20].TCoords, zov::core::vector2df(0, 0));
	// Normals point into the box, where the camera is, so the bottom face's points up.
	EXPECT_EQ(v[20].Normal, vector3df(0, 1, 0));
	EXPECT_EQ(v[23].Color.color(), 0xFFFFFFFFu);

	scene::ISceneNode* copy = box->clone(nullptr, nullptr);
	EXPECT_EQ(copy->getParent(), nullptr);
	// The clone shares the textures; index 4 is the front one, on face 0.
	EXPECT_EQ(copy->getMaterial(0)->getTexture(0), textures[4]);
	copy->drop();
}

TEST_F(SmallNodesTest, SkyBoxDrawsAFanPerTexturedFaceAroundThePerspectiveCamera)
{
	scene::ISceneNode* sky = addSkyBox();
	sky->getMaterial(3)->setTexture(0, nullptr); // the right face has no texture
	// Nothing without a camera.
	smgr->drawAll();
	EXPECT_TRUE(driver->Primitives.empty());

	smgr->addCameraSceneNode(nullptr, vector3df(3, 4, 5), vector3df(3, 4, 100));
	smgr->drawAll();
	ASSERT_EQ(driver->Primitives.size(), 5u);
	const int faceTexture[6] = {4, 2, 5, 3, 0, 1};
	// The faces expected to be drawn; 3 is left out because its texture was removed above.
	const u32 faces[5] = {0, 1, 2, 4, 5};
	const video::S3DVertex* v = static_cast<scene::CSkyBoxSceneNode*>(sky)->getVertices();
	for (u32 i = 0; i < 5; ++i)
	{
		const NodeDriver::PrimitiveDraw& d = driver->Primitives[i];
		EXPECT_EQ(d.Type, scene::EPT_TRIANGLE_FAN);
		EXPECT_EQ(d.PrimitiveCount, 2u);
		ASSERT_EQ(d.Vertices.size(), 4u);
		// The fourth draw (i = 3) is face 4, whose first vertex is v[16].
		EXPECT_EQ(d.Vertices[0].Pos, v[faces[i] * 4].Pos);
		// As a fan, these four indices make the triangles 0, 1, 2 and 0, 2, 3, hence the primitive
		// count of 2.
		EXPECT_EQ(d.Indices, (std::vector<zov::u16>{0, 1, 2, 3}));
		EXPECT_EQ(d.Texture, textures[faceTexture[faces[i]]]);
		// The box is centred on the camera, not on its own node, so the viewer can't get nearer to
		// the sky.
		EXPECT_EQ(d.World.getTranslation(), vector3df(3, 4, 5));
	}
}

TEST_F(SmallNodesTest, SkyBoxUnderAnOrthogonalCameraFillsTheTargetWithTheFaceAhead)
{
	scene::ISceneNode* sky = addSkyBox();
	(void)sky;
	// A size of its own for the front texture, so that the source rectangle below shows the whole
	// of that image is used.
	textures[4]->Size = zov::core::dimension2d<zov::s32>(64, 32);
	scene::ICameraSceneNode* camera =
	    smgr->addCameraSceneNode(nullptr, vector3df(0, 0, 0), vector3df(1, 1, 0.5f));
	// The flag marks the projection as orthogonal, which switches the sky box from fans to a flat
	// image.
	camera->setProjectionMatrix(zov::core::matrix4(), true);

	smgr->drawAll();
	// Six registrations, six images of the front face (x ties go to x).
	ASSERT_EQ(driver->Images.size(), 6u);
	// The view direction is (1, 1, 0.5). X and Y are equally long and X wins; its positive side is
	// the front face.
	EXPECT_EQ(driver->Images[0].Texture, textures[4]);
	EXPECT_EQ(driver->Images[0].Source, zov::core::rect<zov::s32>(0, 0, 64, 32));
	// The image is 480 wide but starts one pixel to the left: 479 - (-1) = 480.
	EXPECT_EQ(driver->Images[0].Dest, zov::core::rect<zov::s32>(-1, 0, 479, 320));
	EXPECT_TRUE(driver->Primitives.empty());
	// Each of the six images gets its own begin and end call.
	EXPECT_EQ(driver->count("beginScene2D"), 6u);
	EXPECT_EQ(driver->count("endScene2D"), 6u);

	// Looking down: the bottom face.
	camera->setTarget(vector3df(0.2f, -1, 0.3f));
	driver->clearDraws();
	smgr->drawAll();
	ASSERT_FALSE(driver->Images.empty());
	// Y has the largest magnitude, 1 against 0.2 and 0.3, and is negative, which picks the bottom.
	EXPECT_EQ(driver->Images[0].Texture, textures[1]);
}

// --- Water surface ---

TEST_F(SmallNodesTest, WaterSurfaceWavesAPrivateCopyOfItsMesh)
{
	EXPECT_EQ(smgr->addWaterSurfaceSceneNode(nullptr), nullptr);
	// The factory has no mesh to give the node, so creating one by name fails as well.
	EXPECT_EQ(smgr->addSceneNode("waterSurface"), nullptr);

	scene::SMesh* rest = zov::test::makeMesh({video::EMT_SOLID}, 1.f);
	scene::IMeshSceneNode* water = smgr->addWaterSurfaceSceneNode(rest, 2.f, 300.f, 10.f, nullptr, 5);
	ASSERT_NE(water, nullptr);
	EXPECT_EQ(water->getType(), scene::ESNT_WATER_SURFACE);
	EXPECT_EQ(water->getParent(), smgr->getRootSceneNode());
	EXPECT_NE(water->getMesh(), rest);
	EXPECT_EQ(static_cast<scene::CWaterSurfaceSceneNode*>(water)->getRestMesh(), rest);
	// The test holds one reference and the node the other: it keeps the mesh at rest as the source
	// for its waves.
	EXPECT_EQ(rest->getReferenceCount(), 2);

	// Sets the clock so the wave's phase is known. The phase is computed from the time read back,
	// not from the 900 itself; if that reads 900, t is 3.
	zov::os::Timer::setTime(900);
	const f32 t = static_cast<f32>(zov::os::Timer::getTime()) / 300.f;
	// Registering is what moves the vertices, so no frame has to be drawn.
	water->OnRegisterSceneNode();
	const scene::IMeshBuffer* moving = water->getMesh()->getMeshBuffer(0);
	const scene::IMeshBuffer* still = rest->getMeshBuffer(0);
	for (u32 i = 0; i < 4; ++i)
	{
		const vector3df& p = still->getPosition(i);
		EXPECT_FLOAT_EQ(p.Y, 1.f);
		// Wave height 2, speed 300 and length 10. With t = 3 a vertex at X = -1, Z = -1 gets 1 + 2
		// * sin(2.9) + 2 * cos(2.9), about -0.46. The sum starts from the resting Y, so waves
		// don't build up from frame to frame.
		const f32 y = 1.f + std::sin(p.X / 10.f + t) * 2.f + std::cos(p.Z / 10.f + t) * 2.f;
		EXPECT_NEAR(moving->getPosition(i).Y, y, 1e-5) << i;
		EXPECT_EQ(moving->getPosition(i).X, p.X);
	}
	// Flat normals of the moved triangles.
	const vector3df n = (moving->getPosition(2) - moving->getPosition(0))
	                        .crossProduct(moving->getPosition(1) - moving->getPosition(0))
	                        .normalize();
	// The expected normal comes from the moved positions, so normals left over from the rest mesh
	// would fail here.
	EXPECT_TRUE(moving->getNormal(0).equals(n, 1e-5f));

	water->remove();
	// Removing the node frees its hold on the rest mesh and leaves the test's own.
	EXPECT_EQ(rest->getReferenceCount(), 1);
	rest->drop();
}

TEST_F(SmallNodesTest, WaterSurfaceAttributesNameTheRestMesh)
{
	scene::SMesh* rest = zov::test::makeMesh({video::EMT_SOLID});
	scene::SAnimatedMesh* cached = new scene::SAnimatedMesh(rest);
	// A mesh is written by its name in the cache, so it has to be there before the node is
	// serialized.
	smgr->getMeshCache()->addMesh("sea.mesh", cached);
	cached->drop();

	scene::IMeshSceneNode* water = smgr->addWaterSurfaceSceneNode(rest, 2.f, 300.f, 10.f);
	io::IAttributes* attr = serialized(water, driver);
	// The wave values come ahead of the attributes of the plain mesh node.
	EXPECT_STREQ(attr->getAttributeName(0), "WaveLength");
	EXPECT_FLOAT_EQ(attr->getAttributeAsFloat("WaveSpeed"), 300.f);
	EXPECT_EQ(attr->getAttributeAsString("Mesh"), "sea.mesh");

	attr->setAttribute("WaveHeight", 5.f);
	water->deserializeAttributes(attr);
	io::IAttributes* again = serialized(water, driver);
	EXPECT_FLOAT_EQ(again->getAttributeAsFloat("WaveHeight"), 5.f);
	EXPECT_EQ(again->getAttributeAsString("Mesh"), "sea.mesh");
	// Reading the attributes finds the cached mesh by name again. The node must take it as its
	// rest mesh and still wave a separate copy, or the shared mesh would be deformed.
	EXPECT_NE(water->getMesh(), rest);
	EXPECT_EQ(static_cast<scene::CWaterSurfaceSceneNode*>(water)->getRestMesh(), rest);
	again->drop();
	attr->drop();
	rest->drop();
}

// --- Empty node and the default factory ---

TEST_F(SmallNodesTest, EmptyNodeOnlyGroups)
{
	scene::ISceneNode* group = smgr->addEmptySceneNode(nullptr, 3);
	ASSERT_NE(group, nullptr);
	EXPECT_EQ(group->getType(), scene::ESNT_EMPTY);
	EXPECT_EQ(group->getAutomaticCulling(), scene::EAC_BOX);
	EXPECT_TRUE(group->getBoundingBox() == aabbox3df(-1, -1, -1, 1, 1, 1));
	// A child that registers itself: a light.
	smgr->addLightSceneNode(group, vector3df(0, 0, 0), video::SColorf(1.f, 1.f, 1.f), 1.f);

	smgr->drawAll(); // starts the registration counters from zero
	driver->clearDraws();
	smgr->drawAll();
	EXPECT_EQ(driver->Lights.size(), 1u);
	// One registration in the whole frame: the child's.
	EXPECT_EQ(smgr->getParameters()->getAttributeAsInt("calls"), 1);
	driver->clearDraws();
	group->render(nullptr);
	// Rendering the group itself makes no driver call at all.
	EXPECT_TRUE(driver->Calls.empty());

	// A copy goes under the same parent, which owns it.
	scene::ISceneNode* copy = static_cast<scene::CEmptySceneNode*>(group)->clone(nullptr, nullptr);
	// Null arguments make this clone fall back to the original's parent and manager, unlike the
	// clones of the light and the sky box, which stay without a parent.
	EXPECT_EQ(copy->getParent(), smgr->getRootSceneNode());
	EXPECT_EQ(copy->getSceneManager(), smgr);
	// The one reference is the parent's, so the test must not drop the copy.
	EXPECT_EQ(copy->getReferenceCount(), 1);
	EXPECT_EQ(copy->getID(), 3);
}

TEST_F(SmallNodesTest, DefaultFactoryCreatesTheNewKinds)
{
	const struct
	{
		const char* name;
		scene::ESCENE_NODE_TYPE type;
	} cases[] = {{"light", scene::ESNT_LIGHT},
	             {"empty", scene::ESNT_EMPTY},
	             {"skyBox", scene::ESNT_SKY_BOX},
	             {"mesh", scene::ESNT_MESH},
	             {"animatedMesh", scene::ESNT_ANIMATED_MESH}};
	scene::ISceneNode* parent = smgr->addEmptySceneNode();
	for (const auto& c : cases)
	{
		scene::ISceneNode* node = smgr->addSceneNode(c.name, parent);
		ASSERT_NE(node, nullptr) << c.name;
		EXPECT_EQ(node->getType(), c.type) << c.name;
		EXPECT_EQ(node->getParent(), parent) << c.name;
		// The new node is held by its parent alone; the returned pointer carries no reference for
		// the caller.
		EXPECT_EQ(node->getReferenceCount(), 1) << c.name;
		// The names work both ways: the type has to lead back to the name that created it.
		EXPECT_STREQ(smgr->getSceneNodeTypeName(node->getType()), c.name);
	}
	scene::ILightSceneNode* light =
	    static_cast<scene::ILightSceneNode*>(smgr->getSceneNodeFromType(scene::ESNT_LIGHT));
	// Found by its type, this is the light made in the loop above, with the radius it gets when
	// none is given.
	EXPECT_FLOAT_EQ(light->getLightData().Radius, 100.f);
	// Mesh nodes without a mesh need the flag.
	EXPECT_EQ(smgr->addMeshSceneNode(nullptr), nullptr);
	// The factory did create both kinds without a mesh above; the direct calls refuse unless told
	// otherwise.
	EXPECT_EQ(smgr->addAnimatedMeshSceneNode(nullptr), nullptr);
}

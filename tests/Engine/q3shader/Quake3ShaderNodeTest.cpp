// The Quake 3 shader node: construction, its text helpers, the blend, depth
// and culling state of each drawn stage, and transparency.
#include "RecordingLogger.h"
#include "ShaderFixtures.h"
#include "io/CFileSystem.h"
#include "scene/CQuake3ShaderSceneNode.h"
#include "scene/CSceneManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

using namespace zov;
using test::ShaderLines;
using test::TestShader;

namespace
{
class Quake3ShaderNodeTest : public ::testing::Test
{
protected:
	// The manager goes before the driver and file system it was built on. Each drop gives back the
	// one reference that came from new or from levelBuffer.
	~Quake3ShaderNodeTest() override
	{
		smgr->drop();
		driver->drop();
		fs->drop();
		buffer->drop();
	}

	// The cast is unchecked, so it relies on the manager making exactly this node class; a null
	// result stays null and the callers can test for it. The scene owns the node, so tests end it
	// with remove rather than drop.
	scene::CQuake3ShaderSceneNode* add(const TestShader& shader)
	{
		return static_cast<scene::CQuake3ShaderSceneNode*>(smgr->addQuake3SceneNode(buffer, shader.get()));
	}

	// Members are initialised in declaration order, so the file system and driver must stay above
	// the manager that receives both.
	io::CFileSystem* fs = new io::CFileSystem();
	test::MaterialRecordingDriver* driver = new test::MaterialRecordingDriver();
	scene::ISceneManager* smgr = new scene::CSceneManager(driver, fs, nullptr);
	scene::CMeshBuffer<video::S3DVertex2TCoords>* buffer = test::levelBuffer();
};
} // namespace

TEST(Quake3Text, NumbersAndWordsReadLikeTheScriptFormat)
{
	// Each row reads from index start and expects both the value and the index left behind.
	// Reading also steps over the one character that ended the number: "-0.25 x" ends at 5 and
	// leaves 6, and "1.5e2" leaves 6, one past its length of 5. An exponent counts only after a
	// decimal point, so "2e3" gives 2 and stops behind the e. Even empty text, or a start beyond
	// the end, moves on by one.
	struct NumberCase
	{
		const char* text;
		u32 start;
		f32 want;
		u32 pos;
	} numbers[] = {
	    {"1.5e2", 0, 150.f, 6},   {"2e3", 0, 2.f, 2},      {"-0.25 x", 0, -0.25f, 6},
	    {"abc", 0, 0.f, 1},       {"sin 0.5", 4, 0.5f, 8}, {"", 0, 0.f, 1},
	    {"7", 3, 0.f, 4},         {"12.", 0, 12.f, 4},     {"0.1234567890123456789", 0, 0.12345679f, 22},
	    {"1.0e-3", 0, 0.001f, 7},
	};
	for (const NumberCase& c : numbers)
	{
		u32 pos = c.start;
		EXPECT_FLOAT_EQ(scene::quake3::getAsFloat(c.text, pos), c.want) << c.text;
		EXPECT_EQ(pos, c.pos) << c.text;
	}
	// A giant exponent saturates instead of looping or overflowing.
	u32 pos = 0;
	EXPECT_TRUE(std::isinf(scene::quake3::getAsFloat("1.0e99999999999999999999", pos)));

	const c8* const words[] = {"tcmod", "tc"};
	struct WordCase
	{
		// Here want is the index of the matching word, or -2 for no match. A match must be a whole
		// word: "tcmodx" matches neither "tcmod" nor "tc". A match moves the position past the
		// word and one more character, so "tcmod" leaves 6 with or without text after it; a failed
		// match leaves the position alone.
		const char* text;
		u32 start;
		s32 want;
		u32 pos;
	} cases[] = {{"tcmodx", 0, -2, 0}, {"tcmod scroll", 0, 0, 6}, {"tcmod", 0, 0, 6},
	             {"tc x", 0, 1, 3},    {"x tc", 2, 1, 5},         {"tc", 3, -2, 3}};
	for (const WordCase& c : cases)
	{
		u32 p = c.start;
		EXPECT_EQ(scene::quake3::isEqual(c.text, p, words, 2), c.want) << c.text;
		EXPECT_EQ(p, c.pos) << c.text;
	}
	// With a count of zero no word is compared, so even a word that is in the list gives -2.
	u32 p = 0;
	EXPECT_EQ(scene::quake3::isEqual("tcmod", p, words, 0), -2);
}

TEST_F(Quake3ShaderNodeTest, BuildsAroundTheBufferCentreAndRefusesWhatItCannotRead)
{
	std::unique_ptr<TestShader> shader(test::oneStage({{"map", "textures/none"}}));
	scene::CQuake3ShaderSceneNode* node = add(*shader);
	ASSERT_NE(node, nullptr);
	EXPECT_EQ(node->getParent(), smgr->getRootSceneNode());
	EXPECT_EQ(node->getReferenceCount(), 1);
	EXPECT_STREQ(node->getName(), "textures/test/shader");
	// The quad runs from 0 to 2 in x and y at z = 0, so the node sits at its centre (1, 1, 0) and
	// the box, now relative to that, runs from -1 to 1.
	EXPECT_EQ(node->getPosition(), core::vector3df(1, 1, 0));
	EXPECT_EQ(node->getBoundingBox().MinEdge, core::vector3df(-1, -1, 0));
	EXPECT_EQ(node->getAutomaticCulling(), scene::EAC_BOX);
	// There is one material per group, counting empty group 0 and the general group 1. The only
	// stage is therefore index 2, and index 3 is past the end and gives null.
	EXPECT_EQ(node->getMaterialCount(), 3u);
	ASSERT_NE(node->getMaterial(2), nullptr);
	EXPECT_EQ(node->getMaterial(2)->getTexture(0), nullptr);
	EXPECT_EQ(node->getMaterial(3), nullptr);
	// A missing texture still makes a (null) entry, so the stage draws.
	EXPECT_EQ(node->getStageTextures()[2].Textures.size(), 1u);

	EXPECT_EQ(smgr->addQuake3SceneNode(buffer, nullptr), nullptr);
	EXPECT_EQ(smgr->addQuake3SceneNode(nullptr, shader->get()), nullptr);
	// A buffer of the wrong vertex kind is refused with a warning, so the logger has to exist
	// before the call.
	scene::SMeshBuffer* plain = new scene::SMeshBuffer();
	test::RecordingLogger logger;
	EXPECT_EQ(smgr->addQuake3SceneNode(plain, shader->get()), nullptr);
	EXPECT_TRUE(logger.contains("two-coordinate", ELL_WARNING));
	plain->drop();

	// No group list: no stages, nothing drawn, opaque.
	scene::quake3::SShader empty;
	// This shader's group list was never set, unlike one made by TestShader. A node is still
	// created, but with no materials.
	scene::CQuake3ShaderSceneNode* bare =
	    static_cast<scene::CQuake3ShaderSceneNode*>(smgr->addQuake3SceneNode(buffer, &empty));
	ASSERT_NE(bare, nullptr);
	EXPECT_EQ(bare->getMaterialCount(), 0u);
	EXPECT_FALSE(bare->isTransparent());
	bare->render(nullptr);
	EXPECT_TRUE(driver->Drawn.empty());
	node->remove();
	bare->remove();
}

TEST_F(Quake3ShaderNodeTest, BlendLinesPickMaterialAndTransparency)
{
	// The short words stand for pairs: "add" behaves as "gl_one gl_one", and "blend" as
	// "gl_src_alpha gl_one_minus_src_alpha". A valid alpha test replaces the solid type, while an
	// unknown one leaves the blend result as it was. Unknown blend words fall back to solid.
	struct Case
	{
		const char* blendfunc;
		const char* alphafunc;
		video::E_MATERIAL_TYPE type;
		// For the alpha tests this is the threshold: "ge128" gives 0.5 and "gt0" gives 1/255, the
		// smallest step of an 8-bit alpha.
		f32 param;
		// This cannot be worked out from type and param: "filter" and "gl_dst_color gl_zero" share
		// both, yet only the second counts as transparent.
		bool transparent;
	} cases[] = {
	    {"gl_one gl_one", "", video::EMT_TRANSPARENT_ADD_COLOR, 0.f, true},
	    {"add", "", video::EMT_TRANSPARENT_ADD_COLOR, 0.f, true},
	    {"filter", "", video::EMT_ONETEXTURE_BLEND, 262656.f, false},
	    {"gl_dst_color gl_zero", "", video::EMT_ONETEXTURE_BLEND, 262656.f, true},
	    {"gl_src_color gl_zero", "", video::EMT_ONETEXTURE_BLEND, 263168.f, false},
	    {"gl_src_alpha", "", video::EMT_ONETEXTURE_BLEND, -2.f, true},
	    {"gl_src_alpha gl_one_minus_src_alpha", "", video::EMT_TRANSPARENT_ALPHA_CHANNEL, 1.f / 255.f, true},
	    {"blend", "", video::EMT_TRANSPARENT_ALPHA_CHANNEL, 1.f / 255.f, true},
	    {"gl_one gl_zero", "ge128", video::EMT_TRANSPARENT_ALPHA_CHANNEL_REF, 0.5f, true},
	    {"gl_one gl_zero", "", video::EMT_SOLID, 0.f, false},
	    {"", "gt0", video::EMT_TRANSPARENT_ALPHA_CHANNEL_REF, 1.f / 255.f, true},
	    {"bogus words", "", video::EMT_SOLID, 0.f, false},
	    {"gl_one gl_one", "nonsense", video::EMT_TRANSPARENT_ADD_COLOR, 0.f, true},
	};
	for (const Case& c : cases)
	{
		// The map line is needed even though the texture does not exist, because a stage without
		// texture entries is not drawn.
		ShaderLines stage = {{"map", "textures/none"}};
		// An empty string in the table means the line is left out of the stage, not that it is
		// present with an empty value.
		if (*c.blendfunc)
			stage.push_back({"blendfunc", c.blendfunc});
		if (*c.alphafunc)
			stage.push_back({"alphafunc", c.alphafunc});
		std::unique_ptr<TestShader> shader(test::oneStage(stage));
		scene::CQuake3ShaderSceneNode* node = add(*shader);
		// The driver keeps adding to this list, so it is emptied for the count of one below to
		// hold for this case alone.
		driver->Drawn.clear();
		node->render(nullptr);
		ASSERT_EQ(driver->Drawn.size(), 1u) << c.blendfunc;
		EXPECT_EQ(driver->Drawn[0].getMaterialType(), c.type) << c.blendfunc << " / " << c.alphafunc;
		EXPECT_FLOAT_EQ(driver->Drawn[0].getParam1(), c.param) << c.blendfunc << " / " << c.alphafunc;
		EXPECT_EQ(node->isTransparent(), c.transparent) << c.blendfunc << " / " << c.alphafunc;
		node->remove();
	}

	// "surfaceparm trans" in the general group overrides the stages.
	std::unique_ptr<TestShader> trans(test::oneStage({{"map", "x"}}, {{"surfaceparm", "trans"}}));
	EXPECT_TRUE(add(*trans)->isTransparent());
	// Stages without textures do not decide.
	TestShader later({{}, {}, {{"blendfunc", "add"}}, {{"map", "x"}, {"blendfunc", "filter"}}});
	// Group 2 would make the node transparent with "add", but it has no map and is passed over.
	// Group 3 decides with "filter", which the table above lists as not transparent.
	EXPECT_FALSE(add(later)->isTransparent());
}

TEST_F(Quake3ShaderNodeTest, DepthAndCullingPerStageAndPass)
{
	// These nodes are drawn through the manager, with culling and render passes, so the camera
	// must have the quad at z = 0 in view.
	smgr->addCameraSceneNode(nullptr, core::vector3df(0, 0, -10), core::vector3df(0, 0, 0));
	struct Case
	{
		ShaderLines general;
		ShaderLines first;
		ShaderLines second;
		bool culling;
		// Indexed by stage, whether or not the stage is drawn. Both "equal" and "lequal" expect 1;
		// "greater" and a missing line expect 3.
		u32 depthFunc[2];
		// Indexed by draw, not by stage, because the right to write depth belongs to the first
		// stage that is really drawn. A later stage writes depth only if it has its own depthwrite
		// line.
		bool depthWrite[2];
	} cases[] = {
	    // Solid pass: only the first drawn stage writes depth.
	    {{}, {{"map", "a"}}, {{"map", "b"}}, true, {3, 3}, {true, false}},
	    {{{"cull", "back"}},
	     {{"map", "a"}, {"depthfunc", "equal"}},
	     {{"map", "b"}, {"depthfunc", "lequal"}},
	     true,
	     {1, 1},
	     {true, false}},
	    {{{"cull", "none"}},
	     {{"map", "a"}, {"depthfunc", "greater"}},
	     {{"map", "b"}, {"depthwrite", ""}},
	     false,
	     {3, 3},
	     {true, true}},
	    {{{"cull", "disable"}}, {{"rgbgen", "identity"}}, {{"map", "b"}}, false, {3, 3}, {true, true}},
	    // Transparent pass: not even the first stage writes depth.
	    {{}, {{"map", "a"}, {"blendfunc", "add"}}, {{"map", "b"}}, true, {3, 3}, {false, false}},
	};
	for (const Case& c : cases)
	{
		TestShader shader({{}, c.general, c.first, c.second});
		scene::CQuake3ShaderSceneNode* node = add(shader);
		driver->Drawn.clear();
		smgr->drawAll();
		// A first stage without a map is skipped, leaving one draw. The check looks only at the
		// first line, so every row must have a non-empty first stage, with map leading if it is
		// there at all.
		const size_t expected = c.first[0].first == "map" ? 2 : 1;
		ASSERT_EQ(driver->Drawn.size(), expected);
		for (size_t i = 0; i < expected; ++i)
		{
			// Turns the draw number back into a stage number. In the "disable" row draw 0 is the
			// second stage, so k is 1 while i is 0.
			const size_t k = c.first[0].first == "map" ? i : 1;
			EXPECT_EQ(driver->Drawn[i].getFlag(video::EMF_BACK_FACE_CULLING), c.culling);
			EXPECT_EQ(driver->Drawn[i].getZBufferFunc(), c.depthFunc[k]) << i;
			EXPECT_EQ(driver->Drawn[i].getFlag(video::EMF_ZWRITE_ENABLE), c.depthWrite[i]) << i;
			EXPECT_FALSE(driver->Drawn[i].getFlag(video::EMF_LIGHTING));
		}
		node->remove();
	}
}

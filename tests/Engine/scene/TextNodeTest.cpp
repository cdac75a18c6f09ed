/*
 * Checks the two text nodes: one draws through its font at a projected screen point, the other
 * builds a textured quad per glyph that turns to the camera. Fake fonts and sprite banks supply
 * glyphs of known size, so texture coordinates, corner positions and colours can be worked out by
 * hand. The billboard's quads, with their colours and texture coordinates, exist once the text is
 * set; their positions are checked only after the node has registered with a camera in the scene.
 */
#include "NodeKindTestHelpers.h"
#include "RecordingLogger.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

using zov::u32;
using zov::core::dimension2d;
using zov::core::rect;
using zov::core::vector3df;
using zov::test::FakeFont;
using zov::test::FakeSpriteBank;
using zov::test::FakeTexture;
using zov::test::NodeDriver;
namespace scene = zov::scene;
namespace video = zov::video;
namespace io = zov::io;

namespace
{
// Turns a small number into the pointer-sized render data that the billboard text reads as a
// buffer number plus one.
void* data(std::uintptr_t value)
{
	return reinterpret_cast<void*>(value);
}

// Gives each test a font of three glyphs spread over two textures, so the split of a text into one
// buffer per texture can be seen.
class TextNodeTest : public zov::test::NodeSceneTest
{
protected:
	void SetUp() override
	{
		NodeSceneTest::SetUp();
		bank = new FakeSpriteBank();
		for (int i = 0; i < 2; ++i)
		{
			FakeTexture* t = new FakeTexture(i == 0 ? "glyphs0" : "glyphs1");
			t->Size = dimension2d<zov::s32>(32, 64);
			bank->addTexture(t);
			// The bank holds its own reference from here on.
			t->drop();
		}
		// 'A' and 'B' on texture 0, 'C' on texture 1.
		bank->addGlyph(0, rect<zov::s32>(0, 0, 8, 16));
		// Glyphs are numbered in the order they are added, and the letters follow it from 'A' on,
		// so a fourth one becomes 'D'.
		bank->addGlyph(0, rect<zov::s32>(8, 0, 16, 16));
		bank->addGlyph(1, rect<zov::s32>(4, 8, 10, 24));
		font = new FakeFont(bank);
	}
	void TearDown() override
	{
		font->drop();
		bank->drop();
		NodeSceneTest::TearDown();
	}

	// A camera at (0, 0, -10) looking at the origin, up +Y.
	scene::ICameraSceneNode* addCamera()
	{
		scene::ICameraSceneNode* camera =
		    smgr->addCameraSceneNode(nullptr, vector3df(0, 0, -10), vector3df(0, 0, 0));
		camera->updateAbsolutePosition();
		return camera;
	}

	// Adds a billboard text with ID 7, green at the top and blue at the bottom. The result is null
	// if the manager refuses or returns another kind of node.
	scene::CBillboardTextSceneNode*
	addBillboardText(const wchar_t* text, dimension2d<zov::f32> size = dimension2d<zov::f32>(10, 4))
	{
		scene::ITextSceneNode* node =
		    smgr->addBillboardTextSceneNode(font, text, nullptr, size, vector3df(0, 0, 0), 7,
		                                    video::SColor(0xFF00FF00), video::SColor(0xFF0000FF));
		return dynamic_cast<scene::CBillboardTextSceneNode*>(node);
	}

	FakeSpriteBank* bank = nullptr;
	FakeFont* font = nullptr;
};
} // namespace

TEST_F(TextNodeTest, TextNodeDrawsCentredOnTheProjectedPointThroughItsFont)
{
	// Answers with a fixed screen point and remembers what it was asked, so the test doesn't
	// depend on real projection maths.
	zov::test::FixedCollisionManager* coll = new zov::test::FixedCollisionManager();
	scene::ICameraSceneNode* camera = addCamera();
	scene::CTextSceneNode* node =
	    new scene::CTextSceneNode(3, font, coll, vector3df(1, 2, 3), L"Hello", video::SColor(0xFF112233));
	smgr->getRootSceneNode()->addChild(node);
	node->drop();
	EXPECT_EQ(node->getType(), scene::ESNT_TEXT);
	EXPECT_EQ(node->getAutomaticCulling(), scene::EAC_OFF);
	// The fixture's reference and the node's.
	EXPECT_EQ(font->getReferenceCount(), 2);

	smgr->drawAll();
	ASSERT_EQ(font->Draws.size(), 1u);
	const FakeFont::Draw& d = font->Draws[0];
	EXPECT_EQ(d.Text, L"Hello");
	// The projected point (100, 50) as a rectangle one pixel wide and high. Both centring flags
	// then place the text around it.
	EXPECT_EQ(d.Position, rect<zov::s32>(100, 50, 101, 51));
	EXPECT_EQ(d.Color, 0xFF112233u);
	EXPECT_TRUE(d.HCenter);
	EXPECT_TRUE(d.VCenter);
	EXPECT_FALSE(d.Clipped);
	EXPECT_EQ(coll->LastPosition, vector3df(1, 2, 3));
	EXPECT_EQ(coll->LastCamera, camera);

	// The box never follows the text.
	node->setText(nullptr);
	// A null text is stored as an empty one, so getText still returns a string.
	EXPECT_STREQ(node->getText(), L"");
	node->setTextColor(video::SColor(0xFF000000));
	EXPECT_EQ(node->getTextColor().color(), 0xFF000000u);
	EXPECT_TRUE(node->getBoundingBox() == zov::core::aabbox3df(-1, -1, -1, 1, 1, 1));

	// Without a collision manager it registers but draws nothing.
	scene::CTextSceneNode* blind = new scene::CTextSceneNode(4, font, nullptr, vector3df(0, 0, 0), L"x");
	smgr->getRootSceneNode()->addChild(blind);
	blind->drop();
	font->Draws.clear();
	smgr->drawAll();
	// The one draw is the first node's, whose empty text still goes to the font; the node without
	// a collision manager adds none.
	EXPECT_EQ(font->Draws.size(), 1u);
	coll->drop();
}

TEST_F(TextNodeTest, ManagerNeedsAFontForEitherTextNode)
{
	EXPECT_EQ(smgr->addTextSceneNode(nullptr, L"x"), nullptr);
	EXPECT_EQ(smgr->addBillboardTextSceneNode(nullptr, L"x"), nullptr);
	// The factory has no font to pass on, so it can't create a text node by name.
	EXPECT_EQ(smgr->addSceneNode("text"), nullptr);

	scene::ISceneNode* parent = smgr->addEmptySceneNode();
	scene::ITextSceneNode* text =
	    smgr->addTextSceneNode(font, L"hi", video::SColor(0xFFFFFFFF), parent, vector3df(0, 0, 0), 9);
	ASSERT_NE(dynamic_cast<scene::CTextSceneNode*>(text), nullptr);
	EXPECT_EQ(text->getParent(), parent);
	EXPECT_EQ(text->getID(), 9);
	EXPECT_EQ(text->getReferenceCount(), 1);
}

TEST_F(TextNodeTest, BillboardTextBuildsOneQuadPerGlyphInItsTexturesBuffer)
{
	scene::CBillboardTextSceneNode* node = addBillboardText(L"AB");
	ASSERT_NE(node, nullptr);
	EXPECT_EQ(node->getID(), 7);
	// One material and buffer for each texture of the bank, whether the text uses it or not: "AB"
	// leaves the second empty.
	ASSERT_EQ(node->getMaterialCount(), 2u);
	scene::IMeshBuffer* b0 = node->getMesh()->getMeshBuffer(0);
	scene::IMeshBuffer* b1 = node->getMesh()->getMeshBuffer(1);
	// Two glyphs of four vertices and six indices each.
	EXPECT_EQ(b0->getVertexCount(), 8u);
	EXPECT_EQ(b0->getIndexCount(), 12u);
	EXPECT_EQ(b1->getVertexCount(), 0u);
	EXPECT_EQ(b1->getIndexCount(), 0u);

	// Materials: alpha-channel transparency over the bank's textures.
	const video::SMaterial& m = b1->getMaterial();
	EXPECT_EQ(m.getMaterialType(), video::EMT_TRANSPARENT_ALPHA_CHANNEL);
	EXPECT_FLOAT_EQ(m.getParam1(), 1.f / 255.f);
	EXPECT_FALSE(m.getFlag(video::EMF_LIGHTING));
	EXPECT_FALSE(m.getFlag(video::EMF_ZWRITE_ENABLE));
	EXPECT_FALSE(m.getFlag(video::EMF_BACK_FACE_CULLING));
	EXPECT_EQ(m.getTexture(0), bank->getTexture(1));
	EXPECT_EQ(node->getAutomaticCulling(), scene::EAC_BOX);

	// The second glyph: rectangle (8,0)-(16,16) of a 32 x 64 texture, half a texel wider.
	const auto* v = static_cast<const video::S3DVertex*>(b0->getVertices());
	const float dW = 1.f / 32, dH = 1.f / 64;
	// 16/32 plus half a texel of 1/64 is 0.515625 across, and 16/64 plus 1/128 is 0.2578125 down.
	// Vertex 4 is the second glyph's bottom right corner.
	EXPECT_FLOAT_EQ(v[4].TCoords.X, 16 * dW + 0.5f * dW);
	EXPECT_FLOAT_EQ(v[4].TCoords.Y, 16 * dH + 0.5f * dH);
	EXPECT_FLOAT_EQ(v[5].TCoords.Y, -0.5f * dH);
	// The left edge moves outwards as well: 8/32 - 1/64 = 0.234375.
	EXPECT_FLOAT_EQ(v[6].TCoords.X, 8 * dW - 0.5f * dW);
	EXPECT_EQ(v[7].TCoords.X, v[6].TCoords.X);
	// Bottom colour on vertices 0 and 3, top on 1 and 2.
	EXPECT_EQ(v[4].Color.color(), 0xFF0000FFu);
	EXPECT_EQ(v[7].Color.color(), 0xFF0000FFu);
	EXPECT_EQ(v[5].Color.color(), 0xFF00FF00u);
	EXPECT_EQ(v[6].Color.color(), 0xFF00FF00u);
	const zov::u16* idx = b0->getIndices();
	const std::vector<zov::u16> second(idx + 6, idx + 12);
	// The pattern of a quad is 0, 2, 1, 0, 3, 2; the second one is shifted by the four vertices
	// before it.
	EXPECT_EQ(second, (std::vector<zov::u16>{4, 6, 5, 4, 7, 6}));
}

TEST_F(TextNodeTest, BillboardTextFacesTheCameraCentredOnTheNode)
{
	addCamera();
	scene::CBillboardTextSceneNode* node = addBillboardText(L"AB");
	ASSERT_NE(node, nullptr);
	// Places the corners for the active camera, which is why the camera is added first.
	node->OnRegisterSceneNode();

	// Widths 8 and 8, kernings 2 and 3: the text spans 21 units of which the
	// last kerning is not drawn; 10 world units wide, 4 high.
	const scene::IMeshBuffer* b0 = node->getMesh()->getMeshBuffer(0);
	const auto* v = static_cast<const video::S3DVertex*>(b0->getVertices());
	const float left = -5.f;
	// The glyphs and kernings add up to 8 + 2 + 8 + 3 = 21 units over a width of 10. Without the
	// last 3 the text ends at -5 + 10 * 18 / 21, about 3.57, so it sits slightly left of the
	// middle.
	const float right = -5.f + 10.f * 18.f / 21.f;
	// Vertex 2 is a left corner and vertex 0 a right one; vertex 4 is thus the right edge of the
	// second glyph.
	EXPECT_NEAR(v[2].Pos.X, left, 1e-5);
	EXPECT_NEAR(v[4].Pos.X, right, 1e-5);
	EXPECT_NEAR(v[0].Pos.Y, -2.f, 1e-5); // vertex 0 is the bottom right corner
	EXPECT_NEAR(v[1].Pos.Y, 2.f, 1e-5);
	// The camera stands at Z = -10, so the quads' normals point towards -Z.
	EXPECT_TRUE(v[3].Normal.equals(vector3df(0, 0, -1)));
	// The second glyph starts after the first glyph and its kerning.
	EXPECT_NEAR(v[6].Pos.X, left + 10.f * 10.f / 21.f, 1e-5);

	const zov::core::aabbox3df& box = node->getBoundingBox();
	EXPECT_NEAR(box.MinEdge.X, left, 1e-5);
	EXPECT_NEAR(box.MaxEdge.X, right, 1e-5);
	EXPECT_NEAR(box.MaxEdge.Y, 2.f, 1e-5);

	// Moved: the quads follow in world space, the box stays in the node's own space.
	node->setPosition(vector3df(100, 0, 0));
	node->updateAbsolutePosition();
	// Has to follow updateAbsolutePosition, or the quads would be laid out around the old
	// position.
	node->OnRegisterSceneNode();
	// v was fetched before the move, so this also relies on the vertices being rewritten in place.
	EXPECT_NEAR(v[2].Pos.X, 100 + left, 1e-4);
	EXPECT_NEAR(node->getBoundingBox().MinEdge.X, left, 1e-4);
}

TEST_F(TextNodeTest, BillboardTextRegistersAndDrawsOneEntryPerFontTexture)
{
	addCamera();
	scene::CBillboardTextSceneNode* node = addBillboardText(L"AB");
	ASSERT_NE(node, nullptr);
	smgr->drawAll();

	// The second buffer is empty for "AB" and is drawn all the same.
	ASSERT_EQ(driver->Buffers.size(), 2u);
	std::vector<const scene::IMeshBuffer*> drawn = {driver->Buffers[0].Buffer, driver->Buffers[1].Buffer};
	// Sorting both lists leaves the drawing order out of the comparison.
	std::sort(drawn.begin(), drawn.end());
	std::vector<const scene::IMeshBuffer*> expected = {node->getMesh()->getMeshBuffer(0),
	                                                   node->getMesh()->getMeshBuffer(1)};
	std::sort(expected.begin(), expected.end());
	EXPECT_EQ(drawn, expected);
	for (const auto& d : driver->Buffers)
	{
		// The vertices are already in world space; the node's own transformation on top would move
		// them twice.
		EXPECT_TRUE(d.World.isIdentity());
		EXPECT_EQ(d.Material.getTexture(0), d.Buffer->getMaterial().getTexture(0));
	}

	// Render data 0 draws nothing; render data b + 1 draws buffer b.
	driver->clearDraws();
	node->render(data(0));
	// 5 would mean buffer 4, past the two there are, and is ignored.
	node->render(data(5));
	EXPECT_TRUE(driver->Buffers.empty());
	node->render(data(2));
	ASSERT_EQ(driver->Buffers.size(), 1u);
	EXPECT_EQ(driver->Buffers[0].Buffer, node->getMesh()->getMeshBuffer(1));

	// An empty text leaves the buffers empty but still registers both.
	node->setText(L"");
	// The old quads go as soon as the text is set, before any registration.
	EXPECT_EQ(node->getMesh()->getMeshBuffer(0)->getVertexCount(), 0u);
	driver->clearDraws();
	smgr->drawAll();
	EXPECT_EQ(driver->Buffers.size(), 2u);
}

TEST_F(TextNodeTest, BillboardColoursAndSize)
{
	scene::CBillboardTextSceneNode* node = addBillboardText(L"AC", dimension2d<zov::f32>(0, 5));
	ASSERT_NE(node, nullptr);
	// A width or height of 0 is replaced by 1, here at creation and below in setSize.
	EXPECT_EQ(node->getSize(), dimension2d<zov::f32>(1, 5));
	node->setSize(dimension2d<zov::f32>(3, 0));
	EXPECT_EQ(node->getSize(), dimension2d<zov::f32>(3, 1));

	// Reads the four corner colours of a buffer's first quad, which must exist. Buffer 1 is used
	// below since it holds only the 'C'.
	auto colours = [&](u32 buffer)
	{
		const scene::IMeshBuffer* b = node->getMesh()->getMeshBuffer(buffer);
		const auto* v = static_cast<const video::S3DVertex*>(b->getVertices());
		return std::vector<u32>{v[0].Color.color(), v[1].Color.color(), v[2].Color.color(),
		                        v[3].Color.color()};
	};

	node->setColor(video::SColor(0xFFFF0000));
	EXPECT_EQ(colours(1), (std::vector<u32>(4, 0xFFFF0000u)));
	video::SColor top, bottom;
	node->getColor(top, bottom);
	// The overall colour painted the quads but left the stored top and bottom colours alone.
	EXPECT_EQ(top.color(), 0xFF00FF00u);
	EXPECT_EQ(bottom.color(), 0xFF0000FFu);

	// New quads take the stored colours again, not the overall one.
	node->setText(L"C");
	EXPECT_EQ(colours(1), (std::vector<u32>{0xFF0000FFu, 0xFF00FF00u, 0xFF00FF00u, 0xFF0000FFu}));

	node->setColor(video::SColor(0xFF111111), video::SColor(0xFF222222));
	// The first argument is the top colour, on vertices 1 and 2, the second the bottom one, on 0
	// and 3.
	EXPECT_EQ(colours(1), (std::vector<u32>{0xFF222222u, 0xFF111111u, 0xFF111111u, 0xFF222222u}));

	// The text colour is kept but changes no quad.
	node->setTextColor(video::SColor(0xFF333333));
	EXPECT_EQ(colours(1)[0], 0xFF222222u);
}

TEST_F(TextNodeTest, BillboardTextRefusesFontsWithoutGlyphSprites)
{
	// Must exist before the node does, as the message is logged while the node is being created.
	zov::test::RecordingLogger logger;
	zov::test::PlainFont* plain = new zov::test::PlainFont();
	addCamera();
	scene::ITextSceneNode* node =
	    smgr->addBillboardTextSceneNode(plain, L"AB", nullptr, dimension2d<zov::f32>(10, 4));
	ASSERT_NE(node, nullptr);
	EXPECT_TRUE(logger.contains("Sorry, CBillboardTextSceneNode does not support this font type",
	                            zov::ELL_INFORMATION));
	// Only the test's reference is left: the node doesn't hold on to a font it can't use.
	EXPECT_EQ(plain->getReferenceCount(), 1);
	EXPECT_EQ(node->getMaterialCount(), 0u);
	EXPECT_NE(node->getMaterial(0), nullptr); // the node material
	// The text is kept even though no quad was built for it.
	EXPECT_STREQ(static_cast<scene::CBillboardTextSceneNode*>(node)->getText(), L"AB");
	smgr->drawAll();
	EXPECT_TRUE(driver->Buffers.empty());

	// A font that calls itself a bitmap font without being one is refused too.
	plain->Type = zov::gui::EGFT_BITMAP;
	// The type the font reports isn't enough; the object itself has to be a bitmap font, or the
	// node would look for glyphs that aren't there.
	scene::ITextSceneNode* pretender = smgr->addBillboardTextSceneNode(plain, L"AB");
	ASSERT_NE(pretender, nullptr);
	EXPECT_EQ(pretender->getMaterialCount(), 0u);
	plain->drop();
}

TEST_F(TextNodeTest, BillboardTextSkipsGlyphsItCannotFind)
{
	// 'Z' has no sprite; a sprite naming a missing texture is left out too.
	bank->addGlyph(5, rect<zov::s32>(0, 0, 4, 4)); // 'D'
	// The bank has textures 0 and 1 only, so the 'D' naming texture 5 gets no quad, and neither
	// does the 'Z'. That leaves the four vertices of the 'A'.
	scene::CBillboardTextSceneNode* node = addBillboardText(L"AZD");
	ASSERT_NE(node, nullptr);
	EXPECT_EQ(node->getMesh()->getMeshBuffer(0)->getVertexCount(), 4u);
	addCamera();
	// Laying out the text walks the letters again and must pass over the same ones, so that the
	// quads still match their glyphs.
	node->OnRegisterSceneNode();
	EXPECT_EQ(node->getMesh()->getMeshBuffer(0)->getVertexCount(), 4u);
}

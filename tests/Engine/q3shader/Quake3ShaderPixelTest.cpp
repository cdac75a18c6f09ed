// Shader nodes on the OpenGL ES driver: a scrolling stage moves its texture
// on screen, and a real level's shader faces draw through their shaders.
#include "HeadlessDevice.h"
#include "ScopedTempDir.h"
#include "ShaderFixtures.h"
#include "scene/CQ3LevelMesh.h"
#include "scene/CQuake3ShaderSceneNode.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace zov;
using test::TestShader;

namespace
{
// Width and height of the square picture in pixels. The pixel limits in both tests are worked out
// from it.
constexpr s32 Size = 64;

// An uncompressed 32-bit TGA: the left half of each row white, the right half black.
void writeHalfWhiteTga(const std::filesystem::path& file, u8 side)
{
	// Binary mode matters, since text mode may rewrite bytes that look like line ends on some
	// platforms.
	std::ofstream out(file, std::ios::binary);
	const u8 header[18] = {0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, side, 0, side, 0, 32, 8};
	out.write(reinterpret_cast<const char*>(header), sizeof(header));
	for (u32 y = 0; y < side; ++y)
		for (u32 x = 0; x < side; ++x)
		{
			// With a side of 8, columns 0 to 3 are white and 4 to 7 black. An odd side would give
			// white the smaller part: 5 / 2 is 2 columns of 5.
			const u8 v = x < side / 2u ? 255 : 0;
			const u8 bgra[4] = {v, v, v, 255};
			out.write(reinterpret_cast<const char*>(bgra), 4);
		}
}

class Quake3ShaderPixelTest : public ::testing::Test
{
protected:
	// A fatal failure here keeps the test body from running, so tests may use these pointers
	// unchecked. They are borrowed from gl and must not be dropped.
	void SetUp() override
	{
		ASSERT_TRUE(gl.valid()) << gl.error();
		device = gl.device();
		driver = gl.driver();
		smgr = gl.smgr();
	}
	// The scene is animated to the given time before it is drawn, so a test chooses the moment at
	// which a moving texture is seen.
	void drawFrame(u32 timeMs)
	{
		smgr->getRootSceneNode()->OnAnimate(timeMs);
		gl.drawScene();
	}
	// Red of the pixel row through the middle, left to right.
	std::vector<u8> middleRow() const
	{
		std::vector<u8> row;
		for (int x = 0; x < Size; ++x)
			row.push_back(static_cast<u8>(gl.context().pixel(x, Size / 2) >> 24));
		return row;
	}
	u32 coveredPixels() const { return static_cast<u32>(gl.coverage().count); }
	// The near plane is 1 unit from the eye, so whatever is to be seen must be farther away than
	// that. The up vector must not run along the line of sight.
	void orthoCamera(const core::vector3df& eye, const core::vector3df& target, f32 width, f32 height,
	                 const core::vector3df& up = core::vector3df(0, 1, 0))
	{
		gl.orthoCamera(eye, target, width, height, 1.f, 100000.f)->setUpVector(up);
	}

	test::HeadlessDevice gl{Size, Size};
	ZovDevice* device = nullptr;
	video::IVideoDriver* driver = nullptr;
	scene::ISceneManager* smgr = nullptr;
};
} // namespace

TEST_F(Quake3ShaderPixelTest, ScrollingStageMovesHalfATexturePerSecond)
{
	test::ScopedTempDir dir;
	// The shader asks for "stripe" with no folder or extension; mounting the temporary folder is
	// what lets that name reach this file.
	writeHalfWhiteTga(dir.path() / "stripe.tga", 8);
	ASSERT_TRUE(device->getFileSystem()->addFolderFileArchive(dir.path().string().c_str(), true, false));

	// Scrolling by 0.5 a second moves the texture half its width in each second. With culling off
	// the quad shows whichever way its corners wind.
	TestShader shader({{}, {{"cull", "none"}}, {{"map", "stripe"}, {"tcmod", "scroll 0.5 0"}}});
	scene::CMeshBuffer<video::S3DVertex2TCoords>* quad = test::levelBuffer();
	auto* node = static_cast<scene::CQuake3ShaderSceneNode*>(smgr->addQuake3SceneNode(quad, shader.get()));
	// Only the test's own reference ends here; the node goes on drawing the quad in the frames
	// below.
	quad->drop();
	ASSERT_NE(node, nullptr);
	ASSERT_NE(node->getStageTextures()[2].Textures[0], nullptr);
	// The view is 2 by 2 units around the quad's centre, so the quad fills the picture exactly and
	// each half of the stripe covers 32 of the 64 columns.
	orthoCamera(core::vector3df(1, 1, -10), core::vector3df(1, 1, 0), 2.f, 2.f);

	drawFrame(0);
	const std::vector<u8> still = middleRow();
	drawFrame(1000);
	const std::vector<u8> shifted = middleRow();
	drawFrame(2000);
	const std::vector<u8> back = middleRow();

	// Half a texture in a second turns the stripe over; a whole one restores it.
	u32 white = 0, swapped = 0;
	// Two columns at either side and the two in the middle are left out, because black and white
	// meet there and a column may fall either way. That leaves 64 - 4 - 2 = 58 columns.
	for (int x = 2; x < Size - 2; ++x)
	{
		if (x == Size / 2 - 1 || x == Size / 2)
			continue;
		white += still[x] > 128;
		swapped += (still[x] > 128) != (shifted[x] > 128);
		EXPECT_EQ(still[x] > 128, back[x] > 128) << x;
	}
	// About half of the 58 columns, 29, should be white. The limits allow 27 to 33, which rules
	// out a blank picture that would compare equal in every frame.
	EXPECT_GT(white, static_cast<u32>(Size / 2 - 6));
	EXPECT_LT(white, static_cast<u32>(Size / 2 + 2));
	// Every compared column must change colour, 58 in all, so a shift of the wrong size fails.
	EXPECT_EQ(swapped, static_cast<u32>(Size - 6));
}

TEST_F(Quake3ShaderPixelTest, RealLevelShaderFacesDrawThroughTheirShaders)
{
	const std::filesystem::path folder = "/usr/share/games/openarena/baseoa";
	io::IFileSystem* fs = device->getFileSystem();
	// A missing or unreadable archive skips the test instead of failing it, since the game data is
	// an optional install.
	for (const char* pak : {"pak0.pk3", "pak1-maps.pk3", "pak4-textures.pk3"})
		if (!std::filesystem::exists(folder / pak) ||
		    !fs->addZipFileArchive((folder / pak).string().c_str(), true, false))
			GTEST_SKIP() << "openarena-data is not installed (install it with scripts/test.sh)";

	scene::CQ3LevelMesh* level = new scene::CQ3LevelMesh(fs, smgr);
	io::IReadFile* file = fs->createAndOpenFile("maps/oa_dm1.bsp");
	ASSERT_NE(file, nullptr);
	ASSERT_TRUE(level->loadFile(file));
	file->drop();

	scene::IMesh* shaded = level->getMesh(1);
	ASSERT_NE(shaded, nullptr);
	u32 nodes = 0, textured = 0;
	for (u32 i = 0; i < shaded->getMeshBufferCount(); ++i)
	{
		scene::IMeshBuffer* buffer = shaded->getMeshBuffer(i);
		// The buffer's second material parameter carries the shader's index as a float. A negative
		// one becomes a null shader, for which the manager makes no node, and the loop moves on.
		const s32 id = static_cast<s32>(buffer->getMaterial().getParam2());
		const scene::quake3::SShader* shader = id >= 0 ? level->getShader(static_cast<u32>(id)) : nullptr;
		auto* node = static_cast<scene::CQuake3ShaderSceneNode*>(smgr->addQuake3SceneNode(buffer, shader));
		if (!node)
			continue;
		++nodes;
		const auto& stages = node->getStageTextures();
		for (u32 k = 0; k < stages.size(); ++k)
			for (u32 t = 0; t < stages[k].Textures.size(); ++t)
				textured += stages[k].Textures[t] != nullptr;
	}
	// Without this check the loops below could run over nothing.
	ASSERT_GT(nodes, 0u);
	EXPECT_GT(textured, 0u);

	// Each face group seen square-on from the side that shows most of it: the
	// best of them fills a good part of the view.
	u32 best = 0;
	for (scene::ISceneNode* node : smgr->getRootSceneNode()->getChildren())
		node->setVisible(false);
	const core::vector3df sides[] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
	// The nodes are copied out first, so the loop does not depend on the root's child list staying
	// unchanged while cameras are set up and frames drawn.
	core::array<scene::ISceneNode*> faces;
	for (scene::ISceneNode* node : smgr->getRootSceneNode()->getChildren())
		faces.push_back(node);
	for (u32 i = 0; i < faces.size(); ++i)
	{
		faces[i]->setVisible(true);
		// The transformed box uses the absolute position, which must be brought up to date before
		// the first frame.
		faces[i]->updateAbsolutePosition();
		const core::aabbox3df box = faces[i]->getTransformedBoundingBox();
		// The box's diagonal is enough to fit it from any side. The extra unit keeps it behind the
		// near plane: a diagonal of 5 puts the eye 6 from the centre, and no part of the box is
		// nearer than 3.5.
		const f32 side = box.getExtent().getLength() + 1.f;
		for (const core::vector3df& dir : sides)
		{
			// Looking along Y, the usual up vector would be parallel to the view, so Z takes its
			// place.
			const core::vector3df up = dir.Y != 0 ? core::vector3df(0, 0, 1) : core::vector3df(0, 1, 0);
			orthoCamera(box.getCenter() + dir * side, box.getCenter(), side, side, up);
			drawFrame(1500);
			best = std::max(best, coveredPixels());
		}
		faces[i]->setVisible(false);
	}
	// A tenth of the 4096 pixels, so the best view must cover at least 410.
	EXPECT_GT(best, static_cast<u32>(Size * Size / 10));
	level->drop();
}

// The batched quad layer: batching per material in its cache modes, what it
// hands the driver, the layer alpha, emptying and cloning.
#include "3D/VKTextSceneNode.h"
#include "FakeTexture.h"
#include "LayerTestDriver.h"
#include "scene/CSceneManager.h"

#include <gtest/gtest.h>

using namespace zov;
using quill::test::LayerTestDriver;

namespace
{
// Each test starts with a fresh layer under the scene root, in mode 0 unless it calls
// ChangeCacheMode. The driver records each draw in Draws, so tests compare that list with the
// layer's batches.
class VKTextSceneNodeTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		driver = new LayerTestDriver();
		smgr = new scene::CSceneManager(driver, nullptr, nullptr);
		layer = new VKTextSceneNode(smgr->getRootSceneNode(), smgr, 7);
		// The root took its own reference when the layer was created as its child. Giving up the
		// creation reference here leaves the scene as the owner, so the raw pointer stays valid
		// until smgr goes.
		layer->drop();
		texA = new test::FakeTexture("a");
		texB = new test::FakeTexture("b");
		matA.setTexture(0, texA);
		matB.setTexture(0, texB);
	}
	void TearDown() override
	{
		// matA and matB are members and outlive this function, so their texture slots are cleared
		// before the textures are released.
		matA.setTexture(0, nullptr);
		matB.setTexture(0, nullptr);
		texA->drop();
		texB->drop();
		smgr->drop();
		driver->drop();
	}

	// A quad at depth z whose vertices are numbered by their u coordinate.
	void append(const video::SMaterial& material, f32 z = 0.f)
	{
		// All four points lie on the line y = 0. The shape does not matter to the tests, which
		// look at counts, indices, depth and material.
		video::S3DVertex quad[4];
		for (int i = 0; i < 4; ++i)
			quad[i] = video::S3DVertex(f32(i), 0, z, 0, 0, 1, video::SColor(0xFFFFFFFF), f32(i), 0);
		// Two triangles, 0-1-3 and 3-1-2, so each quad adds 4 vertices, 6 indices and 2
		// primitives.
		static const u16 indices[6] = {0, 1, 3, 3, 1, 2};
		layer->AppendQuad(material, quad, 4, indices, 6);
	}

	LayerTestDriver* driver = nullptr;
	scene::ISceneManager* smgr = nullptr;
	VKTextSceneNode* layer = nullptr;
	video::ITexture* texA = nullptr;
	video::ITexture* texB = nullptr;
	video::SMaterial matA;
	video::SMaterial matB;
};
} // namespace

TEST_F(VKTextSceneNodeTest, ModeZeroOpensOneBatchPerMaterialAndOffsetsIndices)
{
	// The third quad goes back to the first batch although another material came in between. A, B,
	// A therefore gives two batches with 8 and 4 vertices, not three.
	append(matA);
	append(matB);
	append(matA);
	ASSERT_EQ(layer->getMaterialCount(), 2u);
	EXPECT_EQ(layer->getMaterial(0)->getTexture(0), texA);
	EXPECT_EQ(layer->getMaterial(1)->getTexture(0), texB);
	EXPECT_EQ(layer->GetBatchVertexCount(0), 8u);
	EXPECT_EQ(layer->GetBatchVertexCount(1), 4u);
	ASSERT_EQ(layer->GetBatchIndexCount(0), 12u);
	// The second quad's indices are raised by the 4 vertices already in the batch: 0, 1, 3, 3, 1,
	// 2 becomes 4, 5, 7, 7, 5, 6.
	const u16 expected[12] = {0, 1, 3, 3, 1, 2, 4, 5, 7, 7, 5, 6};
	for (u32 i = 0; i < 12; ++i)
		EXPECT_EQ(layer->GetBatchIndices(0)[i], expected[i]) << i;

	// Nothing is drawn until the layer is rendered; then one draw per batch.
	EXPECT_TRUE(driver->Draws.empty());
	layer->render(nullptr);
	ASSERT_EQ(driver->Draws.size(), 2u);
	EXPECT_EQ(driver->Draws[0].vertexCount, 8u);
	// 12 indices make 4 triangles.
	EXPECT_EQ(driver->Draws[0].primitiveCount, 4u);
	EXPECT_EQ(driver->Draws[0].type, scene::EPT_TRIANGLES);
	EXPECT_EQ(driver->Draws[0].material.getTexture(0), texA);
	EXPECT_EQ(driver->Draws[1].primitiveCount, 2u);
	// A draw through render has depth writes of transparent materials on, the opposite of a mode 1
	// draw.
	EXPECT_TRUE(driver->Draws[0].transparentZWrite);

	// Rendering does not empty: a second render draws the same quads again.
	layer->render(nullptr);
	EXPECT_EQ(driver->Draws.size(), 4u);
	// Mode 0 draws only through render.
	layer->renderIMM();
	EXPECT_EQ(driver->Draws.size(), 4u);

	// In mode 0 emptying removes the batches themselves, so the render that follows adds nothing
	// to the 4 recorded draws.
	layer->ClearMeshBuffers();
	EXPECT_EQ(layer->getMaterialCount(), 0u);
	layer->render(nullptr);
	EXPECT_EQ(driver->Draws.size(), 4u);
}

TEST_F(VKTextSceneNodeTest, ModeOneDrawsTheBatchWhenTheMaterialChanges)
{
	layer->ChangeCacheMode(VKTextSceneNode::CACHE_MODE_IMMEDIATE);
	append(matA);
	append(matA);
	EXPECT_TRUE(driver->Draws.empty());
	// The change of material draws the two waiting quads of matA, 8 vertices, before the new quad
	// is stored. The quad of matB then waits in the same single batch.
	append(matB);
	ASSERT_EQ(driver->Draws.size(), 1u);
	EXPECT_EQ(driver->Draws[0].vertexCount, 8u);
	EXPECT_EQ(driver->Draws[0].material.getTexture(0), texA);
	// Drawn at once, with depth writes of transparent materials off.
	EXPECT_FALSE(driver->Draws[0].transparentZWrite);
	ASSERT_EQ(layer->getMaterialCount(), 1u);
	EXPECT_EQ(layer->getMaterial(0)->getTexture(0), texB);
	EXPECT_EQ(layer->GetBatchVertexCount(0), 4u);
	// The batch was emptied by its draw, so the new quad's indices count from 0 again and are not
	// raised by 8.
	EXPECT_EQ(layer->GetBatchIndices(0)[0], 0u);

	// Emptying keeps the single batch with a default material and no quads.
	layer->ClearMeshBuffers();
	ASSERT_EQ(layer->getMaterialCount(), 1u);
	EXPECT_EQ(layer->GetBatchVertexCount(0), 0u);
	EXPECT_EQ(layer->getMaterial(0)->getTexture(0), nullptr);
	EXPECT_TRUE(*layer->getMaterial(0) == video::SMaterial());
	// The draw of matA is still on record. Clearing the list lets the last check show that an
	// empty batch submits no draw at all.
	driver->Draws.clear();
	layer->renderIMM();
	EXPECT_TRUE(driver->Draws.empty());
}

TEST_F(VKTextSceneNodeTest, OtherModesOnlyFillExistingBatches)
{
	// The batch for matA has to be opened in mode 0 first. In mode 2 the quad of matB finds no
	// batch and is dropped, while the second quad of matA joins its own: 4 + 4 = 8 vertices.
	append(matA);
	layer->ChangeCacheMode(2);
	append(matB);
	append(matA);
	ASSERT_EQ(layer->getMaterialCount(), 1u);
	EXPECT_EQ(layer->GetBatchVertexCount(0), 8u);
}

TEST_F(VKTextSceneNodeTest, AppendingLowersTheCallersDepthByOneHundredth)
{
	video::S3DVertex quad[4];
	for (auto& v : quad)
		v.Pos.Z = 0.5f;
	const u16 indices[6] = {0, 1, 3, 3, 1, 2};
	layer->AppendQuad(matA, quad, 4, indices, 6);
	// The change is made in the caller's own array, not just in the stored copy. A caller who
	// reuses the array starts from 0.49, not 0.5.
	for (const auto& v : quad)
		EXPECT_FLOAT_EQ(v.Pos.Z, 0.49f);
	EXPECT_FLOAT_EQ(layer->GetBatchVertices(0)[3].Pos.Z, 0.49f);
}

TEST_F(VKTextSceneNodeTest, LayerAlphaBecomesTheBatchMaterialsThirdParameter)
{
	append(matA);
	append(matB);
	const struct
	{
		// The parameter is alpha / 255, so 128 gives 0.50196.
		u8 alpha;
		f32 param3;
	} cases[] = {{255, 1.f}, {128, 0.5019608f}, {0, 0.f}};
	for (const auto& c : cases)
	{
		// The batches survive rendering while the recorded draws pile up, so the list is cleared
		// to see exactly two draws for each alpha.
		driver->Draws.clear();
		layer->SetLayerAlpha(c.alpha);
		layer->render(nullptr);
		ASSERT_EQ(driver->Draws.size(), 2u);
		for (const auto& d : driver->Draws)
			EXPECT_FLOAT_EQ(d.material.getParam3(), c.param3) << int(c.alpha);
		// The value is also left in the layer's own batch material, not only in what the driver
		// received.
		EXPECT_FLOAT_EQ(layer->getMaterial(0)->getParam3(), c.param3);
	}
}

TEST_F(VKTextSceneNodeTest, RendersWithItsAbsoluteTransformation)
{
	layer->setPosition(core::vector3df(0, 0, 330));
	// setPosition changes only the relative position. render is called directly here, without the
	// scene manager's animation pass that would refresh the absolute transformation, so the test
	// does it.
	layer->updateAbsolutePosition();
	append(matA);
	layer->render(nullptr);
	EXPECT_FLOAT_EQ(driver->getTransform(video::ETS_WORLD).getTranslation().Z, 330.f);
}

TEST_F(VKTextSceneNodeTest, SixteenBitIndicesNeverWrap)
{
	// 16,384 quads fill a batch's 65,536 vertices; the next quad of the same
	// material starts over in mode 1 and is dropped in mode 0.
	for (int i = 0; i < 16384; ++i)
		append(matA);
	// 16384 * 4 = 65536 vertices, so the highest index is 65535, the largest a u16 holds. One more
	// vertex would wrap to 0.
	EXPECT_EQ(layer->GetBatchVertexCount(0), 65536u);
	append(matA);
	EXPECT_EQ(layer->GetBatchVertexCount(0), 65536u);

	// Emptying in mode 0 removes the full batch, so the mode 1 half starts from nothing. Appending
	// in mode 0 drew nothing, so the list of draws is empty as well.
	layer->ClearMeshBuffers();
	layer->ChangeCacheMode(VKTextSceneNode::CACHE_MODE_IMMEDIATE);
	for (int i = 0; i < 16385; ++i)
		append(matA);
	// The quad after the 16384th does not fit, so the full batch is drawn first and the new quad
	// begins the next one with 4 vertices.
	ASSERT_EQ(driver->Draws.size(), 1u);
	EXPECT_EQ(driver->Draws[0].vertexCount, 65536u);
	EXPECT_EQ(layer->GetBatchVertexCount(0), 4u);
}

TEST_F(VKTextSceneNodeTest, DrawnByTheSceneManagerWhileVisible)
{
	append(matA);
	smgr->drawAll();
	EXPECT_EQ(driver->Draws.size(), 1u);
	layer->setVisible(false);
	// The hidden node is skipped by the scene manager although its quad is still stored, so the
	// count stays at 1.
	smgr->drawAll();
	EXPECT_EQ(driver->Draws.size(), 1u);
}

TEST_F(VKTextSceneNodeTest, CloneIsAnEmptyLayerWithTheSameTransform)
{
	layer->setPosition(core::vector3df(1, 2, 3));
	layer->setName("TEXT_NODE_LAYER_00");
	append(matA);
	// With a null parent and a null manager the copy takes those of the original, which is why its
	// parent is the root.
	scene::ISceneNode* copy = layer->clone(nullptr, nullptr);
	ASSERT_NE(copy, nullptr);
	EXPECT_EQ(copy->getType(), VKTextSceneNode::SceneNodeType);
	EXPECT_EQ(copy->getID(), 7);
	EXPECT_EQ(copy->getPosition(), core::vector3df(1, 2, 3));
	EXPECT_EQ(copy->getParent(), smgr->getRootSceneNode());
	EXPECT_EQ(copy->getMaterialCount(), 0u);
	// The single reference belongs to the parent, so the test must not drop the copy.
	EXPECT_EQ(copy->getReferenceCount(), 1);
}

TEST(VKTextSceneNodeTypeTest, ReportsItsFourCharacterCode)
{
	// The characters are packed with the first in the lowest byte.
	EXPECT_EQ(static_cast<u32>(VKTextSceneNode::SceneNodeType),
	          u32('v') | (u32('k') << 8) | (u32('t') << 16) | (u32('x') << 24));
}

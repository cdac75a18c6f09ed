// The 2D services as the service root reaches them: the drawing wrappers, the
// factories registered with the scene manager and the texture cache.
#include "3D/TextureCache.h"
#include "3D/VKSceneNodeFactory.h"
#include "Game/Root.h"
#include "GraphicsFixture.h"

using namespace zov;
using quill::test::GraphicsPixelTest;

namespace
{
class GraphicsRootTest : public GraphicsPixelTest
{
protected:
	void TearDown() override
	{
		// The singletons go while the device, driver and Graphics service that Root may point at
		// still exist; the base TearDown then frees those.
		TextureCache::DeleteSingleton();
		Root::DeleteSingleton();
		GraphicsPixelTest::TearDown();
	}
};
} // namespace

TEST_F(GraphicsRootTest, WrappersForwardToTheRootsGraphics)
{
	// Without a service the wrappers do nothing.
	GFX_StartUIRender();
	GFX_EndUIRender();
	Root* root = Root::GetSingletonPtr();
	root->SetGraphics(graphics);
	GFX_Start2DRender(0, 0);
	// A pass attaches its layer when it starts and lets go of it when it ends, so m_batchLayer
	// shows that the wrapper reached this service.
	EXPECT_EQ(graphics->m_batchLayer, layer);
	EXPECT_FALSE(graphics->IsUIRender());
	GFX_End2DRender();
	GFX_StartUIRender();
	EXPECT_TRUE(graphics->IsUIRender());
	GFX_EndUIRender();
	EXPECT_EQ(graphics->m_batchLayer, nullptr);
	// The fixture owns the service and deletes it, so Root gives up its pointer first.
	root->SetGraphics(nullptr);
}

TEST_F(GraphicsRootTest, RegisteringTheSceneManagerAddsTheGameFactories)
{
	Root* root = Root::GetSingletonPtr();
	root->RegisterSceneManager(smgr);
	// Asserted because index 1, where the game's own factory is expected, is read below.
	ASSERT_EQ(smgr->getRegisteredSceneNodeFactoryCount(), 2u);
	ASSERT_EQ(smgr->getRegisteredSceneNodeAnimatorFactoryCount(), 2u);
	scene::ISceneNode* node = smgr->getSceneNodeFactory(1)->addSceneNode("VKTextSceneNode");
	ASSERT_NE(node, nullptr);
	EXPECT_EQ(node->getType(), VKTextSceneNode::SceneNodeType);
	EXPECT_EQ(root->GetCamera(), smgr->getActiveCamera());
}

TEST_F(GraphicsRootTest, TextureCacheFetchesFromTheDriverAndHoldsNothing)
{
	video::ITexture* red = solid("data/2d/red.png", 0xFFFF0000);
	TextureCache* cache = TextureCache::GetSingletonPtr();
	// No driver in Root yet.
	EXPECT_EQ(cache->getTexture("data/2d/red.png"), nullptr);
	Root::GetSingletonPtr()->SetVideoDriver(driver);
	EXPECT_EQ(cache->getTexture("data/2d/red.png"), red);
	EXPECT_EQ(cache->getTexture("data/2d/red.png"), red);
	EXPECT_EQ(cache->getTexture("data/2d/missing.png"), nullptr);
	EXPECT_EQ(cache->getTexture(nullptr), nullptr);
	EXPECT_EQ(cache->getHeldTextureCount(), 0u);
	// Two successful lookups have added no reference to the texture.
	EXPECT_EQ(red->getReferenceCount(), 1);
	// The death test runs its statement in a child process, so the cache of this process lives on
	// until TearDown.
	EXPECT_DEATH(new TextureCache(), "msSingleton");
}

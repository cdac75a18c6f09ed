// One level frame of sprite effects with every pool busy: about 200 sprites
// across the level's effect pools (shots, glints, smoke, death puffs, dust,
// explosions, tyres, homing health, bubbles) and six cloud foregrounds, with
// the hero's shell casings. Each iteration updates everything and paints it
// into the Graphics service's batch layer (quads appended, nothing drawn), on
// a headless GL ES context with the game's real sprite banks from the data
// build. Counter: CPU time per frame; the goal is at most 0.3 ms.
#include "3D/Graphics.h"
#include "3D/VKMaterialRenderers.h"
#include "3D/VKTextSceneNode.h"
#include "AI/Backdrop/CForegroundAnimManager.h"
#include "AI/Effects/BulletShell.h"
#include "AI/Effects/CDogHPBonusEffect.h"
#include "AI/Effects/CEffectManager.h"
#include "AI/Effects/CShootEffect.h"
#include "TestActorLevel.h"
#include "AI/Framework/IAttachActor.h"
#include "AI/Framework/IAttachActorPool.h"
#include "Common/UniqueTimer.h"
#include "Game/Root.h"
#include "HeadlessGLContext.h"
#include "SZovCreationParameters.h"
#include "Utility/AnimObject2D.h"
#include "Utility/CelbankManager.h"
#include "zov.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

using namespace zov;

namespace
{
// A level 20000 wide whose camera pans right.
class BenchLevel : public qm_test::TestActorLevel
{
public:
	core::rect<float> GetLevelArea() const override { return {0.f, 0.f, 20000.f, 3000.f}; }
	bool HasCamera() const override { return true; }
	core::rect<float> GetCameraRect() const override
	{
		// The view is 1280 by 720 around (cx, cy). At the start it spans x 1360 to 2640 and y 640
		// to 1360, so the effects played below at y 900 and 1200 on the camera's x begin inside
		// it.
		return {cx - 640.f, cy - 360.f, cx + 640.f, cy + 360.f};
	}
	int GetCameraPosX() const override { return static_cast<int>(cx); }
	int GetCameraPosY() const override { return static_cast<int>(cy); }
	int GetMainPlayerCount() const override { return 1; }
	CWorm* GetMainWorm(int) const override { return hero; }
	core::rect<int> GetActorColBoxInWorld(const CWorm*) const override
	{
		// The hero's box moves with the camera and starts 3360 beyond the view's right edge (4000
		// - 640). The pan therefore never brings the hero any closer to the sprites played at the
		// centre.
		return {static_cast<int>(cx) + 4000, 0, static_cast<int>(cx) + 4100, 100};
	}
	void BonusAction(int, int, int, CWorm*) override {}

	float cx = 2000.f, cy = 1000.f;
	// No CWorm lives here: the pointer holds the address of token. It is non-null and can be
	// compared, but must not be dereferenced. The overrides above that take a CWorm* ignore it.
	CWorm* hero = reinterpret_cast<CWorm*>(&token);

private:
	int token = 0;
};

// Casings that fall straight down.
class BenchActor : public IAttachActor
{
public:
	AnimObject2D& GetSprite() override { return sprite; }
	bool LoadRes(const char* path) override { return sprite.Load(path, true); }
	void Prepare(int) override {}
	// Keeps the vertical speed alone and ignores the second vector, so a casing's x never changes
	// here.
	void SetMotion(const core::vector2df& v, const core::vector2df&) override { vy = v.Y; }
	// Speed is in units a second and ms in milliseconds. Speed is raised before the move: from
	// rest, 16 ms gives 35.2, and the casing drops 35.2 * 16 / 1000 = 0.56 in that same frame.
	void Update(float ms) override
	{
		vy += 2.2f * ms;
		sprite.m_fPosY += vy * ms / 1000.f;
	}
	void EndFlight() override {}
	void Draw() override { sprite.Draw(); }

	AnimObject2D sprite;
	float vy = 0.f;
};

class BenchPool : public IAttachActorPool
{
public:
	// The pool owns the actors and hands out raw pointers. Each sits in its own allocation, so the
	// pointers stay good when the vector grows.
	IAttachActor* CreateAttachActor(IActorLevel*) override
	{
		actors.push_back(std::make_unique<BenchActor>());
		return actors.back().get();
	}
	// Releasing frees nothing: an actor lives until the pool itself is destroyed.
	void ReleaseAttachActor(IAttachActor*) override {}
	void AddToPhysics(IAttachActor*) override {}
	void RemoveFromPhysics(IAttachActor*) override {}

	std::vector<std::unique_ptr<BenchActor>> actors;
};

void BM_EffectsFrame(benchmark::State& state)
{
	// Declared first in the function, so it is destroyed last, after the device has been dropped
	// at the end.
	test::HeadlessGLContext context(480, 320);
	if (!context.valid())
	{
		state.SkipWithError("no headless GL ES context");
		return;
	}
	SZovCreationParameters params;
	params.DriverKind = video::EDK_OGLES1;
	params.WindowSize = core::dimension2d<s32>(320, 480);
	ZovDevice* device = createDeviceEx(params);
	video::IVideoDriver* driver = device->getVideoDriver();
	InitVideoDriver(driver);
	// The cloud bank below is named by a relative path, so the directory must be set before
	// anything loads.
	device->getFileSystem()->changeWorkingDirectoryTo(QM_DATA_PARENT);
	auto* graphics = new Graphics(device, driver);
	scene::ISceneManager* smgr = device->getSceneManager();
	auto* layer = new VKTextSceneNode(smgr->getRootSceneNode(), smgr, -1, core::vector3df(0, 0, 330));
	// Gives up the creator's reference. The layer is used until the end of the run, held by the
	// scene node it was created under.
	layer->drop();
	graphics->SetPassLayer(layer);
	Root* root = Root::GetSingletonPtr();
	root->SetDevice(device);
	root->SetVideoDriver(driver);
	root->SetGraphics(graphics);
	{
		// This inner scope destroys the level, effects, foregrounds and casings before the
		// services they draw with are taken down below it.
		BenchLevel level;
		CEffectManager effects;
		effects.SetLevel(&level);
		// Each load stands on the left of its && so that it still runs after an earlier one has
		// failed. The flag gathers the failures for one check.
		bool loaded = true;
		for (CEffect::RQ_EFFECT_TYPE t :
		     {CEffect::EFFECT_SHOOT, CEffect::EFFECT_BONUS, CEffect::EFFECT_SMOKE, CEffect::EFFECT_DIE,
		      CEffect::EFFECT_DUST, CEffect::EFFECT_TYRE, CEffect::EFFECT_DOG_HP_BONUS,
		      CEffect::EFFECT_BUBBLES, CEffect::EFFECT_BOMB, CEffect::EFFECT_DUST_2})
			loaded = effects.Push(t) && loaded;
		UniqueTimer clock(nullptr);
		// The clock's single tick. The timed loop does not tick it again, and foregrounds.Update
		// takes no time step of its own.
		clock.Tick(16);
		CForegroundAnimManager foregrounds(&clock);
		foregrounds.SetLevel(&level);
		for (int i = 0; i < 6; ++i)
		{
			const int index = foregrounds.Load(CForegroundAnimManager::FOREGROUND_CLOUD,
			                                   "data/2d/lv_scrapton/effect_cloud.celpack", 2);
			loaded = index >= 0 && loaded;
			if (index < 0)
				continue;
			CForegroundAnim* f = foregrounds.GetForegroundAnim(index);
			// Six different speeds, from -20 for the first cloud to -45 for the last, keep them
			// from moving in step.
			f->SetV(-20.f - 5.f * i, 0.f);
			f->SetPositionRange(0.5f, 0.9f);
			f->SetIntervalRange(2000, 5000);
			f->SetDepthFactor(0.6f);
			f->Play(5);
		}
		// Must be declared before shells: locals die in reverse order, so the actors outlive the
		// BulletShell that was given the pool.
		BenchPool pool;
		BulletShell shells(pool, &level);
		loaded = shells.Init() && loaded;
		// There is no return here, because the teardown below still has to run. After
		// SkipWithError the timed loop runs no iteration.
		if (!loaded)
			state.SkipWithError("the data build's sprite banks are missing");
		// These two have a Play with arguments of its own, so they are cast once here and played
		// apart from the list in the loop.
		auto* shot = static_cast<CShootEffect*>(effects.GetEffect(CEffect::EFFECT_SHOOT));
		auto* bonus = static_cast<CDogHPBonusEffect*>(effects.GetEffect(CEffect::EFFECT_DOG_HP_BONUS));
		graphics->m_batchEnabled = true;
		graphics->m_batchLayer = layer;
		int frame = 0;
		for (auto _ : state)
		{
			// The camera moves before the plays, so new sprites start at the centre of the view
			// that this frame draws.
			level.cx += 2.f;
			const float x = level.cx;
			// Keep every pool full: a play a frame on each, more than they hold.
			shot->Play(0.f, core::vector2df(x, 900.f), frame & 1);
			for (CEffect::RQ_EFFECT_TYPE t :
			     {CEffect::EFFECT_BONUS, CEffect::EFFECT_SMOKE, CEffect::EFFECT_DIE, CEffect::EFFECT_DUST,
			      CEffect::EFFECT_BOMB, CEffect::EFFECT_DUST_2, CEffect::EFFECT_TYRE,
			      CEffect::EFFECT_BUBBLES})
				effects.GetEffect(t)->Play(x, 1200.f, 0.f, 0);
			bonus->Play(x, 900.f, 0.f, level.hero);
			shells.Play(x, 900.f, 0.f, {1.f, 0.f});
			effects.Update(16.f);
			foregrounds.Update();
			shells.Update(16.f);
			graphics->Start2DRender(level.cx, -level.cy);
			foregrounds.Draw(2);
			effects.Draw();
			shells.Draw();
			graphics->End2DRender();
			// Empties the batch for the next frame. Without it the quads would pile up and each
			// frame would cost more than the one before.
			layer->ClearMeshBuffers();
			++frame;
		}
	}
	// The banks go while the driver still exists. Root's pointers are cleared before the device is
	// dropped, since the library may call this function again with another iteration count and
	// Root must not keep dead services.
	CelbankManager::DeleteSingleton();
	root->SetGraphics(nullptr);
	delete graphics;
	root->SetVideoDriver(nullptr);
	root->SetDevice(nullptr);
	device->drop();
}
BENCHMARK(BM_EffectsFrame)->Unit(benchmark::kMicrosecond);
} // namespace

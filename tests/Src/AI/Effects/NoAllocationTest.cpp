// Playing and updating every effect, foreground and casing for 600 frames
// allocates nothing: the pools are made at load. Allocations are counted by
// wrapping the C allocator (see tests/CMakeLists.txt).
#include "../Framework/FakeAttachActors.h"
#include "EffectTestEnv.h"

#include "AI/Backdrop/CForegroundAnimManager.h"
#include "AI/Effects/BulletShell.h"
#include "AI/Effects/CDogHPBonusEffect.h"
#include "AI/Effects/CEffectManager.h"
#include "AI/Effects/CShootEffect.h"
#include "Common/UniqueTimer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <vector>

namespace
{
// The wrappers below stand in for malloc, calloc and realloc, add to this counter while g_counting
// is set, and pass each call on to the real allocator. The test loads everything first, proves
// with one probe that the counter works, resets it, and then counts over 600 frames of play. Both
// variables are atomic because any thread may allocate.
std::atomic<long> g_allocations{0};
// Off by default, so allocations made at start-up, by gtest and during loading are not counted.
std::atomic<bool> g_counting{false};
} // namespace

extern "C"
{
	// These are only declared: the linker's wrap option binds each __real_ name to the original
	// function and sends calls of the plain name to __wrap_. That needs unmangled C names.
	void* __real_malloc(size_t size);
	void* __real_calloc(size_t count, size_t size);
	void* __real_realloc(void* block, size_t size);

	// A wrapper must not allocate on its own account, or it would call itself.
	void* __wrap_malloc(size_t size)
	{
		if (g_counting)
			++g_allocations;
		return __real_malloc(size);
	}
	void* __wrap_calloc(size_t count, size_t size)
	{
		if (g_counting)
			++g_allocations;
		return __real_calloc(count, size);
	}
	void* __wrap_realloc(void* block, size_t size)
	{
		// Every call counts, even one that could resize the block in place.
		if (g_counting)
			++g_allocations;
		return __real_realloc(block, size);
	}
}

TEST(EffectsAllocation, SixHundredFramesOfPlayAllocateNothing)
{
	qm_test::EffectTestEnv world;
	for (const char* bank :
	     {"data/2d/lv_common/effect_whip.celpack", "data/2d/lv_common/effect_smoke.celpack",
	      "data/2d/lv_common/effect_bullet.celpack", "data/2d/lv_common/bonus.celpack",
	      "data/2d/lv_common/big_shot.celpack", "data/2d/lv_scrapton/tyres.celpack",
	      "data/2d/lv_common/effect_die.celpack", "data/2d/lv_common/effect_dust.celpack",
	      "data/2d/lv_common/effect_bomb.celpack", "data/2d/lv_underwater/bubble.celpack",
	      "data/2d/fg.celpack"})
		world.AddBank(bank, qm_test::EffectBankManifest(8));
	CWorm* hero = world.level.AddHero({600, 300, 700, 400});

	CEffectManager effects;
	effects.SetLevel(&world.level);
	for (CEffect::RQ_EFFECT_TYPE t :
	     {CEffect::EFFECT_SHOOT, CEffect::EFFECT_BONUS, CEffect::EFFECT_SMOKE, CEffect::EFFECT_DIE,
	      CEffect::EFFECT_DUST, CEffect::EFFECT_TYRE, CEffect::EFFECT_DOG_HP_BONUS, CEffect::EFFECT_BUBBLES,
	      CEffect::EFFECT_BOMB})
		ASSERT_TRUE(effects.Push(t));
	UniqueTimer clock(nullptr);
	clock.Tick(16);
	CForegroundAnimManager foregrounds(&clock);
	foregrounds.SetLevel(&world.level);
	for (int type = 0; type <= 5; ++type)
	{
		CForegroundAnim* f = foregrounds.GetForegroundAnim(foregrounds.Load(type, "data/2d/fg.celpack", 2));
		f->SetV(-20.f, -40.f);
		f->SetPositionRange(0.2f, 0.9f);
		f->SetIntervalRange(500, 1500);
		f->SetDepthFactor(0.6f);
		f->Play(3);
	}
	// The shells are built on this pool, so it is declared first and destroyed after them.
	qm_test::FakeAttachActorPool pool;
	BulletShell shells(pool, &world.level);
	ASSERT_TRUE(shells.Init());

	auto* bonus = static_cast<CDogHPBonusEffect*>(effects.GetEffect(CEffect::EFFECT_DOG_HP_BONUS));
	auto* shot = static_cast<CShootEffect*>(effects.GetEffect(CEffect::EFFECT_SHOOT));
	// Were the wrappers not linked in, the count would stay 0 and the final check would pass
	// without measuring anything. This probe rules that out.
	g_counting = true;
	// Through a volatile pointer: the compiler may drop an allocation nothing reads.
	void* volatile probe = std::malloc(64);
	std::free(probe);
	g_counting = false;
	ASSERT_GT(g_allocations.load(), 0) << "the counter sees allocations";

	// BonusAction appends to this vector, and its growth would be counted. The loop makes 120
	// bonus plays, well within 1000.
	world.level.given.reserve(1000); // the fake's own record
	g_allocations = 0;
	g_counting = true;
	// No gtest macro stands inside the loop, since the framework's own allocations could be
	// counted too.
	for (int frame = 0; frame < 600; ++frame)
	{
		world.level.LookAt(640.f + frame * 3.f, 360.f);
		// The play position follows the centre of the moving view, so effects keep starting on
		// screen while the camera travels 3 px a frame.
		const float x = 640.f + frame * 3.f;
		shot->Play(0.f, zov::core::vector2df(x, 300.f), frame & 1);
		effects.GetEffect(CEffect::EFFECT_DUST)->Play(x, 400.f, 0.f, 0);
		effects.GetEffect(CEffect::EFFECT_TYRE)->Play(x, 500.f, 0.f, 0);
		effects.GetEffect(CEffect::EFFECT_BUBBLES)->Play(x, 700.f, 0.f, 0);
		if (frame % 5 == 0)
			bonus->Play(x, 200.f, 0.f, hero);
		shells.Play(x, 300.f, 0.f, {1.f, 0.f});
		effects.Update(16.f);
		foregrounds.Update();
		shells.Update(16.f);
	}
	// Counting ends before the check, which may itself allocate.
	g_counting = false;
	EXPECT_EQ(g_allocations.load(), 0);
}

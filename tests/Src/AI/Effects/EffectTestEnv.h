#pragma once
// The world the effect tests run in: a null-driver device over a temporary
// folder, sprite banks packed from small manifests and cached under the
// paths the effects load, the game's generator at a fixed seed, and a fake
// running level whose camera, area, heroes and pickups the test sets.
#include "../../GameTestEnv.h"
#include "BankFixture.h"
#include "TestActorLevel.h"

#include "AI/Framework/IActorLevel.h"
#include "AI/Framework/LevelRules.h"
#include "Common/Math.h"
#include "Utility/CelbankManager.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace qm_test
{
// A bank of `anims` animations; animation a shows frame a then frame a + 1
// (each a w x h piece centred on the origin) for `ticks` ticks each.
inline std::string EffectBankManifest(int anims = 1, int ticks = 2, int w = 20, int h = 20)
{
	std::string m = "image fx.png\nmodule m 0 0 0 " + std::to_string(w) + " " + std::to_string(h) + "\n";
	for (int f = 0; f <= anims; ++f)
		m += "frame f" + std::to_string(f) + "\n  piece m " + std::to_string(-w / 2) + " " +
		     std::to_string(-h / 2) + "\n";
	for (int a = 0; a < anims; ++a)
		m += "anim a" + std::to_string(a) + "\n  show f" + std::to_string(a) + " " + std::to_string(ticks) +
		     "\n  show f" + std::to_string(a + 1) + " " + std::to_string(ticks) + "\n";
	return m;
}

class FakeEffectLevel : public TestActorLevel
{
public:
	FakeEffectLevel() = default;
	FakeEffectLevel(const FakeEffectLevel&) = delete;
	FakeEffectLevel& operator=(const FakeEffectLevel&) = delete;

	zov::core::rect<float> GetLevelArea() const override { return area; }
	const LevelRules& GetLevelRules() const override { return rules; }
	bool HasCamera() const override { return camera; }
	zov::core::rect<float> GetCameraRect() const override { return view; }
	int GetCameraPosX() const override
	{
		return static_cast<int>((view.UpperLeftCorner.X + view.LowerRightCorner.X) / 2);
	}
	int GetCameraPosY() const override
	{
		return static_cast<int>((view.UpperLeftCorner.Y + view.LowerRightCorner.Y) / 2);
	}
	int GetMainPlayerCount() const override { return static_cast<int>(players.size()); }
	CWorm* GetMainWorm(int i) const override
	{
		return i >= 0 && i < GetMainPlayerCount() ? players[i] : nullptr;
	}
	zov::core::rect<int> GetActorColBoxInWorld(const CWorm* hero) const override
	{
		auto it = boxes.find(hero);
		return it == boxes.end() ? zov::core::rect<int>() : it->second;
	}
	void BonusAction(int kind, int x, int y, CWorm* hero) override { given.push_back({kind, x, y, hero}); }

	// A hero handle the fake knows by its box.
	CWorm* AddHero(const zov::core::rect<int>& box, bool mainPlayer = true)
	{
		CWorm* hero = reinterpret_cast<CWorm*>(&heroTokens[heroCount++]);
		boxes[hero] = box;
		if (mainPlayer)
			players.push_back(hero);
		return hero;
	}
	// The view as a rectangle of size w x h centred on (cx, cy).
	void LookAt(float cx, float cy, float w = 1280.f, float h = 720.f)
	{
		view = {cx - w / 2, cy - h / 2, cx + w / 2, cy + h / 2};
	}

	struct Given
	{
		int kind, x, y;
		CWorm* hero;
	};
	zov::core::rect<float> area{0.f, 0.f, 20000.f, 3000.f};
	bool camera = true;
	zov::core::rect<float> view{0.f, 0.f, 1280.f, 720.f};
	std::vector<CWorm*> players;
	std::map<const CWorm*, zov::core::rect<int>> boxes;
	std::vector<Given> given;
	LevelRules rules;

private:
	int heroTokens[4] = {};
	int heroCount = 0;
};

class EffectTestEnv
{
public:
	explicit EffectTestEnv(uint64_t seed = 1) { Math::SetSeed(seed); }
	~EffectTestEnv() { CelbankManager::DeleteSingleton(); }
	EffectTestEnv(const EffectTestEnv&) = delete;
	EffectTestEnv& operator=(const EffectTestEnv&) = delete;

	// Writes the bank and caches it under its path (no textures on the null
	// driver); a bank already cached stays.
	void AddBank(const std::string& file, const std::string& manifest = EffectBankManifest())
	{
		const std::vector<uint8_t> bytes = bankfixture::Pack(manifest);
		env.write(file, std::string(bytes.begin(), bytes.end()));
		// Unloading a sprite drops its bank from the cache: put it back.
		if (CelbankManager::GetSingletonPtr()->GetCelbank(file.c_str()))
			return;
		ASSERT_TRUE(CelbankManager::GetSingletonPtr()->CreateCelbank(file.c_str(), file.c_str(), false))
		    << file;
	}

	GameTestEnv env;
	FakeEffectLevel level;
};
} // namespace qm_test

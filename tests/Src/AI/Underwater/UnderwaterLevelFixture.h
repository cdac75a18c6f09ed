#pragma once
// The junkyard's test-built level (a hero at (300, 500) on the floor at
// y 500, the real tuning script, 16 ms frames) with the underwater banks
// shaped as their actors use them: the submarine's hull (rect 0, its inlet
// as rect 1) and crash, its jets, the valve's vent.
#include "../Junkyard/JunkyardLevelFixture.h"

#include "AI/Hero/CWormStateJump.h"
#include "AI/Hero/CWormStateStandOnVehicle.h"

#include <string>
#include <vector>

namespace underwater_test
{
template <class LevelTest>
class UnderwaterLevelTestOn : public junkyard_test::JunkyardLevelTestOn<LevelTest>
{
protected:
	auto* StartLevel(const std::vector<ActorRecord>& actors, const char* lua = nullptr)
	{
		WriteSubmarineBanks();
		WriteValveBank();
		WriteCreatureBank("muscle_cat", 5, m_catTicks);
		WriteCreatureBank("red_monster", 6, m_monsterTicks);
		WriteRatBank();
		WriteCreatureBank("fish", 2, 2);
		WriteCreatureBank("bluedoor", 1, 2);
		WriteCreatureBank("switch", 12, 2);
		return junkyard_test::JunkyardLevelTestOn<LevelTest>::StartLevel(actors, lua);
	}
	// The hero in a jump at (x, y), falling.
	static void Airborne(CWorm* hero, float x, float y)
	{
		hero->SetPosition(x, y);
		hero->ChangeState(CWormStateJump::GetSingletonPtr());
		hero->SetV(0.f, 100.f);
	}
	static bool Riding(const CWorm* hero)
	{
		return hero->m_pCurrentState == CWormStateStandOnVehicle::GetSingletonPtr();
	}
	// Ticks of each crash frame (46.875 ms each).
	int m_crashTicks = 2;
	// Ticks of each of the muscle cat's and the red monster's animations.
	int m_catTicks = 4;
	int m_monsterTicks = 4;

private:
	// Hull stages of 200 x 190 over the keel, the inlet 60 x 20 under it;
	// six crash frames; four one-frame jet animations.
	void WriteSubmarineBanks() const
	{
		std::string m = "image p_sub.png\nmodule m 0 0 0 200 190\n";
		for (int i = 0; i < 4; ++i)
			m += "frame -\n  piece m -100 -190\n  rect -100 -190 100 0\n  rect -30 -20 30 0\n";
		m += "frame -\n  piece m -100 -190\n  rect -100 -190 100 0\nanim hull\n";
		for (int i = 0; i < 4; ++i)
			m += "  show " + std::to_string(i) + " 1\n";
		m += "anim crash\n";
		for (int i = 0; i < 6; ++i)
			m += "  show 4 " + std::to_string(m_crashTicks) + "\n";
		bankfixture::WriteBank("data/2d/lv_underwater/submarine.celpack", m, 200, 190);
		bankfixture::WritePng("data/2d/lv_underwater/p_sub.png", 200, 190, 0x1F7A7A);
		qm_test::WriteColourBank("lv_underwater/submarine_jet", 40, 100, 0xBFEFF0, 4, 4, 1, 20, 10);
	}
	// A body of 100 x 120 standing on its place, one frame per animation.
	static void WriteCreatureBank(const std::string& name, int anims, int ticks)
	{
		std::string m = "image p_" + name +
		                ".png\nmodule m 0 0 0 100 120\n"
		                "frame -\n  piece m -50 -120\n  rect -50 -120 50 0\n";
		for (int i = 0; i < anims; ++i)
			m += "anim -\n  show 0 " + std::to_string(ticks) + "\n";
		bankfixture::WriteBank("data/2d/lv_underwater/" + name + ".celpack", m, 100, 120);
		bankfixture::WritePng("data/2d/lv_underwater/p_" + name + ".png", 100, 120, 0xC8324A);
	}
	// The rat: running, waiting and riding frames, a bite of eight one-tick
	// frames; its back (rect 1) on the waiting and biting ones.
	static void WriteRatBank()
	{
		std::string m = "image p_rat.png\nmodule m 0 0 0 200 110\n"
		                "frame body\n  piece m -100 -110\n  rect -100 -110 100 0\n"
		                "frame back\n  piece m -100 -110\n  rect -100 -110 100 0\n  rect -100 -150 60 -40\n"
		                "anim run\n  show body 2\nanim wait\n  show back 2\nanim bite\n";
		for (int i = 0; i < 8; ++i)
			m += "  show back 1\n";
		m += "anim ride\n  show body 2\n";
		bankfixture::WriteBank("data/2d/lv_underwater/rat.celpack", m, 200, 110);
		bankfixture::WritePng("data/2d/lv_underwater/p_rat.png", 200, 110, 0x7A6A5C);
	}
	// The vent: 64 x 60 standing on its place.
	void WriteValveBank() const
	{
		const std::string m = "image p_valve.png\nmodule m 0 0 0 64 60\n"
		                      "frame -\n  piece m -32 -60\n  rect -32 -60 32 0\nanim puff\n  show 0 3\n";
		bankfixture::WriteBank("data/2d/lv_underwater/valve.celpack", m, 64, 60);
		bankfixture::WritePng("data/2d/lv_underwater/p_valve.png", 64, 60, 0x8D96A6);
	}
};

using UnderwaterLevelTest = UnderwaterLevelTestOn<qm_test::ActorWorldTest>;
using qm_test::Record;
} // namespace underwater_test

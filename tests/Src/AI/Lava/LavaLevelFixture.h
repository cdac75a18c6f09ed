#pragma once
// The junkyard's test-built level (a hero at (300, 500) on the floor at
// y 500, the real tuning script, 16 ms frames) with the lava world's banks
// shaped as its actors use them: animation counts, body and attack boxes.
#include "../Junkyard/JunkyardLevelFixture.h"

#include <string>
#include <vector>

namespace lava_test
{
class LavaLevelTest : public junkyard_test::JunkyardLevelTest
{
protected:
	// lua runs after the tuning script (to change a table); lines: ground
	// polylines the line-bound actors ride.
	qm_test::TestLevelWorld* StartLevel(const std::vector<ActorRecord>& actors, const char* lua = nullptr,
	                                    const std::vector<std::vector<PhysicsMapPoint>>& lines = {})
	{
		WritePillarBank();
		WriteFireBank();
		WriteWheelBank();
		WriteGrimtabBank();
		WriteOfficeWorkerBank();
		WriteShadowBank();
		WriteBombCatBank();
		WriteGemBank();
		WriteSnowmanBank();
		return junkyard_test::JunkyardLevelTest::StartLevel(actors, lua, lines);
	}
	int m_pillarAnims = 5;
	// Ticks of the wheel's turn (46.875 ms each).
	int m_turnTicks = 60;
	// Ticks of each fire animation.
	int m_fireTicks = 2;
	// Ticks of each of the cat's animations.
	int m_catTicks = 2;
	// Ticks of each frame of the office worker's animations.
	int m_workerTicks = 2;
	// Ticks of each frame of the bomb's fuse (four frames).
	int m_fuseTicks = 4;

private:
	// Animation k shows stage k, the column as its body.
	void WritePillarBank() const
	{
		std::string m = "image p_pillar.png\nmodule m 0 0 0 92 300\n";
		for (int i = 0; i < m_pillarAnims; ++i)
			m += "frame -\n  piece m -46 -300\n  rect -46 -300 46 0\n";
		for (int i = 0; i < m_pillarAnims; ++i)
			m += "anim -\n  show " + std::to_string(i) + " 2\n";
		bankfixture::WriteBank("data/2d/lv03/pillar.celpack", m, 92, 300);
		bankfixture::WritePng("data/2d/lv03/p_pillar.png", 92, 300, 0x3B2B2B);
	}
	// Eight animations of one frame each, a flame's body as its box.
	void WriteFireBank() const
	{
		std::string m =
		    "image p_fire.png\nmodule m 0 0 0 40 60\nframe -\n  piece m -20 -60\n  rect -20 -60 20 0\n";
		for (int i = 0; i < 8; ++i)
			m += "anim -\n  show 0 " + std::to_string(m_fireTicks) + "\n";
		bankfixture::WriteBank("data/2d/lv03/effect_fire.celpack", m, 40, 60);
		bankfixture::WritePng("data/2d/lv03/p_fire.png", 40, 60, 0xE2461C);
	}
	// The gate (body and hot teeth) and the wheel (turning, at rest).
	void WriteWheelBank() const
	{
		const std::string m = "image p_wheel.png\nmodule m 0 0 0 120 260\n"
		                      "frame gate\n  piece m -60 -260\n  rect -60 -260 60 0\n  rect -54 -22 54 0\n"
		                      "frame wheel\n  piece m -60 -140\n  rect -44 -140 44 0\n"
		                      "anim gate\n  show gate 0\n"
		                      "anim control_turn\n  show wheel " +
		                      std::to_string(m_turnTicks) + "\nanim control_idle\n  show wheel 1\n";
		bankfixture::WriteBank("data/2d/lv03/wheel.celpack", m, 120, 260);
		bankfixture::WritePng("data/2d/lv03/p_wheel.png", 120, 260, 0x8D96A6);
	}
	// Twenty animations of the cat's body, but 16: the ledge's box.
	void WriteGrimtabBank() const
	{
		std::string m = "image p_cat.png\nmodule m 0 0 0 300 160\n"
		                "frame cat\n  piece m -60 -120\n  rect -60 -120 60 0\n"
		                "frame ledge\n  piece m -150 -40\n  rect -150 -40 150 110\n";
		for (int i = 0; i < 20; ++i)
			m += std::string("anim -\n  show ") + (i == 16 ? "ledge" : "cat") + " " +
			     std::to_string(m_catTicks) + "\n";
		bankfixture::WriteBank("data/2d/lv03/grim_tab.celpack", m, 300, 160);
		bankfixture::WritePng("data/2d/lv03/p_cat.png", 300, 160, 0x3B2B2B);
	}
	// The worker (walk, two staggers, a reel of 12 frames, a throw of 5),
	// five bills and the bundle.
	void WriteOfficeWorkerBank() const
	{
		const std::string t = " " + std::to_string(m_workerTicks) + "\n";
		std::string m = "image p_worker.png\nmodule m 0 0 0 60 150\n"
		                "frame man\n  piece m -30 -150\n  rect -22 -150 22 0\n"
		                "frame bundle\n  piece m -28 -36\n  rect -28 -36 28 -4\n"
		                "frame bill\n  piece m -12 -22\n  rect -12 -22 12 -2\n";
		const int frames[] = {1, 1, 1, 12, 5};
		for (int n : frames)
		{
			m += "anim -\n";
			for (int i = 0; i < n; ++i)
				m += "  show man" + t;
		}
		for (int i = 0; i < 5; ++i)
			m += "anim -\n  show bill" + t;
		m += "anim -\n  show bundle" + t;
		bankfixture::WriteBank("data/2d/lv03/office_worker.celpack", m, 60, 150);
		bankfixture::WritePng("data/2d/lv03/p_worker.png", 60, 150, 0x4A4658);
	}
	// The shadow's swoop of eight frames, its body hanging below its origin,
	// and its float.
	void WriteShadowBank() const
	{
		std::string m = "image p_shadow.png\nmodule m 0 0 0 92 80\n"
		                "frame body\n  piece m -46 -15\n  rect -46 -15 46 65\nanim swoop\n";
		for (int i = 0; i < 8; ++i)
			m += "  show body 1\n";
		m += "anim idle\n  show body 2\n";
		bankfixture::WriteBank("data/2d/lv03/shadow.celpack", m, 92, 80);
		bankfixture::WritePng("data/2d/lv03/p_shadow.png", 92, 80, 0x2A2233);
	}
	// The bomb cat's throw of twelve frames, a sinker and the bomb's fuse.
	void WriteBombCatBank() const
	{
		std::string m = "image p_bombcat.png\nmodule m 0 0 0 60 100\n"
		                "frame cat\n  piece m -30 -100\n  rect -30 -100 30 0\n"
		                "frame sinker\n  piece m -20 -20\n  rect -20 -20 20 20\n"
		                "frame bomb\n  piece m -10 -10\n  rect -10 -10 10 10\nanim throw\n";
		for (int i = 0; i < 12; ++i)
			m += "  show cat 2\n";
		m += "anim sinker\n  show sinker 2\nanim bomb\n";
		for (int i = 0; i < 4; ++i)
			m += "  show bomb " + std::to_string(m_fuseTicks) + "\n";
		bankfixture::WriteBank("data/2d/lv03/bomb_cat.celpack", m, 60, 100);
		bankfixture::WritePng("data/2d/lv03/p_bombcat.png", 60, 100, 0x3B2B2B);
	}
	// The gem's three animations, one wide body: its top spans x -150 .. 150,
	// 35 px above its origin.
	void WriteGemBank() const
	{
		std::string m = "image p_gem.png\nmodule m 0 0 0 400 100\n"
		                "frame gem\n  piece m -200 -60\n  rect -200 -60 200 40\n";
		for (int i = 0; i < 3; ++i)
			m += "anim -\n  show gem 3\n";
		bankfixture::WriteBank("data/2d/lv03/gem.celpack", m, 400, 100);
		bankfixture::WritePng("data/2d/lv03/p_gem.png", 400, 100, 0xE2461C);
	}
	// The snowman's idle, toss, hide, appear and melt of two frames each, its
	// body on its feet, and its fireball.
	void WriteSnowmanBank() const
	{
		std::string m = "image p_snowman.png\nmodule m 0 0 0 80 150\n"
		                "frame body\n  piece m -40 -150\n  rect -40 -150 40 0\n"
		                "frame ball\n  piece m -20 -20\n  rect -20 -20 20 20\n";
		for (int i = 0; i < 5; ++i)
			m += "anim -\n  show body 2\n  show body 2\n";
		m += "anim -\n  show ball 2\n";
		bankfixture::WriteBank("data/2d/lv03/snowman.celpack", m, 80, 150);
		bankfixture::WritePng("data/2d/lv03/p_snowman.png", 80, 150, 0xF4EFE6);
	}
};

using qm_test::Record;
} // namespace lava_test

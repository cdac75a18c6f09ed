#pragma once
// The junkyard's test-built level (a hero at (300, 500) on the floor at
// y 500, the real tuning script, 16 ms frames) with the thorn world's banks
// shaped as its actors use them: the queen's numbered frames (18 her brood
// openings, 50 to 63 her death), the swarm's and the blobs' animations.
#include "../Junkyard/JunkyardLevelFixture.h"

#include <string>

namespace thorn_test
{
template <class LevelTest>
class ThornLevelTestOn : public junkyard_test::JunkyardLevelTestOn<LevelTest>
{
protected:
	void BeforeLoading() override
	{
		junkyard_test::JunkyardLevelTestOn<LevelTest>::BeforeLoading();
		WriteQueenBank();
		qm_test::WriteColourBank("lv_thron/bee", 40, 40, 0x2A2140, 5, 5, 1, 20, 20);
		qm_test::WriteColourBank("lv_thron/blood", 24, 24, 0x9E1B2F, 5, 5, 2, 12, 12);
		qm_test::WriteColourBank("lv_thron/centipede", 60, 100, 0x5A3A6A, 7, 7, 2, 30, 100);
		qm_test::WriteColourBank("lv_thron/long_tongued", 60, 80, 0x3D5A2A, 6, 6, 2, 30, 80);
		qm_test::WriteColourBank("lv_thron/tentacle", 64, 70, 0xE8DCC4, 5, 5, 2, 32, 70);
		qm_test::WriteColourBank("lv_thron/thorn_platform", 128, 40, 0x3D5A2A, 1, 1, 2, 64, 20);
	}
	// Frame 18 spans 100 px from 120 px left of her place; the death shows
	// frames 50 to 63 one tick each.
	static void WriteQueenBank()
	{
		std::string m = "image p_queen.png\nmodule m 0 0 0 240 200\nmodule b 0 0 0 100 40\n";
		for (int i = 0; i < 64; ++i)
			m += i == 18 ? "frame -\n  piece b -120 -150\n"
			             : "frame -\n  piece m -120 -200\n  rect -100 -180 100 0\n";
		const char* anims[] = {"0 2", "1 2", "2 2", "3 2", nullptr, "5 2", "6 2"};
		for (const char* a : anims)
		{
			if (a)
			{
				m += std::string("anim -\n  show ") + a + "\n";
				continue;
			}
			m += "anim -\n";
			for (int f = 50; f < 64; ++f)
				m += "  show " + std::to_string(f) + " 1\n";
		}
		bankfixture::WriteBank("data/2d/lv_thron/queen.celpack", m, 240, 200);
		bankfixture::WritePng("data/2d/lv_thron/p_queen.png", 240, 200, 0xB0487F);
	}
};

using ThornLevelTest = ThornLevelTestOn<qm_test::ActorWorldTest>;
using qm_test::Record;
} // namespace thorn_test

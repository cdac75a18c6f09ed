#pragma once
// The junkyard's test-built level (a hero at (300, 500) on the floor at
// y 500, the real tuning script, 16 ms frames) with the intestine's banks
// shaped as their actors use them: the boss 200 x 200 above its point with
// its ten animations in the bank's order, its squirt 240 px to its left,
// the gold ball (frame 1 the squash), the organ wheel and the iron fish.
#include "../Junkyard/JunkyardLevelFixture.h"

#include "BankFixture.h"

#include <string>

namespace organ_test
{
class OrganLevelTest : public junkyard_test::JunkyardLevelTest
{
protected:
	void BeforeLoading() override
	{
		junkyard_test::JunkyardLevelTest::BeforeLoading();
		WriteBossBank();
		WriteBallBanks();
	}

private:
	static void WriteBossBank()
	{
		std::string m = "image p_organ_boss.png\nmodule m 0 0 0 240 200\n"
		                "frame -\n  piece m -100 -172\n  rect -100 -172 100 28\n"
		                "frame -\n  piece m -240 -100\n  rect -240 -100 -10 0\n"
		                "frame -\n  piece m -12 -12\n  rect -12 -12 12 12\n";
		// acid, squeeze, jump, fall, land, splash, hurt, death, puddle, blood
		const char* anims[] = {"1 4", "0 6", "0 6", "0 4", "0 4", "0 4", "0 4", "0 8", "2 4", "2 2"};
		for (const char* a : anims)
			m += std::string("anim -\n  show ") + a + "\n";
		bankfixture::WriteBank("data/2d/lv_organ/organ_boss.celpack", m, 240, 200);
		bankfixture::WritePng("data/2d/lv_organ/p_organ_boss.png", 240, 200, 0xD9707E);
	}
	static void WriteBallBanks()
	{
		std::string m = "image p_gold_ball.png\nmodule m 0 0 0 56 56\n"
		                "frame -\n  piece m -28 -48\n  rect -28 -48 28 8\n"
		                "frame -\n  piece m -28 -30\n  rect -28 -30 28 8\n"
		                "anim -\n  show 1 3\nanim -\n  show 0 2\n";
		bankfixture::WriteBank("data/2d/lv_organ/gold_ball.celpack", m, 56, 56);
		bankfixture::WritePng("data/2d/lv_organ/p_gold_ball.png", 56, 56, 0xE8B830);
		m = "image p_organ_wheel.png\nmodule m 0 0 0 80 80\nframe -\n  piece m -40 -76\n  rect -40 -76 40 "
		    "4\n";
		for (int i = 0; i < 4; ++i)
			m += "anim -\n  show 0 " + std::to_string(i + 1) + "\n";
		bankfixture::WriteBank("data/2d/lv_organ/organ_wheel.celpack", m, 80, 80);
		bankfixture::WritePng("data/2d/lv_organ/p_organ_wheel.png", 80, 80, 0xD9707E);
		m = "image p_fish.png\nmodule m 0 0 0 96 48\nframe -\n  piece m -48 -24\n  rect -44 -24 48 24\n"
		    "anim -\n  show 0 2\n";
		bankfixture::WriteBank("data/2d/lv_organ/helicopter_fish.celpack", m, 96, 48);
		bankfixture::WritePng("data/2d/lv_organ/p_fish.png", 96, 48, 0x8D96A6);
	}
};

using qm_test::Record;
} // namespace organ_test

#pragma once
// The junkyard's test-built level (a hero at (300, 500) on the floor at
// y 500, the real tuning script, 16 ms frames) with the laboratory's banks
// shaped as their actors use them: the volt's body and its arc (rect 1) on
// the live frames, the cage's car, the eye window's hatch and its eyes, the
// green organ and its worms, the egg cock and its eggs, the launcher's
// cell ball, the moving stair and the wall switch, the jumping brain and
// the levin ball, the fan, the tower and the monkey.
#include "../Junkyard/JunkyardLevelFixture.h"

#include "AI/Framework/MessagePool.h"
#include "BankFixture.h"

#include <string>

namespace lab_test
{
template <class LevelTest>
class LabLevelTestOn : public junkyard_test::JunkyardLevelTestOn<LevelTest>
{
protected:
	void BeforeLoading() override
	{
		junkyard_test::JunkyardLevelTestOn<LevelTest>::BeforeLoading();
		WriteVoltBank();
		WriteCageBank();
		WriteEyeballBank();
		WriteOrganBank();
		WriteCockBank();
		WriteCellBank();
		WriteTrackBank();
		WriteBrainAndLevinBanks();
		WriteFittingAndMonkeyBanks();
	}
	// The message of the tag and kind a hero holds, or null.
	static const RQ_MESSAGE_PACK* Held(CWorm* hero, RQ_MESSAGE_TAG tag, int kind)
	{
		return hero->GetMessages().GetMsg(0, tag, kind);
	}

private:
	// Four live frames (body, arc 60 px up from the floor) and a dead one.
	static void WriteVoltBank()
	{
		std::string m = "image p_volt.png\nmodule m 0 0 0 128 64\n";
		for (int i = 0; i < 4; ++i)
			m += "frame -\n  piece m -64 -60\n  rect -56 -46 56 0\n  rect -40 -60 40 -26\n";
		m += "frame -\n  piece m -64 -60\n  rect -56 -46 56 0\nanim live\n";
		for (int i = 0; i < 4; ++i)
			m += "  show " + std::to_string(i) + " 2\n";
		m += "anim off\n  show 4 4\n";
		bankfixture::WriteBank("data/2d/lv05/volt.celpack", m, 128, 64);
		bankfixture::WritePng("data/2d/lv05/p_volt.png", 128, 64, 0x59C27A);
	}
	// An eye 34 px round in flight; the window's hatch 84 px round opening and
	// closing in a tick each, breaking in two.
	static void WriteEyeballBank()
	{
		const std::string m = "image p_eyeball.png\nmodule m 0 0 0 84 84\n"
		                      "frame -\n  piece m -17 -17\n  rect -17 -17 17 17\n"
		                      "frame -\n  piece m -42 -42\n  rect -42 -42 42 42\n"
		                      "anim fly\n  show 0 2\nanim open\n  show 1 1\nanim close\n  show 1 1\n"
		                      "anim broken\n  show 1 2\n";
		bankfixture::WriteBank("data/2d/lv05/eyeball.celpack", m, 84, 84);
		bankfixture::WritePng("data/2d/lv05/p_eyeball.png", 84, 84, 0xE9F1EE);
	}
	// The organ 60 x 44 round its centre and its worms 28 x 14 on their feet;
	// nine animations in the bank's order, the lunge and the dying a few ticks.
	static void WriteOrganBank()
	{
		std::string m = "image p_organ.png\nmodule m 0 0 0 60 44\n"
		                "frame -\n  piece m -30 -22\n  rect -30 -22 30 22\n"
		                "frame -\n  piece m -14 -14\n  rect -14 -14 14 0\n";
		const char* anims[] = {"idle 0 3",   "lunge 0 6", "fall 1 2", "land 1 2",    "crawl 1 2",
		                       "crouch 1 2", "leap 1 8",  "die 0 4",  "worm_die 1 2"};
		for (const char* a : anims)
		{
			const std::string line = a;
			const auto sp = line.find(' ');
			m += "anim " + line.substr(0, sp) + "\n  show " + line.substr(sp + 1) + "\n";
		}
		bankfixture::WriteBank("data/2d/lv05/green_organ.celpack", m, 60, 44);
		bankfixture::WritePng("data/2d/lv05/p_organ.png", 60, 44, 0x59C27A);
	}
	// The cock 120 x 200 on its feet, its egg and missile round their centre;
	// eighteen animations in the bank's order, the throws eight frames long,
	// the flying chicken's hurt twenty ticks.
	static void WriteCockBank()
	{
		std::string m = "image p_cock.png\nmodule m 0 0 0 120 200\n"
		                "frame -\n  piece m -60 -200\n  rect -60 -200 60 0\n"
		                "frame -\n  piece m -14 -17\n  rect -14 -17 14 17\n"
		                "frame -\n  piece m -12 -28\n  rect -12 -28 12 28\n";
		const char* anims[] = {"fly 0 2 0 2",
		                       "drop 0 2",
		                       "land 0 2 0 2",
		                       "walk 0 2 0 2",
		                       "lay 0 4 0 4 0 4",
		                       "take_off 0 4",
		                       "hurt 0 4",
		                       "chicken_fly 0 2 0 2",
		                       "chicken_turn 0 2 0 2",
		                       "chicken_hurt 0 10 0 10",
		                       "throw_low 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1",
		                       "throw_high 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1",
		                       "throw_missile 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1",
		                       "egg 1 2",
		                       "entrance 0 4",
		                       "- 0 2",
		                       "- 0 2",
		                       "missile 2 2",
		                       "chicken_down 0 4",
		                       "beaten 0 4 0 4"};
		for (const char* a : anims)
		{
			std::string line = a;
			const auto sp = line.find(' ');
			m += "anim " + line.substr(0, sp) + "\n";
			std::string rest = line.substr(sp + 1);
			while (!rest.empty())
			{
				const auto a1 = rest.find(' ');
				const auto a2 = rest.find(' ', a1 + 1);
				m += "  show " + rest.substr(0, a2) + "\n";
				rest = a2 == std::string::npos ? "" : rest.substr(a2 + 1);
			}
		}
		bankfixture::WriteBank("data/2d/lv05/cock.celpack", m, 120, 200);
		bankfixture::WritePng("data/2d/lv05/p_cock.png", 120, 200, 0xF4EFE6);
	}
	// The cell ball, 36 px round.
	static void WriteCellBank()
	{
		const std::string m = "image p_cell.png\nmodule m 0 0 0 36 36\n"
		                      "frame -\n  piece m -18 -18\n  rect -18 -18 18 18\nanim ball\n  show 0 2\n";
		bankfixture::WriteBank("data/2d/lv05/cell.celpack", m, 36, 36);
		bankfixture::WritePng("data/2d/lv05/p_cell.png", 36, 36, 0x59C27A);
	}
	// The belt's segment and the stair's two textures; the wall switch 60 x 80
	// round its centre, armed and struck in two ticks each.
	static void WriteTrackBank()
	{
		std::string m;
		for (int i = 0; i < 3; ++i)
			m += "image p_track" + std::to_string(i) + ".png\n";
		m += "module seg 0 0 0 64 32\nmodule sw 0 0 0 60 80\nframe -\n  piece seg 0 0\n"
		     "frame -\n  piece sw -30 -40\n  rect -30 -40 30 40\n"
		     "anim surface\n  show 0 2\nanim -\n  show 1 2\nanim switch_ready\n  show 1 2\n"
		     "anim switch_struck\n  show 1 2\n";
		bankfixture::WriteBank("data/2d/lv05/track.celpack", m, 64, 80);
		for (int i = 0; i < 3; ++i)
			bankfixture::WritePng("data/2d/lv05/p_track" + std::to_string(i) + ".png", 64, 80, 0x8D96A6);
	}
	// The brain 56 x 56 on its foot, its four animations two ticks each; the
	// levin ball 40 px round with an 88 px reach, discharging in four ticks.
	static void WriteBrainAndLevinBanks()
	{
		std::string m =
		    "image p_brain.png\nmodule m 0 0 0 56 56\nframe -\n  piece m -28 -56\n  rect -28 -56 28 0\n";
		for (const char* a : {"rest", "crouch", "jump", "land"})
			m += std::string("anim ") + a + "\n  show 0 2\n";
		bankfixture::WriteBank("data/2d/lv05/brain_jump.celpack", m, 56, 56);
		bankfixture::WritePng("data/2d/lv05/p_brain.png", 56, 56, 0xD9707E);
		m = "image p_levin.png\nmodule m 0 0 0 88 88\nframe -\n  piece m -44 -44\n  rect -20 -20 20 20\n"
		    "  rect -44 -44 44 44\nanim discharge\n  show 0 4\n";
		bankfixture::WriteBank("data/2d/lv05/elec_ball.celpack", m, 88, 88);
		bankfixture::WritePng("data/2d/lv05/p_levin.png", 88, 88, 0x4FD1E8);
	}
	// The fan box 120 px square round its centre and the tower 80 x 200 on
	// its foot; the monkey 48 x 100 on its feet, laughing and hurt in four
	// ticks, and its bottle 28 px round.
	static void WriteFittingAndMonkeyBanks()
	{
		std::string m = "image p_elements.png\nmodule m 0 0 0 120 200\n"
		                "frame -\n  piece m -60 -60\n  rect -60 -60 60 60\n"
		                "frame -\n  piece m -40 -200\n  rect -40 -200 40 0\n"
		                "anim fan\n  show 0 2\nanim tower\n  show 1 2\n";
		bankfixture::WriteBank("data/2d/lv05/lab_elements.celpack", m, 120, 200);
		bankfixture::WritePng("data/2d/lv05/p_elements.png", 120, 200, 0x8D96A6);
		m = "image p_monkey.png\nmodule m 0 0 0 48 100\nframe -\n  piece m -24 -100\n  rect -24 -100 24 0\n"
		    "frame -\n  piece m -14 -14\n  rect -14 -14 14 14\n"
		    "anim pump\n  show 0 2\nanim laugh\n  show 0 4\nanim fly_away\n  show 0 2\n"
		    "anim throw_bottle\n  show 0 4\nanim bottle\n  show 1 2\nanim hurt\n  show 0 4\nanim run\n  show "
		    "0 2\n";
		bankfixture::WriteBank("data/2d/lv05/monkey.celpack", m, 48, 100);
		bankfixture::WritePng("data/2d/lv05/p_monkey.png", 48, 100, 0x8A5A3C);
	}
	// The car, 192 x 140 over a 26 px floor.
	static void WriteCageBank()
	{
		const std::string m = "image p_cage.png\nmodule m 0 0 0 220 200\n"
		                      "frame -\n  piece m -110 -196\n  rect -96 -166 96 -26\nanim idle\n  show 0 8\n";
		bankfixture::WriteBank("data/2d/lv05/cage.celpack", m, 220, 200);
		bankfixture::WritePng("data/2d/lv05/p_cage.png", 220, 200, 0x8D96A6);
	}
};

using LabLevelTest = LabLevelTestOn<qm_test::ActorWorldTest>;
using qm_test::Record;
} // namespace lab_test

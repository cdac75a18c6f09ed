#pragma once
// The junkyard's test-built level (a hero at (300, 500) on the floor at
// y 500, the real tuning script, 16 ms frames) with the electronics world's
// and the final level's banks shaped as their actors use them.
#include "../Junkyard/JunkyardLevelFixture.h"

namespace elect_test
{
template <class LevelTest>
class ElectronicsLevelTestOn : public junkyard_test::JunkyardLevelTestOn<LevelTest>
{
protected:
	void BeforeLoading() override
	{
		junkyard_test::JunkyardLevelTestOn<LevelTest>::BeforeLoading();
		// The disc: 180 x 48 round its origin, rect 0 its body.
		bankfixture::WriteBank("data/2d/lv_elect/elect_disk.celpack",
		                       "image p_elect_disk.png\nmodule m 0 0 0 180 48\n"
		                       "frame -\n  piece m -90 -24\n  rect -90 -24 90 24\nanim -\n  show 0 2\n",
		                       180, 48);
		bankfixture::WritePng("data/2d/lv_elect/p_elect_disk.png", 180, 48, 0x8D96A6);
		qm_test::WriteColourBank("level_end/lava", 64, 32, 0xE2461C, 3, 3, 2, 32, 0);
		// The camera hangs above its lens; its warm-up (animation 2) is short.
		qm_test::WriteColourBank("lv_elect/elect_cam", 76, 56, 0x16503A, 4, 4, 2, 38, 56);
		// The beam a 100 px strip from its top, the flames round their point.
		qm_test::WriteColourBank("lv_elect/laser", 4, 100, 0xFF4F6E, 3, 3, 2, 2, 0);
		// The capacitor's blast (animation 0) and idle; arcs; the fan and its switch.
		qm_test::WriteColourBank("lv_elect/elect_capacitance", 56, 96, 0x2A6F97, 2, 2, 2, 28, 96);
		qm_test::WriteColourBank("lv_elect/effect_elect_lightening", 200, 24, 0xF4EFE6, 4, 4, 2, 0, 12);
		qm_test::WriteColourBank("lv_elect/fan_button", 52, 32, 0xD08A3C, 4, 4, 2, 26, 32);
		qm_test::WriteColourBank("lv_elect/elect_fan", 128, 96, 0x16503A, 6, 6, 2, 64, 96);
		qm_test::WriteColourBank("lv_elect/effect_elect_fan", 24, 48, 0xCFE9F2, 2, 2, 2, 12, 24);
	}
};

using ElectronicsLevelTest = ElectronicsLevelTestOn<qm_test::ActorWorldTest>;
using qm_test::Record;
} // namespace elect_test

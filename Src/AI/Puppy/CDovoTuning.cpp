/*
 * Fills the puppy's tuning from one script table. The rows pair each script key with a member for
 * ReadTuning, and a numbered series of keys is then collected into backX.
 */
#include "AI/Puppy/CDovoTuning.h"

#include "AI/Framework/TuningTable.h"

#include <string>

namespace
{
constexpr char kDovoTuningTable[] = "dovo_params";
constexpr TuningRow<CDovoTuning> kDovoTuningRows[] = {
    {"DOVO_MOVE_SPEED_X", &CDovoTuning::moveSpeedX},
    {"DOVO_JUMP_SPEED_X", &CDovoTuning::jumpSpeedX},
    {"DOVO_JUMP_SPEED_Y", &CDovoTuning::jumpSpeedY},
    {"DOVO_SPRING_SPEED_Y", &CDovoTuning::springSpeedY},
    {"DOVO_SEESAW_SPEED_X", &CDovoTuning::seesawSpeedX},
    {"DOVO_SEESAW_SPEED_Y", &CDovoTuning::seesawSpeedY},
    {"DOVO_CHANGE_UP_SPEED_Y", &CDovoTuning::changeUpSpeedY},
    {"DOVO_CHANGE_MOVE_SPEED_X", &CDovoTuning::changeMoveSpeedX},
    {"DOVO_CHANGE_MOVE_SPEED_Y", &CDovoTuning::changeMoveSpeedY},
    {"DOVO_SPIT_MOVE_SPEED_Y", &CDovoTuning::spitMoveSpeedY},
    {"DOVO_CHANGE_RANGE_Y", &CDovoTuning::changeRangeY},
    {"DOVO_MOVE_RANGE_UP", &CDovoTuning::moveRangeUp},
    {"DOVO_MOVE_RANGE_DOWN", &CDovoTuning::moveRangeDown},
    {"DOVO_GRAB_RANGE_UP", &CDovoTuning::grabRangeUp},
    {"DOVO_BYE_POS_X", &CDovoTuning::byePosX},
    {"DOVO_BYE_POS_Y", &CDovoTuning::byePosY},
    {"DOVO_FALL_DOWN_TIME", &CDovoTuning::fallDownTime},
};
constexpr char kBackXKey[] = "DOVO_GRAB_BACK_X_";
} // namespace

void CDovoTuning::ReadFromScript()
{
	ReadTuning<CDovoTuning>(*this, kDovoTuningTable, kDovoTuningRows);
	// Without this, a second read would append the same points again.
	backX.clear();
	for (int n = 1;; ++n)
	{
		const std::string key = kBackXKey + std::to_string(n);
		const float x = getConfigValue<float>(key.c_str(), kDovoTuningTable);
		// The series starts at 1 and must have no gap: with 500, 0 and 900 under _1, _2 and _3,
		// only 500 is kept. A drop-off at exactly 0 cannot be given.
		if (x == 0.f)
			break;
		backX.push_back(x);
	}
}

/*
 * Ties seven script keys to the members of CGreenOrganWormTuning and lets ReadTuning fill the
 * object from them.
 */
#include "AI/Lab/CGreenOrganWormTuning.h"

#include "AI/Framework/TuningTable.h"

namespace
{
constexpr char kGreenOrganWormTuningTable[] = "lab_params";
// The key is spelled as the script has it, the pointer names the float it belongs to. A new member
// needs a row here as well, or ReadTuning is never told its key.
constexpr TuningRow<CGreenOrganWormTuning> kGreenOrganWormTuningRows[] = {
    {"GREEN_ORGAN_WAITTIME", &CGreenOrganWormTuning::waitTime},
    {"GREEN_ORGAN_WORM_JUMP_V_X_MIN", &CGreenOrganWormTuning::wormJumpSpeedXMin},
    {"GREEN_ORGAN_WORM_JUMP_V_X_MAX", &CGreenOrganWormTuning::wormJumpSpeedXMax},
    {"GREEN_ORGAN_WORM_JUMP_V_Y", &CGreenOrganWormTuning::wormJumpSpeedY},
    {"GREEN_ORGAN_WORM_MOVE_V_X", &CGreenOrganWormTuning::wormMoveSpeedX},
    {"GREEN_ORGAN_ATTACK_VX", &CGreenOrganWormTuning::attackSpeedX},
    {"GREEN_ORGAN_ATTACK_VY", &CGreenOrganWormTuning::attackSpeedY},
};
} // namespace

void CGreenOrganWormTuning::ReadFromScript()
{
	ReadTuning<CGreenOrganWormTuning>(*this, kGreenOrganWormTuningTable, kGreenOrganWormTuningRows);
}

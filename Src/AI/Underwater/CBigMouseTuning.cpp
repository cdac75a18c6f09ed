/*
 * Binds script names to the members of the rat's tuning; a new setting needs a member with a
 * default and a row here. CBigMouse reads them through RefreshLua, first in its constructor.
 */
#include "AI/Underwater/CBigMouseTuning.h"

#include "AI/Framework/TuningTable.h"

namespace
{
constexpr char kBigMouseTuningTable[] = "big_mouse";
constexpr TuningRow<CBigMouseTuning> kBigMouseTuningRows[] = {
    {"BIGMOUSE_MOVE_SPEED", &CBigMouseTuning::moveSpeed},
    {"BIGMOUSE_LEAVING_SPEED", &CBigMouseTuning::leavingSpeed},
    {"BIGMOUSE_MOVE_AFTER_DOOROPEN_TIME", &CBigMouseTuning::moveAfterDoorOpenTime},
};
} // namespace

void CBigMouseTuning::ReadFromScript()
{
	ReadTuning<CBigMouseTuning>(*this, kBigMouseTuningTable, kBigMouseTuningRows);
}

/*
 * Connects the script's blob throw keys to the float members of the tuning struct, so that
 * ReadFromScript is one pass over a table.
 */
#include "AI/Thorn/CExudantTuning.h"

#include "AI/Framework/TuningTable.h"

namespace
{
constexpr char kExudantTuningTable[] = "exudant_params";
// A key is only a string, so a wrong one still compiles, while a wrong member name does not.
// Change a key here together with the script.
constexpr TuningRow<CExudantTuning> kExudantTuningRows[] = {
    {"EXUDANT_VENOM_SPEED_X", &CExudantTuning::venomSpeedX},
    {"EXUDANT_VENOM_SPEED_X1", &CExudantTuning::venomSpeedX1},
    {"EXUDANT_VENOM_SPEED_X2", &CExudantTuning::venomSpeedX2},
    {"EXUDANT_EGG_SPEED_X", &CExudantTuning::eggSpeedX},
    {"EXUDANT_EGG_SPEED_X1", &CExudantTuning::eggSpeedX1},
    {"EXUDANT_EGG_SPEED_X2", &CExudantTuning::eggSpeedX2},
    {"EXUDANT_ACCELERATE_Y", &CExudantTuning::accelerateY},
    {"EXUDANT_ACCELERATE_Y_QUEEN", &CExudantTuning::accelerateYQueen},
    {"EXUDANT_VENOM_SPPED_X_QUEEN", &CExudantTuning::venomSpeedXQueen},
    {"EXUDANT_VENOM_SPPED_Y1_QUEEN", &CExudantTuning::venomSpeedY1Queen},
    {"EXUDANT_VENOM_SPPED_Y2_QUEEN", &CExudantTuning::venomSpeedY2Queen},
};
} // namespace

void CExudantTuning::ReadFromScript()
{
	ReadTuning<CExudantTuning>(*this, kExudantTuningTable, kExudantTuningRows);
}

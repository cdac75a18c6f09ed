/*
 * Fills the boss's tuning numbers from the script table chunk_params, pairing each script name
 * with a member of the struct. CChunkManager::RefreshLua triggers the reading, and the manager
 * then uses the values for places, speeds and hit limits.
 */
#include "AI/Junkyard/CChunkManagerTuning.h"

#include "AI/Framework/TuningTable.h"

namespace
{
constexpr char kChunkManagerTuningTable[] = "chunk_params";
// A new number needs both a member and a row here. Some values serve twice: SPRING_INIT_POS_X
// places the spring and also sets where a rolling box stops, 50 before it, so 3000 gives 2950.
constexpr TuningRow<CChunkManagerTuning> kChunkManagerTuningRows[] = {
    {"CHUNK_INIT_POS_X", &CChunkManagerTuning::chunkInitPosX},
    {"GOODS_INIT_POS_X", &CChunkManagerTuning::goodsInitPosX},
    {"GOODS_INIT_POS_Y", &CChunkManagerTuning::goodsInitPosY},
    {"MAGNET_INIT_POS_X", &CChunkManagerTuning::magnetInitPosX},
    {"MAGNET_INIT_POS_Y", &CChunkManagerTuning::magnetInitPosY},
    {"SPRING_INIT_POS_X", &CChunkManagerTuning::springInitPosX},
    {"SPRING_INIT_POS_Y", &CChunkManagerTuning::springInitPosY},
    {"GOODS_MOVE_SPEED_X", &CChunkManagerTuning::goodsMoveSpeedX},
    {"GOODS_GRAVITY_Y", &CChunkManagerTuning::goodsGravityY},
    {"CHUNK_MOVE_SPEED_X", &CChunkManagerTuning::chunkMoveSpeedX},
    {"CHUNK_MOVE_SPEED_Y", &CChunkManagerTuning::chunkMoveSpeedY},
    {"CHUNK_MOVE_RIGHT_X", &CChunkManagerTuning::chunkMoveRightX},
    {"CHUNK_MOVE_LEFT_X", &CChunkManagerTuning::chunkMoveLeftX},
    {"BOX_ROLL_SPEED_X", &CChunkManagerTuning::boxRollSpeedX},
    {"BOX_ROLL_SLOW_DOWN_X", &CChunkManagerTuning::boxRollSlowDownX},
    {"BOX_SPRING_SPEED_Y", &CChunkManagerTuning::boxSpringSpeedY},
    {"BOX_MOVE_LEFT_X", &CChunkManagerTuning::boxMoveLeftX},
    {"BOX_MOVE_DOWN_Y", &CChunkManagerTuning::boxMoveDownY},
    {"TRUMP_MOVE_SPEED_X", &CChunkManagerTuning::trumpMoveSpeedX},
    {"TRUMP_MOVE_SPEED_Y", &CChunkManagerTuning::trumpMoveSpeedY},
    {"FISH_MOVE_SPEED_X", &CChunkManagerTuning::fishMoveSpeedX},
    {"FISH_MOVE_SPEED_Y", &CChunkManagerTuning::fishMoveSpeedY},
    {"FISH_ACCE_SPEED_X", &CChunkManagerTuning::fishAcceSpeedX},
    {"FISH_ACCE_SPEED_Y", &CChunkManagerTuning::fishAcceSpeedY},
    {"CHUNK_MOVE_HIT_NUMBER", &CChunkManagerTuning::chunkMoveHitNumber},
    {"CHUNK_SHOOT_HIT_NUMBER", &CChunkManagerTuning::chunkShootHitNumber},
};
} // namespace

// Values read in mid-fight take hold at different times: speeds at their next use, but the
// spring's place only at the next activation.
void CChunkManagerTuning::ReadFromScript()
{
	ReadTuning<CChunkManagerTuning>(*this, kChunkManagerTuningTable, kChunkManagerTuningRows);
}

// The thorn world's class rows.
#include "AI/Framework/ActorClasses.h"
#include "Game/LevelData/ActorClassIds.h"

#include "AI/Thorn/CCentipede.h"
#include "AI/Thorn/CHoneycomb.h"
#include "AI/Thorn/CLongTongue.h"
#include "AI/Thorn/CMaggot.h"
#include "AI/Thorn/CMaggotPlatform.h"
#include "AI/Thorn/CQueen.h"
#include "AI/Thorn/CQueenPlatform.h"
#include "AI/Thorn/CVulnus.h"

namespace
{
// The included lists expand into the rows, so the class headers have to come before them.
const ActorClassRow ThornRows[] = {
#include "AI/Framework/ActorCreateRows.h"
#include "Game/LevelData/ActorClassRows/Thorn.inc"
};
#undef QM_ACTOR_CLASS
#undef QM_ACTOR_ROW
} // namespace

std::span<const ActorClassRow> ThornClasses()
{
	// The span only views the table, which has static storage and so outlives any caller.
	return ThornRows;
}

// The thorn world's class rows. Swarms (65) and blobs (71) have none: their
// owners build them and they load their banks themselves.
#include "Game/Level/ActorClasses.h"

#include "AI/Thorn/CHoneycomb.h"
#include "AI/Thorn/CQueen.h"
#include "AI/Thorn/CQueenPlatform.h"

namespace
{
const ActorClassRow ThornRows[] = {
    {64, "CHoneycomb", "Honeycomb", "data/2d/lv_thron/bee.celpack", CreateActor<CHoneycomb>},
    {72, "CQueen", "Queen", "data/2d/lv_thron/queen.celpack", CreateActor<CQueen>},
    {73, "CQueenPlatform", "QueenPlatform", "data/2d/lv_thron/queen.celpack", CreateActor<CQueenPlatform>},
};
} // namespace

std::span<const ActorClassRow> ThornClasses()
{
	return ThornRows;
}

// The thorn world's class rows. Swarms (65) and blobs (71) have none: their
// owners build them and they load their banks themselves.
#include "AI/Framework/ActorClasses.h"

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
const ActorClassRow ThornRows[] = {
    {CCentipede::CLASS_ID, "CCentipede", "Centipede", "data/2d/lv_thron/centipede.celpack",
     CreateActor<CCentipede>},
    {CLongTongue::CLASS_ID, "CLongTongue", "LongTongue", "data/2d/lv_thron/long_tongued.celpack",
     CreateActor<CLongTongue>},
    {CHoneycomb::CLASS_ID, "CHoneycomb", "Honeycomb", "data/2d/lv_thron/bee.celpack",
     CreateActor<CHoneycomb>},
    {CMaggot::CLASS_ID, "CMaggot", "Maggot", "data/2d/lv_thron/tentacle.celpack", CreateActor<CMaggot>},
    {CMaggotPlatform::CLASS_ID, "CMaggotPlatform", "MaggotPlatform", "data/2d/lv_thron/tentacle.celpack",
     CreateActor<CMaggotPlatform>},
    {CVulnus::CLASS_ID, "CVulnus", "Vulnus", "data/2d/lv_thron/blood.celpack", CreateActor<CVulnus>},
    {CQueen::CLASS_ID, "CQueen", "Queen", "data/2d/lv_thron/queen.celpack", CreateActor<CQueen>},
    {CQueenPlatform::CLASS_ID, "CQueenPlatform", "QueenPlatform", "data/2d/lv_thron/queen.celpack",
     CreateActor<CQueenPlatform>},
    // The electronics world's circling disc is the queen's platform in its disc shape.
    {CQueenPlatform::DISC_CLASS_ID, "CQueenPlatform", nullptr, "data/2d/lv_elect/elect_disk.celpack",
     CreateActor<CQueenPlatform>},
};
} // namespace

std::span<const ActorClassRow> ThornClasses()
{
	return ThornRows;
}

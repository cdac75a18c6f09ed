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
    {CCentipede::CLASS_ID, CreateActor<CCentipede>},
    {CLongTongue::CLASS_ID, CreateActor<CLongTongue>},
    {CHoneycomb::CLASS_ID, CreateActor<CHoneycomb>},
    {CMaggot::CLASS_ID, CreateActor<CMaggot>},
    {CMaggotPlatform::CLASS_ID, CreateActor<CMaggotPlatform>},
    {CVulnus::CLASS_ID, CreateActor<CVulnus>},
    {CQueen::CLASS_ID, CreateActor<CQueen>},
    {CQueenPlatform::CLASS_ID, CreateActor<CQueenPlatform>},
    // The electronics world's circling disc is the queen's platform in its disc shape.
    {CQueenPlatform::DISC_CLASS_ID, CreateActor<CQueenPlatform>},
};
} // namespace

std::span<const ActorClassRow> ThornClasses()
{
	return ThornRows;
}

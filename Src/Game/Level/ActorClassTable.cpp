/*
 * Translates between actor class ids and class names through one constant table. Both lookups walk
 * the rows from the top and stop at the first match, so the order of the rows decides which id a
 * repeated name gives. The table holds no state and needs no set-up.
 */
#include "Game/Level/ActorClassTable.h"

#include <utility>

namespace
{
// Rows stand in ascending id order and must stay so: CSpaceObject has the ids 16 to 19 and
// CQueenPlatform 73 and 142, and FindId promises the smaller one. Ids may be missing, such as 15
// or 40. A new id has to stay below ClassCount, which is 148.
constexpr std::pair<int, const char*> Classes[] = {
    {1, "CWorm"},
    {13, "CDog"},
    {14, "CRaven"},
    {16, "CSpaceObject"},
    {17, "CSpaceObject"},
    {18, "CSpaceObject"},
    {19, "CSpaceObject"},
    {22, "CSpaceGorVane"},
    {23, "CSpaceRing"},
    {24, "CGarbageTruckBoss"},
    {25, "CChunkManager"},
    {26, "CGorvane"},
    {27, "CConveyBelt"},
    {28, "CGrimtab"},
    {29, "CFlyWorm"},
    {30, "CSnowMan"},
    {31, "CSpaceCloud"},
    {32, "CBalloon"},
    {33, "CHercules"},
    {34, "CSpaceObjectManager"},
    {35, "CShadow"},
    {36, "CSquirrel"},
    {37, "CBigMouse"},
    {38, "COfficeWork"},
    {39, "CWheel"},
    {41, "CSpaceCloud2"},
    {42, "CGate"},
    {43, "CGateControl"},
    {44, "CFlox"},
    {45, "CRefrigerator"},
    {46, "CSupercow"},
    {47, "CGemTransfer"},
    {48, "CBungeeWorm"},
    {49, "CFireActor"},
    {50, "CSubmarine"},
    {51, "CBombCat"},
    {52, "CWeirdMouth"},
    {53, "CGrimtabPillar"},
    {54, "CArmor"},
    {56, "CGrimtabPlatform"},
    {59, "CValve"},
    {60, "CGreenOrganWorm"},
    {62, "CCentipede"},
    {63, "CLongTongue"},
    {64, "CHoneycomb"},
    {66, "CSwitch"},
    {67, "CBlueDoor"},
    {68, "CMaggot"},
    {69, "CMaggotPlatform"},
    {70, "CVulnus"},
    {72, "CQueen"},
    {73, "CQueenPlatform"},
    {74, "CTransferBelt"},
    {75, "CJumpBrain"},
    {76, "CLevinBall"},
    {77, "CEyeWindow"},
    {78, "CLabIronCage"},
    {79, "CVolt"},
    {80, "CDovo"},
    {81, "CMoveHook"},
    {82, "CStairSwitch"},
    {83, "CPumpMonkey"},
    {84, "CSeesaw"},
    {85, "CLauncher"},
    {86, "CIronFish"},
    {87, "CShitBall1"},
    {88, "CFan"},
    {89, "CTower"},
    {90, "CCheckPoint"},
    {91, "CShitBall2"},
    {92, "COrganBoss"},
    {93, "CBottleMonkey"},
    {94, "CDovoDoor"},
    {95, "CMachine"},
    {96, "CPlant"},
    {97, "CEggCock"},
    {98, "CFlyChicken"},
    {99, "CUfo"},
    {100, "CMeteor"},
    {101, "CLucencyWall"},
    {102, "CSlidePlatform"},
    {103, "CSpider"},
    {108, "CLaserCamera"},
    {110, "CRoller"},
    {112, "CRollUpFan"},
    {113, "CElectLightening"},
    {115, "CSoftwareDiskPlatform"},
    {116, "CBombCapacitor"},
    {117, "CDvdTower"},
    {118, "CGoldFishTank"},
    {119, "CElectSwitch"},
    {120, "CElectFan"},
    {121, "CDvdTowerManager"},
    {122, "CElectBee"},
    {123, "CSpaceStar"},
    {134, "CSpaceCloud3"},
    {139, "CUsbSnake"},
    {142, "CQueenPlatform"},
    {143, "CBeauty"},
    {144, "CBaxFinal"},
    {145, "CLava"},
    {146, "CArrowRoad"},
    {147, "CRock"},
};
} // namespace

// An id in a gap, a negative one or one past the table falls through to null, so callers must test
// the result before using it as text.
const char* ActorClassTable::GetName(int classId)
{
	for (const auto& [id, name] : Classes)
		if (id == classId)
			return name;
	return nullptr;
}

// Compares the whole text, case included. "CSpaceObject" gives 16, so turning id 18 into a name
// and back does not return 18.
int ActorClassTable::FindId(std::string_view name)
{
	for (const auto& [id, className] : Classes)
		if (name == className)
			return id;
	return -1;
}

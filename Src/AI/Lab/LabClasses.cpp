// The laboratory's and the intestine's class rows.
#include "Game/Level/ActorClasses.h"

#include "AI/Lab/CBottleMonkey.h"
#include "AI/Lab/CEggCock.h"
#include "AI/Lab/CEyeWindow.h"
#include "AI/Lab/CFan.h"
#include "AI/Lab/CFlyChicken.h"
#include "AI/Lab/CGreenOrganWorm.h"
#include "AI/Lab/CJumpBrain.h"
#include "AI/Lab/CLabIronCage.h"
#include "AI/Lab/CLauncher.h"
#include "AI/Lab/CLevinBall.h"
#include "AI/Lab/CPumpMonkey.h"
#include "AI/Lab/CStairSwitch.h"
#include "AI/Lab/CTower.h"
#include "AI/Lab/CVolt.h"
// The intestine.
#include "AI/Lab/CIronFish.h"
#include "AI/Lab/COrganBoss.h"
#include "AI/Lab/CShitBall1.h"
#include "AI/Lab/CShitBall2.h"

namespace
{
const ActorClassRow LabRows[] = {
    {60, "CGreenOrganWorm", "GreenOrganWorm", "data/2d/lv05/green_organ.celpack",
     CreateActor<CGreenOrganWorm>},
    {75, "CJumpBrain", "JumpBrain", "data/2d/lv05/brain_jump.celpack", CreateActor<CJumpBrain>},
    {76, "CLevinBall", "LevinBall", "data/2d/lv05/elec_ball.celpack", CreateActor<CLevinBall>},
    {77, "CEyeWindow", "EyeWindow", "data/2d/lv05/eyeball.celpack", CreateActor<CEyeWindow>},
    {78, "CLabIronCage", "IronCage", "data/2d/lv05/cage.celpack", CreateActor<CLabIronCage>},
    {79, "CVolt", "Volt", "data/2d/lv05/volt.celpack", CreateActor<CVolt>},
    {82, "CStairSwitch", "StairSwitch", "data/2d/lv05/track.celpack", CreateActor<CStairSwitch>},
    {83, "CPumpMonkey", "PumpMonkey", "data/2d/lv05/monkey.celpack", CreateActor<CPumpMonkey>},
    {85, "CLauncher", "Launcher", "data/2d/lv05/cell.celpack", CreateActor<CLauncher>},
    {88, "CFan", "Fan", "data/2d/lv05/lab_elements.celpack", CreateActor<CFan>},
    {89, "CTower", "Tower", "data/2d/lv05/lab_elements.celpack", CreateActor<CTower>},
    {97, "CEggCock", "EggCock", "data/2d/lv05/cock.celpack", CreateActor<CEggCock>},
    // The bottle monkey.
    {93, "CBottleMonkey", "BottleMonkey", "data/2d/lv05/monkey.celpack", CreateActor<CBottleMonkey>},
    // The flying chicken.
    {98, "CFlyChicken", "FlyChicken", "data/2d/lv05/cock.celpack", CreateActor<CFlyChicken>},
    // The intestine.
    {86, "CIronFish", "IronFish", "data/2d/lv_organ/helicopter_fish.celpack", CreateActor<CIronFish>},
    {87, "CShitBall1", "JumpBall_1", "data/2d/lv_organ/gold_ball.celpack", CreateActor<CShitBall1>},
    {91, "CShitBall2", "OrganWheel", "data/2d/lv_organ/organ_wheel.celpack", CreateActor<CShitBall2>},
    {92, "COrganBoss", "OrganBoss", "data/2d/lv_organ/organ_boss.celpack", CreateActor<COrganBoss>},
};
} // namespace

std::span<const ActorClassRow> LabClasses()
{
	return LabRows;
}

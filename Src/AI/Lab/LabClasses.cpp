// The laboratory's and the intestine's class rows.
#include "AI/Framework/ActorClasses.h"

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
    {CGreenOrganWorm::CLASS_ID, "CGreenOrganWorm", "GreenOrganWorm", "data/2d/lv05/green_organ.celpack",
     CreateActor<CGreenOrganWorm>},
    {CJumpBrain::CLASS_ID, "CJumpBrain", "JumpBrain", "data/2d/lv05/brain_jump.celpack",
     CreateActor<CJumpBrain>},
    {CLevinBall::CLASS_ID, "CLevinBall", "LevinBall", "data/2d/lv05/elec_ball.celpack",
     CreateActor<CLevinBall>},
    {CEyeWindow::CLASS_ID, "CEyeWindow", "EyeWindow", "data/2d/lv05/eyeball.celpack",
     CreateActor<CEyeWindow>},
    {CLabIronCage::CLASS_ID, "CLabIronCage", "IronCage", "data/2d/lv05/cage.celpack",
     CreateActor<CLabIronCage>},
    {CVolt::CLASS_ID, "CVolt", "Volt", "data/2d/lv05/volt.celpack", CreateActor<CVolt>},
    {CStairSwitch::CLASS_ID, "CStairSwitch", "StairSwitch", "data/2d/lv05/track.celpack",
     CreateActor<CStairSwitch>},
    {CPumpMonkey::CLASS_ID, "CPumpMonkey", "PumpMonkey", "data/2d/lv05/monkey.celpack",
     CreateActor<CPumpMonkey>},
    {CLauncher::CLASS_ID, "CLauncher", "Launcher", "data/2d/lv05/cell.celpack", CreateActor<CLauncher>},
    {CFan::CLASS_ID, "CFan", "Fan", "data/2d/lv05/lab_elements.celpack", CreateActor<CFan>},
    {CTower::CLASS_ID, "CTower", "Tower", "data/2d/lv05/lab_elements.celpack", CreateActor<CTower>},
    {CEggCock::CLASS_ID, "CEggCock", "EggCock", "data/2d/lv05/cock.celpack", CreateActor<CEggCock>},
    // The bottle monkey.
    {CBottleMonkey::CLASS_ID, "CBottleMonkey", "BottleMonkey", "data/2d/lv05/monkey.celpack",
     CreateActor<CBottleMonkey>},
    // The flying chicken.
    {CFlyChicken::CLASS_ID, "CFlyChicken", "FlyChicken", "data/2d/lv05/cock.celpack",
     CreateActor<CFlyChicken>},
    // The intestine.
    {CIronFish::CLASS_ID, "CIronFish", "IronFish", "data/2d/lv_organ/helicopter_fish.celpack",
     CreateActor<CIronFish>},
    {CShitBall1::CLASS_ID, "CShitBall1", "JumpBall_1", "data/2d/lv_organ/gold_ball.celpack",
     CreateActor<CShitBall1>},
    {CShitBall2::CLASS_ID, "CShitBall2", "OrganWheel", "data/2d/lv_organ/organ_wheel.celpack",
     CreateActor<CShitBall2>},
    {COrganBoss::CLASS_ID, "COrganBoss", "OrganBoss", "data/2d/lv_organ/organ_boss.celpack",
     CreateActor<COrganBoss>},
};
} // namespace

std::span<const ActorClassRow> LabClasses()
{
	return LabRows;
}

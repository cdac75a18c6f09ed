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
    {CGreenOrganWorm::CLASS_ID, CreateActor<CGreenOrganWorm>},
    {CJumpBrain::CLASS_ID, CreateActor<CJumpBrain>},
    {CLevinBall::CLASS_ID, CreateActor<CLevinBall>},
    {CEyeWindow::CLASS_ID, CreateActor<CEyeWindow>},
    {CLabIronCage::CLASS_ID, CreateActor<CLabIronCage>},
    {CVolt::CLASS_ID, CreateActor<CVolt>},
    {CStairSwitch::CLASS_ID, CreateActor<CStairSwitch>},
    {CPumpMonkey::CLASS_ID, CreateActor<CPumpMonkey>},
    {CLauncher::CLASS_ID, CreateActor<CLauncher>},
    {CFan::CLASS_ID, CreateActor<CFan>},
    {CTower::CLASS_ID, CreateActor<CTower>},
    {CEggCock::CLASS_ID, CreateActor<CEggCock>},
    // The bottle monkey.
    {CBottleMonkey::CLASS_ID, CreateActor<CBottleMonkey>},
    // The flying chicken.
    {CFlyChicken::CLASS_ID, CreateActor<CFlyChicken>},
    // The intestine.
    {CIronFish::CLASS_ID, CreateActor<CIronFish>},
    {CShitBall1::CLASS_ID, CreateActor<CShitBall1>},
    {CShitBall2::CLASS_ID, CreateActor<CShitBall2>},
    {COrganBoss::CLASS_ID, CreateActor<COrganBoss>},
};
} // namespace

std::span<const ActorClassRow> LabClasses()
{
	return LabRows;
}

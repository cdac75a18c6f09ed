// The laboratory's and the intestine's class rows.
#include "AI/Framework/ActorClasses.h"
#include "Game/LevelData/ActorClassIds.h"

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
// The included row list fills the array and so sets its size; no count has to be kept beside it.
// The class headers come first because rows can name only types already declared.
const ActorClassRow LabRows[] = {
#include "AI/Framework/ActorCreateRows.h"
#include "Game/LevelData/ActorClassRows/Lab.inc"
};
#undef QM_ACTOR_CLASS
#undef QM_ACTOR_ROW
} // namespace

std::span<const ActorClassRow> LabClasses()
{
	// The array has static storage, so the returned span stays valid after the call.
	return LabRows;
}

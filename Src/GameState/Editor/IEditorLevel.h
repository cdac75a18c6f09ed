#pragma once
// What the level editor works on in the running level: its actor world
// (actors, heroes, triggers), the camera the pointer is read through, the
// pickups, the scenery's layers and whether play is held. The level state
// implements it.
#include "Game/LevelData/BonusFile.h"

class BonusManager;
class Camera;
class CTrigger;
class LevelActorWorld;
struct TriggerRecord;

class IEditorLevel
{
public:
	virtual ~IEditorLevel() = default;

	virtual LevelActorWorld& GetWorld() = 0;
	virtual const Camera& GetCamera() const = 0;
	// Every actor leaves the level; the camera follows none.
	virtual void ReleaseAllActors() = 0;
	// A trigger of the record's kind, not yet in the level.
	virtual CTrigger* CreateTrigger(const TriggerRecord& record) = 0;

	virtual BonusManager* GetBonusManager() const = 0;
	virtual void AddItemToBonusManager(const BonusFile::Pickup& pickup) = 0;

	// The layer file as the level's scenery; false (the scenery unchanged)
	// when it does not load.
	virtual bool LoadLevelBackground_editor(const char* file) = 0;
	virtual int GetForgroundLayerNum() const = 0;
	virtual bool GetForgroundLayerViewStatus(int group) const = 0;
	virtual void SetForgroundLayerViewStatus(int group, bool shown) = 0;

	// While held, nothing plays and the editor picks and drags.
	virtual bool IsUpdateSuspended() const = 0;
	virtual void SetUpdateSuspended(bool on) = 0;
	// 0 pick and 1 drag actors, 2 pick and 3 drag home points.
	virtual int GetActorDragState() const = 0;
	virtual void SetActorDragState(int state) = 0;
};

#pragma once
// Starts a boss: fires when a hero walks in (or, in strike mode, whips it),
// shows the warning text, waits out its delay and the text, then wakes the
// boss actor; it may re-arm once the camera has gone far away.
#include "AI/Trigger/Trigger.h"

class CActor;

class CTriggerBoss final : public CTrigger
{
public:
	// Fires on a hero's body; the level activates the boss.
	static constexpr int kModeBody = 0;
	// Fires on a hero's whip; only the boss's own trigger hook runs.
	static constexpr int kModeStrike = 2;

	explicit CTriggerBoss(const zov::core::rect<int>& rect);

	void Update() override;
	void Save(zov::io::IXMLWriter* writer) override;
	void Load(Reader* reader) override;
	// The boss's hint, unless the difficulty shows none.
	void ActivateBossHint();

	// The settings the level file and the editor give it.
	int GetBossId() const { return m_nBossID; }
	void SetBossId(int id) { m_nBossID = id; }
	bool IsWarning() const { return m_bWarning; }
	void SetWarning(bool warning) { m_bWarning = warning; }
	int GetTextId() const { return m_nTextID; }
	void SetTextId(int id) { m_nTextID = id; }
	int GetMode() const { return m_nMode; }
	void SetMode(int mode) { m_nMode = mode; }
	bool IsReactivating() const { return m_bReactivate; }
	void SetReactivating(bool on) { m_bReactivate = on; }
	bool IsMultiPlayer() const { return m_bMultiPlayer; }
	void SetMultiPlayer(bool on) { m_bMultiPlayer = on; }
	int GetDelayTime() const { return m_nDelayTime; }
	void SetDelayTime(int ms) { m_nDelayTime = ms; }

private:
	int m_nBossID = -1;
	bool m_bWarning = false;
	int m_nTextID = 0;
	int m_nMode = kModeBody;
	bool m_bReactivate = false;
	bool m_bMultiPlayer = false;
	// Counts down once fired and is not restored.
	int m_nDelayTime = 0;
	bool m_bFired = false;

	bool Rearm();
	// Checks the players; sets m_bFired once the trigger fires.
	void CheckPlayers();
	CActor* FindBoss() const;
};

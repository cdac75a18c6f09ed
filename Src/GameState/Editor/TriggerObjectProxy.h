#pragma once
// The editor's view of one level trigger: its kind (shown, never changed),
// size, id, player count and difficulty flags, and as custom rows the
// settings its kind's class row lists (speeds, camera lock, transfer target,
// boss). Kinds without settings (the treasure box among them) have no custom
// rows. The kinds and their order come from the trigger kind rows.
#include "GameState/Editor/ObjectProxy.h"

#include <cstdint>

class CTrigger;
struct TriggerSetting;

class TriggerObjectProxy : public ObjectProxy
{
public:
	void SetTrigger(CTrigger* trigger);
	CTrigger* GetTrigger() const { return m_pTrigger; }
	// The New window's kinds, and the `Type` of its row (0 for none).
	static Texts GetStringType();
	static int32_t GetNewType(int row);

	Texts GetStringProp(const std::wstring& name) override;
	bool SetStringProp(const std::wstring& name, const std::wstring& value, int index) override;
	zov::core::vector3df GetPosition() override;
	void SetPosition(const zov::core::vector3df& position) override;
	bool GetBoolProp(const std::wstring& name) override;

private:
	// The setting of the trigger's class of that label, or null.
	const TriggerSetting* FindSetting(const std::wstring& name) const;
	Texts GetClassProp(const std::wstring& name) const;
	// True when the name is a setting of the trigger's class.
	bool SetClassProp(const std::wstring& name, const std::wstring& value, int index);
	// The trigger's record (what the editor saves) takes its edited settings.
	void KeepRecord();

	CTrigger* m_pTrigger = nullptr;
};

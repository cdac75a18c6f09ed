#pragma once
// The editor's view of one level trigger: its kind (shown, never changed),
// size, id, player count and difficulty flags, and as custom rows the
// settings of its own class (speeds, camera lock, transfer target, boss).
// Kinds without settings (the treasure box among them) have no custom rows.
#include "Game/Editor/ObjectProxy.h"

class CTrigger;

class TriggerObjectProxy : public ObjectProxy
{
public:
	static const wchar_t* const TYPE_LIST[13];
	static const int TYPE_TAGS[13];
	static const wchar_t* const LOCK_TYPE_LIST[2];
	static const wchar_t* const LOCK_DIRECTION_LIST[4];
	static const wchar_t* const BOSS_TEXT_LIST[6];

	void SetTrigger(CTrigger* trigger);
	CTrigger* GetTrigger() const { return m_pTrigger; }
	static Texts GetStringType();

	Texts GetStringProp(const std::wstring& name) override;
	bool SetStringProp(const std::wstring& name, const std::wstring& value, int index) override;
	zov::core::vector3df GetPosition() override;
	void SetPosition(const zov::core::vector3df& position) override;
	bool GetBoolProp(const std::wstring& name) override;

private:
	Texts GetClassProp(const std::wstring& name) const;
	// True when the name is a setting of the trigger's class.
	bool SetClassProp(const std::wstring& name, const std::wstring& value, int index);
	// The trigger's record (what the editor saves) takes its edited settings.
	void KeepRecord();

	CTrigger* m_pTrigger = nullptr;
};

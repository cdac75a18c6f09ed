#pragma once
// The editor's view of one level trigger: its kind (shown, never changed),
// size, id, player count and difficulty flags. Kinds without their own
// class here (the treasure box among them) have no custom rows.
#include "Game/Editor/ObjectProxy.h"

class CTrigger;

class TriggerObjectProxy : public ObjectProxy
{
public:
	static const wchar_t* const TYPE_LIST[13];
	static const int TYPE_TAGS[13];

	void SetTrigger(CTrigger* trigger);
	CTrigger* GetTrigger() const { return m_pTrigger; }
	static Texts GetStringType();

	Texts GetStringProp(const std::wstring& name) override;
	bool SetStringProp(const std::wstring& name, const std::wstring& value, int index) override;
	zov::core::vector3df GetPosition() override;
	void SetPosition(const zov::core::vector3df& position) override;
	bool GetBoolProp(const std::wstring& name) override;

private:
	CTrigger* m_pTrigger = nullptr;
};

#pragma once
// The editor's view of one level actor: the record words its class uses as
// custom rows, the player count and difficulty flags, and the class's kill
// score. A changed word re-initialises the actor from its record.
#include "GameState/Editor/ObjectProxy.h"

class CActor;

class ActorObjectProxy : public ObjectProxy
{
public:
	void SetMyAttributes(CActor* actor);
	CActor* GetActor() const { return m_pActor; }
	// Whether record word `index` (0..66) is a row for actors of this class.
	static bool IsFieldShown(int index, int classId);

	Texts GetStringProp(const std::wstring& name) override;
	bool SetStringProp(const std::wstring& name, const std::wstring& value, int index) override;
	zov::core::vector3df GetPosition() override;
	void SetPosition(const zov::core::vector3df&) override {}
	bool GetBoolProp(const std::wstring& name) override;

private:
	CActor* m_pActor = nullptr;
};

#pragma once
// The editor's view of the physics world's selected ground line: its kind.
#include "GameState/Editor/ObjectProxy.h"

class PhyLineObjectProxy : public ObjectProxy
{
public:
	static const wchar_t* const TYPE_LIST[6];

	Texts GetStringProp(const std::wstring& name) override;
	bool SetStringProp(const std::wstring& name, const std::wstring& value, int index) override;
	zov::core::vector3df GetPosition() override;
	void SetPosition(const zov::core::vector3df&) override {}
};

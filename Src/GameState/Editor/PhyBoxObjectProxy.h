#pragma once
// The editor's view of the physics world's selected ground polygon: its kind,
// the eight push directions (custom check boxes) and its damage value.
#include "GameState/Editor/ObjectProxy.h"

class PhyBoxObjectProxy : public ObjectProxy
{
public:
	static const wchar_t* const TYPE_LIST[10];

	void SetPhyBox();
	Texts GetStringProp(const std::wstring& name) override;
	bool SetStringProp(const std::wstring& name, const std::wstring& value, int index) override;
	zov::core::vector3df GetPosition() override;
	void SetPosition(const zov::core::vector3df&) override {}
};

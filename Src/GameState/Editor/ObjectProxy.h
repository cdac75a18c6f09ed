#pragma once
// What the level editor edits when it has picked an object: the object's
// properties as named wide texts (read, written, flags), its position, and
// its own typed "custom" attributes for the Properties window. Choice names
// begin with "$" and mark the current row with a leading "*"; a name the
// proxy does not know reads as one empty text and writes nothing.
#include "IReferenceCounted.h"
#include "core/vector3d.h"
#include "io/CAttributes.h"

#include <string>
#include <vector>

enum PROXY_TYPE
{
	PROXY_TYPE_TRIGGER = 0,
	PROXY_TYPE_PHY_BOX = 1,
	PROXY_TYPE_PHY_LINE = 2,
	PROXY_TYPE_ACTOR = 3,
	PROXY_TYPE_BONUS = 4,
};

class ObjectProxy : public zov::IReferenceCounted
{
public:
	using Texts = std::vector<std::wstring>;

	virtual Texts GetStringProp(const std::wstring& name) = 0;
	virtual bool SetStringProp(const std::wstring& name, const std::wstring& value, int index) = 0;
	virtual zov::core::vector3df GetPosition() = 0;
	virtual void SetPosition(const zov::core::vector3df& position) = 0;
	virtual bool GetBoolProp(const std::wstring&) { return false; }

	int m_nProxyType = PROXY_TYPE_TRIGGER;
	zov::io::CAttributes m_attributes;

protected:
	// A choice list with `current` marked (no row when it matches none).
	static Texts Choices(const wchar_t* const* rows, int count, int current);
	static Texts One(std::wstring text) { return {std::move(text)}; }
	// The index of `value` among the rows, or -1.
	static int RowOf(const wchar_t* const* rows, int count, const std::wstring& value);
};

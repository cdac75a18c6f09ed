/*
 * Builds starred choice lists and finds rows by exact text.
 */
#include "GameState/Editor/ObjectProxy.h"

ObjectProxy::Texts ObjectProxy::Choices(const wchar_t* const* rows, int count, int current)
{
	Texts out;
	for (int i = 0; i < count; ++i)
		out.push_back((i == current ? L"*" : L"") + std::wstring(rows[i]));
	// Callers get at least one text, even for a count of 0.
	if (out.empty())
		out.emplace_back();
	return out;
}

int ObjectProxy::RowOf(const wchar_t* const* rows, int count, const std::wstring& value)
{
	for (int i = 0; i < count; ++i)
		if (value == rows[i])
			return i;
	return -1;
}

// Feeds arbitrary bytes to the string-table reader as the menu table and as a
// table of another content; then reads every string of what was loaded.
#include "Common/LangMgr.h"

#include <cstddef>
#include <cstdint>
#include <cwchar>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
	LangMgr::LoadStringResFromMemory(data, size, LangMgr::TEXT_MENU, LangMgr::kMenuStringCount);
	const int count =
	    size >= 4 ? static_cast<int>(data[0] | (data[1] << 8) | (data[2] << 16) | (uint32_t(data[3]) << 24))
	              : 0;
	if (LangMgr::LoadStringResFromMemory(data, size, LangMgr::TEXT_CONTENT_1, count))
		for (int i = -1; i <= count && i < 4096; ++i)
			if (const wchar_t* s = LangMgr::GetString(LangMgr::TEXT_CONTENT_1, i))
				(void)std::wcslen(s);
	wchar_t out[64];
	LangMgr::UTF8ToUnicode(reinterpret_cast<const char*>(data), static_cast<int>(size < 4096 ? size : 4096),
	                       out, 64);
	LangMgr::UnloadStringRes(LangMgr::TEXT_MENU);
	LangMgr::UnloadStringRes(LangMgr::TEXT_CONTENT_1);
	return 0;
}

// Sprite bank files from outside: reading must refuse what is malformed and
// every query and paint over a bank it accepted must stay inside its tables.
#include "Utility/Celbank.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
	Celbank bank;
	if (!bank.LoadFromMemory("data/2d/fuzz.celpack", data, size))
		return 0;
	for (int i = 0; i < bank.GetNumberOfImages(); ++i)
		(void)bank.GetTexNameById(i);
	for (int m = 0; m < bank.GetNumberOfModules(); ++m)
		(void)bank.GetModuleDesc(m)[0];
	for (int f = 0; f < bank.GetNumberOfFrames(); ++f)
	{
		(void)bank.GetFrameDesc(f)[0];
		CelRect r;
		bank.GetFrameBoundingRect(r, f, 7);
		for (int n = 0; n < bank.GetFrameRectCount(f); ++n)
			bank.GetFrameRect(r, f, n, 5);
		const int entries = bank.GetFrame(f).numFModules;
		for (int n = 0; n < entries; ++n)
		{
			int x, y;
			bank.GetModulePosInFrame(x, y, f, n, 10, 20, n & 7, nullptr);
		}
		bank.PaintFrame(f, 0.f, 0.f, f & 7, nullptr);
	}
	for (int a = 0; a < bank.GetNumberOfAnims(); ++a)
	{
		(void)bank.GetAnimDuration(a);
		for (int i = 0; i < bank.GetNumberOfAFrames(a); ++i)
		{
			CelRect r;
			bank.GetAnimFrameBoundingRect(r, a, i, 3);
			bank.PaintAFrame(a, i, 5.f, 5.f, i & 7, nullptr);
		}
	}
	return 0;
}

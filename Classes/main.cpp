// Launcher of the quillmoth executable. The application shell (GL view,
// frame loop, game states) is not built yet; until then this reports so.
#include "zov.h"

#include <cstdio>

int main()
{
	std::printf(
	    "Quillmoth: the application shell is not built yet; only the engine library and its tests exist.\n");
	return 0;
}

#include "Common/DeviceLanguage.h"

#include <cstring>

// Stands in until the platform's language query is part of the game: English.
void GetDeviceLanguage(char* out)
{
	std::strcpy(out, "en");
}

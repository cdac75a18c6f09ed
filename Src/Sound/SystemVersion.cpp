#include "Sound/SoundEngine.h"

// The platform shell raises it to 3 when the system version begins with a digit above 2.
__attribute__((weak)) int IPHONE_SYSTEM_VERSION = 2;

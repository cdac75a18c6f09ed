#include "AI/Common/CElectFanStates.h"

#pragma once

// The engine's whole public interface.
#include "ILogger.h"
#include "IReferenceCounted.h"
#include "core/dimension2d.h"
#include "core/rect.h"
#include "core/vector2d.h"
#include "core/zovAllocator.h"
#include "core/zovArray.h"
#include "core/zovAssert.h"
#include "core/zovMemory.h"
#include "core/zovString.h"
#include "core/zovTypes.h"
#include "io/IReadFile.h"
#include "io/IWriteFile.h"
#include "os/Printer.h"
#include "video/EColorFormat.h"
#include "video/SColor.h"

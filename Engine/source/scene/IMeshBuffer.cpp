/*
 * Ties the DriverBinding to its mesh buffer: deleted with it, notified by onDelete.
 */
#include "scene/IMeshBuffer.h"

namespace zov::scene
{
IMeshBuffer::~IMeshBuffer()
{
	delete DriverBinding;
	DriverBinding = nullptr;
}

void IMeshBuffer::onDelete()
{
	if (DriverBinding)
		DriverBinding->onDelete();
}
} // namespace zov::scene

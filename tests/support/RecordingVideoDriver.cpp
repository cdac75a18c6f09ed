/*
 * Holds the driver operations that need more than one recorded line: those with range checks,
 * reference counts or option bits. Each records its name before it looks at its arguments, so a
 * rejected call still shows in Calls.
 */
#include "RecordingVideoDriver.h"

#include <algorithm>

namespace zov::test
{
using namespace video;

RecordingVideoDriver::RecordingVideoDriver() = default;

RecordingVideoDriver::~RecordingVideoDriver()
{
	// Pays back the grab made in addMaterialRenderer.
	for (IMaterialRenderer* r : Renderers)
		if (r)
			r->drop();
}

std::size_t RecordingVideoDriver::count(const std::string& name) const
{
	return static_cast<std::size_t>(std::count(Calls.begin(), Calls.end(), name));
}

// --- Transforms ---

void RecordingVideoDriver::setTransform(E_TRANSFORMATION_STATE state, const core::matrix4& mat)
{
	record("setTransform");
	// A state out of range is recorded but stores nothing.
	if (state >= 0 && state < ETS_COUNT)
		Transforms[state] = mat;
}
const core::matrix4& RecordingVideoDriver::getTransform(E_TRANSFORMATION_STATE state) const
{
	record("getTransform");
	// Static, so the reference returned for a state out of range stays valid.
	static const core::matrix4 identity;
	return state >= 0 && state < ETS_COUNT ? Transforms[state] : identity;
}

// --- Textures ---

// --- Drawing ---

// --- Information ---

// --- Lights ---

// --- Images ---

// --- Material renderers ---

s32 RecordingVideoDriver::addMaterialRenderer(IMaterialRenderer* renderer, const c8*)
{
	record("addMaterialRenderer");
	// A null renderer takes no slot; otherwise the answer is its index, 0 for the first.
	if (!renderer)
		return -1;
	renderer->grab();
	Renderers.push_back(renderer);
	return static_cast<s32>(Renderers.size() - 1);
}

// --- Screen orientation ---

// --- Options ---

void RecordingVideoDriver::setOption(u32 option, bool value)
{
	record("setOption");
	if (value)
		Options |= option;
	else
		Options &= ~option;
}

// --- Compile blocks and process buffers ---

u32 RecordingVideoDriver::getProcessBuffer(u32, u32, u32, E_PROCESS_BUFFER_TYPE, S3DVertexComponentArrays&,
                                           IDriverBinding**, bool)
{
	record("getProcessBuffer");
	// Nothing provided.
	return 8;
}
} // namespace zov::test

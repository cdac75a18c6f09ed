/*
 * Fills the snake's drop delay from the running script, using a one-row table that ties a key to
 * its member.
 */
#include "AI/Electronics/CUsbSnakeTuning.h"

#include "AI/Framework/TuningTable.h"

namespace
{
constexpr char kUsbSnakeTuningTable[] = "usbsnake_params";
constexpr TuningRow<CUsbSnakeTuning> kUsbSnakeTuningRows[] = {
    {"time_from_awake_to_fall", &CUsbSnakeTuning::timeToFall},
};
} // namespace

void CUsbSnakeTuning::ReadFromScript()
{
	ReadTuning<CUsbSnakeTuning>(*this, kUsbSnakeTuningTable, kUsbSnakeTuningRows);
}

#pragma once
// The USB snake's tuning from "usbsnake_params": how long its anchor waits
// before it drops the snake (ms).
struct CUsbSnakeTuning
{
	float timeToFall = 0.f;

	// Every member from the running script.
	void ReadFromScript();
};

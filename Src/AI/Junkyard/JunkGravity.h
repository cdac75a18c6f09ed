#pragma once
// The fall of the junkyard bosses' loose parts and the belt's junk: 2200
// until a garbage truck reads the hero's gravity into it.
inline float G_ACCELERATE = 2200.f;

/*
 * Clears the aiming mask after the base setup on each Init.
 */
#include "AI/Electronics/CLava.h"

CLava::CLava()
{
	CLava::Init();
}

bool CLava::Init()
{
	CActor::Init();
	m_nAutoAimingMask = 0;
	return true;
}

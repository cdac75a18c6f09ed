/*
 * Casts a level at run time to its set-piece role; a null level or one without the role gives
 * null.
 */
#include "AI/Framework/ILevelSetPieces.h"

#include "AI/Framework/ILevelCourse.h"

ILevelSetPieces* ILevelSetPieces::Of(ILevelCourse* level)
{
	return dynamic_cast<ILevelSetPieces*>(level);
}

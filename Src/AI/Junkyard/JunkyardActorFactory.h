#pragma once
// Builds the junkyard world's actors for the level's actor factory.
class CPlaceholderActor;

// A new actor of the class, or null when the class is not the junkyard's.
CPlaceholderActor* CreateJunkyardActor(int classId);

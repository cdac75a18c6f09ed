// How a world's class list (Game/LevelData/ActorClassRows/<World>.inc) reads
// as the game's create rows: include this, then the list, inside the braces of
// an ActorClassRow array (after AI/Framework/ActorClasses.h and
// Game/LevelData/ActorClassIds.h), and undefine both macros after it. No include guard:
// the macros are meant to be defined anew wherever a list is read.
#define QM_ACTOR_CLASS(cls, id, label, bank, role) {actor_class::cls, CreateActor<cls>, ActorRole::role},
#define QM_ACTOR_ROW(name, idName, id, label, bank, create, role)                                            \
	{actor_class::idName, create, ActorRole::role},

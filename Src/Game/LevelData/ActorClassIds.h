#pragma once
// The id of every actor class, named after its row in the worlds' class lists
// (ActorClassRows/<World>.inc), so that an id is typed only in its row. A
// class says `static constexpr int CLASS_ID = actor_class::CFoo;`.
//
// A list has one line per class id, in the order the class table keeps:
//   QM_ACTOR_CLASS(CFoo, id, "label" or nullptr, "bank" or nullptr, role)
// a class its level builds by CreateActor<CFoo>, its id named CFoo; and
//   QM_ACTOR_ROW(CName, IdName, id, label, bank, create, role)
// a row whose id has a name of its own (a class of several ids) or whose
// build is the world's own (`create`: a create function of the world's class
// file, or nullptr). The role is an ActorRole (AI/Framework/ActorClasses.h).
// Whoever reads a list defines both macros and undefines them after.
namespace actor_class
{
#define QM_ACTOR_CLASS(cls, id, label, bank, role) constexpr int cls = id;
#define QM_ACTOR_ROW(name, idName, id, label, bank, create, role) constexpr int idName = id;
#include "Game/LevelData/ActorClassRows/AllWorlds.inc"
#undef QM_ACTOR_CLASS
#undef QM_ACTOR_ROW
} // namespace actor_class

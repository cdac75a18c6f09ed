#pragma once
// The USB snake: its anchor starts, waits, has its snake out and dies; the
// snake falls, crawls, wraps a hero and crawls away.
#include "AI/Framework/ActorState.h"
#include "AI/Framework/NoParamSingleton.h"

// The anchor, still: waits at once.
class CUsbSnakeInit : public CActorState, public NoParamSingleton<CUsbSnakeInit>
{
public:
	CUsbSnakeInit();
	void Enter(CStateMachine* machine) override;
};

// The anchor waits to drop its snake.
class CUsbSnakeWait : public CActorState, public NoParamSingleton<CUsbSnakeWait>
{
public:
	CUsbSnakeWait();
	void Enter(CStateMachine* machine) override;
};

// The anchor with its snake out.
class CUsbSnakeFall_Group : public CActorState, public NoParamSingleton<CUsbSnakeFall_Group>
{
public:
	CUsbSnakeFall_Group();
	void Enter(CStateMachine* machine) override;
};

// The anchor destroyed: it lets a held hero go and retires.
class CUsbSnakeDead : public CActorState, public NoParamSingleton<CUsbSnakeDead>
{
public:
	void Enter(CStateMachine* machine) override;
	void Update(CStateMachine* machine) override;
	void Exit(CStateMachine* machine) override;
};

// The snake falls from the anchor until it touches something.
class CUsbSnakeFall : public CActorState, public NoParamSingleton<CUsbSnakeFall>
{
public:
	CUsbSnakeFall();
	void Enter(CStateMachine* machine) override;
};

// The snake crawls toward the heroes and grabs one it touches.
class CUsbSnakeMove : public CActorState, public NoParamSingleton<CUsbSnakeMove>
{
public:
	CUsbSnakeMove();
	void Enter(CStateMachine* machine) override;
	void Update(CStateMachine* machine) override;
};

// The snake holds its hero.
class CUsbSnakeWrap : public CActorState, public NoParamSingleton<CUsbSnakeWrap>
{
public:
	CUsbSnakeWrap();
	void Enter(CStateMachine* machine) override;
};

// The snake crawls on after letting him go.
class CUsbSnakeLeave : public CActorState, public NoParamSingleton<CUsbSnakeLeave>
{
public:
	CUsbSnakeLeave();
	void Enter(CStateMachine* machine) override;
};

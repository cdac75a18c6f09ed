#include "AI/Framework/ActorInitState.h"
#include "AI/Framework/NoParamSingleton.h"
#include "ActorTestEnv.h"

#include <string>

using qm_test::ActorTestEnv;

namespace
{
// An actor that logs its states' hooks and lets a test decide what its
// checks answer.
class LoggingActor : public CActor
{
public:
	std::string log;
	CState* answerA = nullptr;
	CState* answerB = nullptr;
	CState* seenNext = reinterpret_cast<CState*>(1);
};

LoggingActor* Self(CStateMachine* m)
{
	return static_cast<LoggingActor*>(CActor::CastPointer(m));
}

// Two checks, A then B, each logging that it ran.
template <char Name>
class LogState : public CActorState, public NoParamSingleton<LogState<Name>>
{
public:
	LogState() { LogState::Init(); }
	bool Init() override
	{
		m_Checks.push_back(
		    [](CStateMachine* m)
		    {
			    Self(m)->log += std::string(1, Name) + "a ";
			    return Self(m)->answerA;
		    });
		m_Checks.push_back(
		    [](CStateMachine* m)
		    {
			    Self(m)->log += std::string(1, Name) + "b ";
			    return Self(m)->answerB;
		    });
		return true;
	}
	void Enter(CStateMachine* m) override { Self(m)->log += std::string("enter") + Name + " "; }
	void Exit(CStateMachine* m) override
	{
		Self(m)->log += std::string("exit") + Name + " ";
		Self(m)->seenNext = m->m_pNextState;
	}
	void Update(CStateMachine* m) override
	{
		Self(m)->log += std::string("update") + Name + " ";
		CActorState::Update(m);
	}
};
using StateP = LogState<'P'>;
using StateQ = LogState<'Q'>;
} // namespace

TEST(StateMachineTest, ChangeStateRunsExitThenEnterAndKeepsPreviousAndNext)
{
	ActorTestEnv t;
	LoggingActor a;
	t.Place(a);
	a.ChangeState(StateP::GetSingletonPtr());
	a.ChangeState(StateQ::GetSingletonPtr());
	EXPECT_EQ(a.log, "enterP exitP enterQ ");
	EXPECT_EQ(a.seenNext, StateQ::GetSingletonPtr());
	EXPECT_EQ(a.m_pPreviousState, StateP::GetSingletonPtr());
	EXPECT_EQ(a.m_pNextState, nullptr);

	// The same state again: exit and enter, and previous is that state.
	a.log.clear();
	a.ChangeState(StateQ::GetSingletonPtr());
	EXPECT_EQ(a.log, "exitQ enterQ ");
	EXPECT_EQ(a.m_pPreviousState, StateQ::GetSingletonPtr());

	// No state: exit sees null as next; afterwards nothing steps.
	a.log.clear();
	a.ChangeState(nullptr);
	EXPECT_EQ(a.log, "exitQ ");
	EXPECT_EQ(a.seenNext, nullptr);
	a.log.clear();
	a.CStateMachine::Update();
	EXPECT_EQ(a.log, "");
}

TEST(StateMachineTest, OnlyTheFirstAnsweringCheckRunsAndTheChangeBeatsTheUpdate)
{
	ActorTestEnv t;
	LoggingActor a;
	t.Place(a);
	a.ChangeState(StateP::GetSingletonPtr());
	a.log.clear();

	// Neither answers: both run, the state updates.
	a.CStateMachine::Update();
	EXPECT_EQ(a.log, "Pa Pb updateP ");

	// Both would answer: only the first runs; the new state's update follows in the same step.
	a.answerA = StateQ::GetSingletonPtr();
	a.answerB = StateP::GetSingletonPtr();
	a.log.clear();
	a.CStateMachine::Update();
	EXPECT_EQ(a.log, "Pa exitP enterQ updateQ ");

	// A check answering on the first frame after Enter: Q never updates.
	a.answerA = StateP::GetSingletonPtr();
	a.log.clear();
	a.CStateMachine::Update();
	EXPECT_EQ(a.log, "Qa exitQ enterP updateP ");
}

TEST(StateMachineTest, AnActiveActorStepsMovesAndDropsItsAttackRecordEachFrame)
{
	ActorTestEnv t;
	LoggingActor a, attacker;
	t.Place(a);
	t.Place(attacker);
	a.Activate();
	a.ChangeState(CActorInitState::GetSingletonPtr());
	a.SetV(100.f, 0.f);
	a.AddAttacker(&attacker, 10, 0);
	t.Tick({&a});
	EXPECT_FLOAT_EQ(a.GetX(), 1.6f);
	EXPECT_FALSE(a.HasAttacker());

	// Inactive: nothing moves.
	a.InActivate();
	t.Tick({&a});
	EXPECT_FLOAT_EQ(a.GetX(), 1.6f);
	EXPECT_EQ(a.m_pCurrentState, nullptr);
}

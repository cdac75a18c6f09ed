// The page stack: pushes, counted pops carried out once per frame with their
// Enter and Exit order, changes, clearing and popping to a page by name.
#include "GameState/Menu/CMenuStateMachine.h"
#include "GameState/Menu/CMenuState.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// The log is global so that a page can still write to it from its destructor, which the machine
// triggers.
std::vector<std::string> g_log;

// Writes its entry, exit and deletion to the log in the order they happen. The deletion entry
// shows that the machine owns the pages pushed to it.
class LoggingPage : public CMenuState
{
public:
	// The class name is kept as a bare pointer, so it must outlive the page; string literals do.
	// It is what PopToState compares, while name only marks log entries.
	explicit LoggingPage(std::string name, const char* className = "LoggingPage")
	    : m_name(std::move(name)), m_class(className)
	{
	}
	~LoggingPage() override { g_log.push_back("delete " + m_name); }
	const char* GetClassName() const override { return m_class; }
	void Enter(bool resumed) override { g_log.push_back((resumed ? "resume " : "enter ") + m_name); }
	void Exit() override { g_log.push_back("exit " + m_name); }

private:
	std::string m_name;
	const char* m_class;
};

class MachineTest : public ::testing::Test
{
protected:
	void SetUp() override { g_log.clear(); }
	// Deletes the pages a test leaves on the stack.
	void TearDown() override { machine.ClearAllState(); }
	CMenuStateMachine machine;
};
} // namespace

TEST_F(MachineTest, TwoPopsInAFrameGoTogetherAtTheEndOfTheFrame)
{
	machine.PushState(new LoggingPage("a"));
	machine.PushState(new LoggingPage("b"));
	machine.PushState(new LoggingPage("c"));
	// With three pages the top is index 2, so the previous one is index 1.
	EXPECT_EQ(machine.GetPreviousState(), machine.GetStack()[1]);
	g_log.clear();

	machine.PopState();
	machine.PopState();
	EXPECT_TRUE(g_log.empty()) << "PopState only counts";
	EXPECT_EQ(machine.GetStack().size(), 3u);

	// Both counted pops run here one after the other. Page b is resumed when c goes, although it
	// is itself removed next, so a page must stand being resumed and left at once.
	machine.PopMenuState();
	EXPECT_EQ(g_log,
	          (std::vector<std::string>{"exit c", "delete c", "resume b", "exit b", "delete b", "resume a"}));
	EXPECT_EQ(machine.GetStack().size(), 1u);
	EXPECT_EQ(machine.GetCurrentState(), machine.GetStack()[0]);
	EXPECT_EQ(machine.GetPendingPops(), 0);

	// Pops beyond the stack are dropped.
	machine.PopState();
	// One page is left for two pops: the first empties the stack, and the second must not stay
	// pending, or it would remove a page pushed later.
	machine.PopState();
	machine.PopMenuState();
	EXPECT_EQ(machine.GetCurrentState(), nullptr);
	EXPECT_EQ(machine.GetPendingPops(), 0);
}

TEST_F(MachineTest, ChangeReplacesTheTopWithoutResumingTheOneBelow)
{
	machine.PushState(new LoggingPage("a"));
	machine.PushState(new LoggingPage("b"));
	g_log.clear();
	machine.ChangeState(new LoggingPage("c"));
	EXPECT_EQ(g_log, (std::vector<std::string>{"exit b", "delete b", "enter c"}));
	EXPECT_EQ(machine.GetStack().size(), 2u);

	g_log.clear();
	// A null replacement just removes the top page. Unlike a pop, it acts at once and does not
	// resume the page below.
	machine.ChangeState(nullptr);
	EXPECT_EQ(g_log, (std::vector<std::string>{"exit c", "delete c"}));
	EXPECT_EQ(machine.GetStack().size(), 1u);

	g_log.clear();
	machine.PushState(new LoggingPage("d"));
	machine.ClearAllState();
	// Clearing goes from the top down, and page a is not resumed between the two deletions.
	EXPECT_EQ(g_log, (std::vector<std::string>{"enter d", "exit d", "delete d", "exit a", "delete a"}));
	EXPECT_EQ(machine.GetCurrentState(), nullptr);
}

TEST_F(MachineTest, PopToStateCountsThePagesAboveTheNamedOne)
{
	machine.PushState(new LoggingPage("a", "Root"));
	machine.PushState(new LoggingPage("b", "Mid"));
	machine.PushState(new LoggingPage("c", "Top"));
	machine.PopToState("Top");
	EXPECT_EQ(machine.GetPendingPops(), 0) << "the current page's own name removes nothing";
	machine.PopToState("Root");
	// Two pages, Mid and Top, lie above Root, so two pops are counted; nothing leaves the stack
	// until PopMenuState.
	EXPECT_EQ(machine.GetPendingPops(), 2);
	machine.PopMenuState();
	EXPECT_STREQ(machine.GetCurrentState()->GetClassName(), "Root");
	// An unknown name lets the search depth reach the stack size, which trips the assertion. The
	// text is a regular expression matched against its message, hence the escaped brackets, and
	// the check needs assertions compiled in.
	EXPECT_DEATH(machine.PopToState("Missing"), "depth < \\(int\\)m_menuStateStack.size\\(\\)");
}

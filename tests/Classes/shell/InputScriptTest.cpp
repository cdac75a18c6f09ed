// Input scripts: what a well-formed script asks for, the line-exact refusal of
// malformed ones, and the SDL events its touches and keys become.
#include "InputScript.h"
#include "InputScriptPlayer.h"
#include "ScopedTempDir.h"

#include <gtest/gtest.h>

using namespace shell;
using Kind = ScriptCommand::Kind;

TEST(InputScript, ReadsEveryCommand)
{
	const std::string text = "# walk to the settings page\n"
	                         "\n"
	                         "10 touch down 240 160   # the splash\n"
	                         "12 TOUCH MOVE 250.5 170\n"
	                         "12 touch up 479 319\n"
	                         "20 key down Space\n"
	                         "21 key up left\n"
	                         "21 key down z\n"
	                         "30 screenshot out/menu.png\n"
	                         "40 quit\n";
	std::vector<ScriptCommand> script;
	std::string error;
	ASSERT_TRUE(ParseInputScript(text, "walk.txt", script, error)) << error;
	// Fatal, because the loop below indexes the expected rows by the script's size.
	ASSERT_EQ(script.size(), 8u);
	const struct
	{
		int frame;
		Kind kind;
		float x, y;
		SDL_Keycode key;
		int line;
	} expected[] = {
	    {10, Kind::TouchDown, 240, 160, SDLK_UNKNOWN, 3},
	    {12, Kind::TouchMove, 250.5f, 170, SDLK_UNKNOWN, 4},
	    {12, Kind::TouchUp, 479, 319, SDLK_UNKNOWN, 5},
	    {20, Kind::KeyDown, 0, 0, SDLK_SPACE, 6},
	    {21, Kind::KeyUp, 0, 0, SDLK_LEFT, 7},
	    {21, Kind::KeyDown, 0, 0, SDLK_z, 8},
	    {30, Kind::Screenshot, 0, 0, SDLK_UNKNOWN, 9},
	    {40, Kind::Quit, 0, 0, SDLK_UNKNOWN, 10},
	};
	for (std::size_t i = 0; i < script.size(); ++i)
	{
		SCOPED_TRACE(i);
		EXPECT_EQ(script[i].frame, expected[i].frame);
		EXPECT_EQ(script[i].kind, expected[i].kind);
		EXPECT_FLOAT_EQ(script[i].x, expected[i].x);
		EXPECT_FLOAT_EQ(script[i].y, expected[i].y);
		EXPECT_EQ(script[i].key, expected[i].key);
		EXPECT_EQ(script[i].line, expected[i].line);
	}
	EXPECT_EQ(script[6].file, "out/menu.png");
}

// Each text breaks a rule: a line needs a plain frame number that fits, is not negative and does
// not go back, then a known command with exactly its arguments. In landscape x must be below 480
// and y below 320, so 479 passes in the test above and 480 fails here.
TEST(InputScript, MalformedLinesNameFileAndLine)
{
	const struct
	{
		// The overlong text in the last row has 34 bytes; an SDL text event holds 32 with its
		// closing zero, so 31 fit.
		const char* text;
		// Only the start of the error is compared, so a row may give just file and line or the
		// wording as well.
		const char* message;
	} cases[] = {
	    {"touch down 1 2\n", "walk.txt:1: "},
	    {"5 touch down 1 2\n4 quit\n", "walk.txt:2: "},
	    {"\n\n-1 quit\n", "walk.txt:3: "},
	    {"1e3 quit\n", "walk.txt:1: "},
	    {"99999999999 quit\n", "walk.txt:1: "},
	    {"5\n", "walk.txt:1: "},
	    {"5 jump\n", "walk.txt:1: unknown command \"jump\""},
	    {"5 touch tap 1 2\n", "walk.txt:1: "},
	    {"5 touch down 1\n", "walk.txt:1: "},
	    {"5 touch down 1 2 3\n", "walk.txt:1: "},
	    {"5 touch down 480 2\n", "walk.txt:1: "},
	    {"5 touch down 1 320\n", "walk.txt:1: "},
	    {"5 touch down -1 2\n", "walk.txt:1: "},
	    {"5 touch down nan 2\n", "walk.txt:1: "},
	    {"5 touch down 1x 2\n", "walk.txt:1: "},
	    {"5 key press Space\n", "walk.txt:1: "},
	    {"5 key down NoSuchKey\n", "walk.txt:1: unknown key name \"NoSuchKey\""},
	    {"5 key down\n", "walk.txt:1: "},
	    {"5 screenshot\n", "walk.txt:1: "},
	    {"5 screenshot a b\n", "walk.txt:1: "},
	    {"5 quit now\n", "walk.txt:1: "},
	    // Upright touches reach y 479 but not x 320; "landscape" turns the bounds back.
	    {"5 upright\n6 touch down 320 2\n", "walk.txt:2: touch position 320 2 lies outside the 320 x 480"},
	    {"5 upright\n6 landscape\n7 touch down 1 320\n", "walk.txt:3: "},
	    {"5 upright now\n", "walk.txt:1: "},
	    {"5 text\n", "walk.txt:1: "},
	    {"5 mouse down 1 2\n", "walk.txt:1: mouse down needs a button (left, right, middle), x and y"},
	    {"5 mouse press left 1 2\n", "walk.txt:1: mouse needs down, move or up"},
	    {"5 mouse up fourth 1 2\n", "walk.txt:1: unknown mouse button \"fourth\""},
	    {"5 mouse move right 480 2\n", "walk.txt:1: mouse position 480 2 lies outside"},
	    {"5 text 0123456789012345678901234567890123\n", "walk.txt:1: text is longer than 31 bytes"},
	};
	for (const auto& c : cases)
	{
		std::vector<ScriptCommand> script;
		std::string error;
		EXPECT_FALSE(ParseInputScript(c.text, "walk.txt", script, error)) << c.text;
		// rfind with position 0 can match only at the very start, so it acts as a prefix check.
		EXPECT_EQ(error.rfind(c.message, 0), 0u) << c.text << " gave " << error;
		// A refused script hands out nothing, not even the valid lines before the bad one, as in
		// the row where "5 touch down 1 2" stands before "4 quit".
		EXPECT_TRUE(script.empty());
	}
}

// Upright mode swaps the bounds to 320 wide and 480 high, so y 455 passes here though landscape
// stops below 320.
TEST(InputScript, UprightLinesLetTouchesReachTheLowerScreen)
{
	std::vector<ScriptCommand> script;
	std::string error;
	ASSERT_TRUE(
	    ParseInputScript("1 upright\n2 touch down 160 455\n3 touch up 319 479.5\n", "s", script, error))
	    << error;
	ASSERT_EQ(script.size(), 2u) << "the mode lines are no commands";
	EXPECT_FLOAT_EQ(script[0].y, 455.f);
	EXPECT_FLOAT_EQ(script[1].x, 319.f);
	// The upright picture maps the point as a mouse would press it (320 x 480 headless).
	SDL_Event event;
	// With the picture at the screen's own size and no offset, the event carries the script's
	// point unchanged.
	ASSERT_TRUE(InputScriptPlayer::ToEvent(script[0], {0, 0, 320, 480}, event));
	EXPECT_EQ(event.button.x, 160);
	EXPECT_EQ(event.button.y, 455);
}

TEST(InputScript, LoadsFilesAndRefusesMissingOnes)
{
	zov::test::ScopedTempDir dir;
	const auto path = dir.write("walk.txt", "3 quit\n");
	std::vector<ScriptCommand> script;
	std::string error;
	ASSERT_TRUE(LoadInputScript(path.string(), script, error)) << error;
	ASSERT_EQ(script.size(), 1u);
	EXPECT_EQ(script[0].kind, Kind::Quit);
	const std::string missing = (dir.path() / "none.txt").string();
	EXPECT_FALSE(LoadInputScript(missing, script, error));
	// The path in the error tells the user which script could not be read.
	EXPECT_NE(error.find(missing), std::string::npos);
}

// Names match in either case, and an unknown or empty name gives SDLK_UNKNOWN, so a caller has to
// check for that value.
TEST(InputScript, KeyNamesIgnoreTheKeyboardLayout)
{
	const struct
	{
		const char* name;
		SDL_Keycode key;
	} cases[] = {{"A", SDLK_a},         {"k", SDLK_k},           {"1", SDLK_1},
	             {"Space", SDLK_SPACE}, {"Return", SDLK_RETURN}, {"Escape", SDLK_ESCAPE},
	             {"Left", SDLK_LEFT},   {"down", SDLK_DOWN},     {"F1", SDLK_F1},
	             {"Tab", SDLK_TAB},     {"Nope", SDLK_UNKNOWN},  {"", SDLK_UNKNOWN}};
	for (const auto& c : cases)
		EXPECT_EQ(KeycodeFromName(c.name), c.key) << c.name;
}

TEST(InputScriptPlayer, TouchesBecomeMouseEventsInThePicture)
{
	ScriptCommand down;
	down.kind = Kind::TouchDown;
	down.x = 240;
	down.y = 80;
	ScriptCommand move = down;
	move.kind = Kind::TouchMove;
	ScriptCommand up = down;
	up.kind = Kind::TouchUp;
	// A headless picture is the screen itself; a window's is scaled and offset by its bars.
	const PictureRect pictures[] = {{0, 0, 480, 320}, {100, 50, 960, 640}};
	// The second picture is twice the screen's size, so x is 100 + 240 * 2 = 580 and y is 50 + 80
	// * 2 = 210.
	const int expectedX[] = {240, 580};
	const int expectedY[] = {80, 210};
	for (int p = 0; p < 2; ++p)
	{
		SDL_Event event;
		ASSERT_TRUE(InputScriptPlayer::ToEvent(down, pictures[p], event));
		EXPECT_EQ(event.type, SDL_MOUSEBUTTONDOWN);
		EXPECT_EQ(event.button.button, SDL_BUTTON_LEFT);
		// SDL gives this id to mouse events it makes from touches; the scripted ones must look
		// like a real mouse's.
		EXPECT_NE(event.button.which, SDL_TOUCH_MOUSEID);
		EXPECT_EQ(event.button.x, expectedX[p]);
		EXPECT_EQ(event.button.y, expectedY[p]);
		ASSERT_TRUE(InputScriptPlayer::ToEvent(move, pictures[p], event));
		EXPECT_EQ(event.type, SDL_MOUSEMOTION);
		EXPECT_EQ(event.motion.x, expectedX[p]);
		EXPECT_EQ(event.motion.y, expectedY[p]);
		ASSERT_TRUE(InputScriptPlayer::ToEvent(up, pictures[p], event));
		EXPECT_EQ(event.type, SDL_MOUSEBUTTONUP);
		EXPECT_EQ(event.button.state, SDL_RELEASED);
	}
}

// "mouse" lines press, move with and release the button they name.
TEST(InputScriptPlayer, MouseLinesUseTheirButton)
{
	std::vector<ScriptCommand> script;
	std::string error;
	ASSERT_TRUE(ParseInputScript(
	    "1 mouse down right 10 20\n2 MOUSE move Middle 11 21\n3 mouse up left 12 22\n", "s", script, error))
	    << error;
	ASSERT_EQ(script.size(), 3u);
	const PictureRect picture{0, 0, 480, 320};
	SDL_Event event;
	ASSERT_TRUE(InputScriptPlayer::ToEvent(script[0], picture, event));
	EXPECT_EQ(event.type, SDL_MOUSEBUTTONDOWN);
	EXPECT_EQ(event.button.button, SDL_BUTTON_RIGHT);
	EXPECT_EQ(std::make_pair(int(event.button.x), int(event.button.y)), std::make_pair(10, 20));
	ASSERT_TRUE(InputScriptPlayer::ToEvent(script[1], picture, event));
	EXPECT_EQ(event.type, SDL_MOUSEMOTION);
	// A motion event has no single button but a mask of those held, so the button named on a move
	// line shows up there.
	EXPECT_EQ(event.motion.state, Uint32(SDL_BUTTON_MMASK));
	ASSERT_TRUE(InputScriptPlayer::ToEvent(script[2], picture, event));
	EXPECT_EQ(event.type, SDL_MOUSEBUTTONUP);
	EXPECT_EQ(event.button.button, SDL_BUTTON_LEFT);
}

TEST(InputScriptPlayer, TextLinesAreTypedAsTheyStand)
{
	std::vector<ScriptCommand> script;
	std::string error;
	// The two escaped bytes are one UTF-8 letter and pass through unchanged. Blanks at the line's
	// end are dropped, while the double blank inside the text and the capital letter stay.
	ASSERT_TRUE(ParseInputScript("3 text Zo\xC3\xAB & co  100%   \n", "s", script, error)) << error;
	ASSERT_EQ(script.size(), 1u);
	EXPECT_EQ(script[0].kind, Kind::Text);
	SDL_Event event;
	ASSERT_TRUE(InputScriptPlayer::ToEvent(script[0], {0, 0, 480, 320}, event));
	EXPECT_EQ(event.type, SDL_TEXTINPUT);
	EXPECT_STREQ(event.text.text, "Zo\xC3\xAB & co  100%");
}

TEST(InputScriptPlayer, HandsOutDueCommandsOnceInOrder)
{
	std::vector<ScriptCommand> script;
	std::string error;
	ASSERT_TRUE(
	    ParseInputScript("0 key down Left\n2 key up Left\n2 screenshot a.png\n7 quit\n", "s", script, error));
	InputScriptPlayer player(script);
	// due hands out the commands up to the given frame that were not handed out before, so the
	// player moves only forward.
	auto first = player.due(0);
	ASSERT_EQ(first.size(), 1u);
	SDL_Event event;
	ASSERT_TRUE(InputScriptPlayer::ToEvent(first[0], {0, 0, 480, 320}, event));
	EXPECT_EQ(event.type, SDL_KEYDOWN);
	EXPECT_EQ(event.key.keysym.sym, SDLK_LEFT);
	EXPECT_EQ(event.key.state, SDL_PRESSED);
	EXPECT_TRUE(player.due(1).empty());
	// A frame passed over (the game was slow) still hands out what it held.
	const auto late = player.due(5);
	// Both belong to frame 2; asked for at frame 5, they come in script order.
	ASSERT_EQ(late.size(), 2u);
	EXPECT_EQ(late[0].kind, Kind::KeyUp);
	EXPECT_EQ(late[1].kind, Kind::Screenshot);
	// A screenshot is no input event, so ToEvent returns false and the caller has to carry the
	// command out itself.
	EXPECT_FALSE(InputScriptPlayer::ToEvent(late[1], {0, 0, 480, 320}, event));
	// The quit at frame 7 is still waiting; finished turns true once the last command has been
	// handed out.
	EXPECT_FALSE(player.finished());
	EXPECT_EQ(player.due(7).size(), 1u);
	EXPECT_TRUE(player.finished());
	EXPECT_TRUE(player.due(100).empty());
}

// What a headless run looks ahead for: a screenshot due by a frame, until it is handed out.
TEST(InputScriptPlayer, TellsWhetherACommandIsPendingByAFrame)
{
	std::vector<ScriptCommand> script;
	std::string error;
	ASSERT_TRUE(
	    ParseInputScript("2 key down Left\n4 screenshot a.png\n4 key up Left\n9 quit\n", "s", script, error));
	InputScriptPlayer player(script);
	// pending looks for a waiting command of the given kind at or before the given frame. It hands
	// nothing out, so the rows may go back from frame 9 to frame 1.
	const struct
	{
		int frame;
		Kind kind;
		bool pending;
	} cases[] = {{3, Kind::Screenshot, false}, {4, Kind::Screenshot, true}, {8, Kind::Screenshot, true},
	             {8, Kind::Quit, false},       {9, Kind::Quit, true},       {1, Kind::KeyDown, false},
	             {2, Kind::KeyDown, true}};
	for (const auto& c : cases)
		EXPECT_EQ(player.pending(c.frame, c.kind), c.pending) << c.frame << " " << int(c.kind);
	// Takes the commands of frame 2 and both of those at frame 4, and leaves only the quit.
	player.due(4);
	EXPECT_FALSE(player.pending(8, Kind::Screenshot)) << "handed out";
	EXPECT_FALSE(player.pending(8, Kind::KeyUp));
	EXPECT_TRUE(player.pending(9, Kind::Quit));
}

#pragma once
// Plays as a player who watches the screen: walks right, whips the monkey
// where it stands throwing, whips the stair's switch, drops into the pit
// and climbs the step to the stair's foot, rides the stair up, jumps from its
// landing onto the catwalk, runs the corridor, jumps the live wires, whips
// the brains, the eye windows and their eyes as they come at him, whips the
// gallery's monkeys off one by one (the nearest first), jumping onto its
// blocks where he walks into their faces, and in
// the arena stands by the wall switch and whips it as the cock comes under
// the ball drop; once the cock is dead he stands still while the way on
// opens.
#include <SDL2/SDL_keycode.h>

#include <optional>
#include <set>

class CTransferBelt;
class CWorm;
class GSLevel;

namespace route
{
// Where lab_01's pieces stand, for the bot and the tests that watch it.
namespace lab01_layout
{
// The arena's entrance, past its boss triggers.
constexpr float kArena = 17794.f;
// The hall of wires, brains and eye windows past the corridor.
constexpr float kHallLeft = 4672.f, kHallRight = 11712.f;
// The monkeys' gallery between the hall and the arena: its first stretch
// sends them one at a time, its second two together.
constexpr float kGalleryLeft = 11712.f, kGalleryPairs = 14812.f, kGalleryRight = 17376.f;
// The stair's section: the switch's post, the pit under the stair's foot, the
// step over the pit beside the foot (walled on its right), the landing at the
// stair's top and the catwalk over them all.
constexpr float kStairPost = 1888.f;
constexpr float kPitLeft = 2976.f, kStepLeft = 3136.f, kStepRight = 3264.f, kStepY = 448.f;
constexpr float kLandingRight = 2832.f;
constexpr float kCatwalkLeft = 2752.f, kCatwalkRight = 3264.f, kCatwalkY = 64.f;
} // namespace lab01_layout

class LabFighter final
{
public:
	// False: he never works the stair's switch.
	explicit LabFighter(bool whipStairSwitch = true) : m_bWhipStairSwitch(whipStairSwitch) {}

	std::set<SDL_Keycode> Keys(GSLevel& level, const CWorm& hero, int frame);

	// The level's moving stair, if it has one.
	static CTransferBelt* Stair(GSLevel& level);

private:
	// What he presses, before the gallery's climbs are added.
	std::set<SDL_Keycode> Choose(GSLevel& level, const CWorm& hero, int frame);
	// The stair's section from the switch's post to the catwalk; nothing
	// elsewhere.
	std::optional<std::set<SDL_Keycode>> ClimbStair(GSLevel& level, const CWorm& hero, int frame);
	// The hall: what stands in his way there, if anything.
	std::optional<std::set<SDL_Keycode>> CrossHall(GSLevel& level, const CWorm& hero, int frame);

	bool m_bWhipStairSwitch;
	// Until he stands on the catwalk.
	bool m_bInStairSection = true;
	// In the arena: he stands past the drop, facing back, while the cock is
	// on its left.
	bool m_bFarPost = false;
	// When he last took off over a wire.
	int m_nJumpFrame = -100;
	// Frames he has walked on the ground without moving (into a step's
	// face), where he was, and whether he is jumping up onto a step.
	int m_nStuck = 0;
	float m_fLastX = 0.f;
	bool m_bClimbing = false;
};
} // namespace route

-- Quillmoth tuning: layout of menus and HUD, and the level camera.
-- Run first of the three configuration scripts. Each table is returned by a
-- function of the same name: the game calls the function and reads keys from
-- the table it returns, so a missing key reads as 0.
--
-- Coordinates are in the 1280 x 720 design space; what a player sees of it
-- is x 100 .. 1180 (the screen is 3:2, the margins hold decoration only).

-- Menu pages and the level HUD.
function user_interface()
	return {
		-- Menu item lists: a title line, then rows centred on ITEM_X starting
		-- at ITEM_Y, VGAP pixels apart (plus the font height), MAX_VISIBLE
		-- rows at a time.
		SCALE_BETWEEN_CHARS = 0.9, -- every second letter's width, when a page asks for it

		-- Main page: "new game" and "settings" under the title picture.
		MM_MAINMENU_TITLE_X = 640,
		MM_MAINMENU_TITLE_Y = 300,
		MM_MAINMENU_ITEM_X = 640,
		MM_MAINMENU_ITEM_Y = 370,
		MM_MAINMENU_ITEM_VGAP = 50,
		MM_MAINMENU_MAX_VISIBLE = 4,

		-- Settings, sound, controls and language pages. The title is drawn
		-- from its left end, in the top left corner of the visible screen
		-- (design x 100 to 1180), where the info page and the dialogs stand
		-- theirs. ITEM_Y is the first label of the sound and
		-- controls pages, above their sliders (design y 250 and 210); the
		-- settings page starts its list at 1.5 times it. VGAP spaces the
		-- sound page's labels two gaps apart (above the effects slider at
		-- 450) and the controls page's rows (rotation switch, pad pictures).
		MM_OPTION_TITLE_X = 105,
		MM_OPTION_TITLE_Y = 54,
		MM_OPTION_ITEM_X = 640,
		MM_OPTION_ITEM_Y = 160,
		MM_OPTION_ITEM_VGAP = 100,
		MM_OPTION_MAX_VISIBLE = 3,

		-- Pause menu over a running level and the pages opened from it.
		IGM_MAIN_TITLE_X = 640,
		IGM_MAIN_TITLE_Y = 140,
		IGM_MAIN_ITEM_X = 640,
		IGM_MAIN_ITEM_Y = 270,
		IGM_MAIN_ITEM_VGAP = 50,
		IGM_MAIN_MAX_VISIBLE = 3,

		-- Pages this game does not have (level select, difficulty, the old
		-- options page, multiplayer, online); read at start-up all the same.
		SELECT_LEVEL_ITEM_X_CAP = 220,
		SELECT_LEVEL_ITEM_Z_CAP = 40,
		MM_LEVELSELECT_TITLE_X = 640,
		MM_LEVELSELECT_TITLE_Y = 120,
		MM_LEVELSELECT_ITEM_X = 640,
		MM_LEVELSELECT_ITEM_Y = 360,
		MM_LEVELSELECT_MAX_VISIBLE = 3,
		MM_DIFFICULTY_TITLE_X = 640,
		MM_DIFFICULTY_TITLE_Y = 120,
		MM_DIFFICULTY_ITEM_X = 640,
		MM_DIFFICULTY_ITEM_Y = 250,
		MM_DIFFICULTY_ITEM_VGAP = 50,
		MM_DIFFICULTY_MAX_VISIBLE = 4,
		MM_NEWOPTION_TITLE_X = 640,
		MM_NEWOPTION_TITLE_Y = 120,
		MM_NEWOPTION_ITEM_X = 640,
		MM_NEWOPTION_ITEM_Y = 250,
		MM_NEWOPTION_ITEM_VGAP = 60,
		MM_NEWOPTION_MAX_VISIBLE = 3,
		MM_MULTIPLAYER_TITLE_X = 640,
		MM_MULTIPLAYER_TITLE_Y = 120,
		MM_ONLINE_TITLE_X = 640,
		MM_ONLINE_TITLE_Y = 120,

		-- Level HUD. Slot 1 (a second hero) mirrors slot 0 at the right edge.
		LIFE_1_POS_X = 150,
		LIFE_2_POS_X = 1020, -- left of the pause button
		LIFE_POS_Y = 40,
		HP_1_POS_X = 268, -- after the lives count "x1"
		HP_2_POS_X = 760,
		HP_POS_Y = 60,
		WEAPON_1_POS_X = 480, -- the icon right of the on-screen stick
		WEAPON_2_POS_X = 700, -- the count left of the action buttons
		WEAPON_POS_Y = 690,
		HP_FLASH_LOW_BOUND = 2, -- hit points below which the display blinks

		-- Oxygen time while riding the submarine.
		SUBMARINE_TIME_REMAINING_1_X = 400,
		SUBMARINE_TIME_REMAINING_2_X = 640,
		SUBMARINE_TIME_REMAINING_Y = 140, -- under the top row, where the music window opens
		SUBMARINE_LOW_BOUND = 10, -- seconds
		SUBMARINE_FLASH_INTERVAL = 400, -- ms

		-- Loading screen: the level title's lines under the spinner (at 420,
		-- 170, 80 around), the running hero below them.
		LOADING_TITLE_X = 640,
		LOADING_TITLE_Y = 280,
		LOADING_MSG_X = 640,
		LOADING_MSG_Y = 620,
		BAX_POS_X = 640,
		BAX_POS_Y = 560,
		BLUE_CIRCLE_POS_X = 1100,
		BLUE_CIRCLE_POS_Y = 640,
		GAME_COMPLETE_INTERVAL = 3000, -- ms

		-- Bungee duel: the hero hangs left, the opponent right.
		LIFE_1_BUNGEE_OFFSET_X = 150,
		LIFE_1_BUNGEE_OFFSET_Y = 40,
		LIFE_2_BUNGEE_OFFSET_X = 1130,
		LIFE_2_BUNGEE_OFFSET_Y = 40,
		LIFE_FLOX_BUNGEE_OFFSET_X = 1130,
		LIFE_FLOX_BUNGEE_OFFSET_Y = 40,
		HP_1_BUNGEE_OFFSET_X = 280, -- the rope meter, right of a two-digit lives count
		HP_1_BUNGEE_OFFSET_Y = 60,
		HP_2_BUNGEE_OFFSET_X = 1030,
		HP_2_BUNGEE_OFFSET_Y = 60,
		HP_FLOX_BUNGEE_OFFSET_X = 1050, -- the portrait's right edge, left of the pause button
		HP_FLOX_BUNGEE_OFFSET_Y = 60,
	}
end

-- The level camera: how fast it chases the hero and how it shakes.
-- Speeds are world pixels per second; the follow speed is
-- MIN + COEFFICIENT x distance, capped at MAX.
function CameraCfg()
	return {
		SHAKE_INTERVAL = 40, -- ms between two shake kicks
		CAMERA_TARGET_OFFSET_Y = 120, -- the view centre stays this far above the hero
		CAMERA_SPEED_MAX_X = 1400,
		CAMERA_SPEED_MAX_Y = 1100,
		CAMERA_SPEED_MIN_X = 40,
		CAMERA_SPEED_MIN_Y = 30,
		CAMERA_SPEED_COEFFICIENT_X = 4.0,
		CAMERA_SPEED_COEFFICIENT_Y = 3.0,
		CAMERA_SPEED_FOLLOW_ACTOR_X = 500,
		CAMERA_SPEED_FOLLOW_ACTOR_Y = 400,
	}
end

-- The catalog of the maker's other games: its promotion server and redirect
-- server (scheme and host, no trailing "/"). Empty leaves the catalog
-- offline, showing what came with the game.
function catalog()
	return {
		catalog_server = "",
		catalog_redirect_server = "",
	}
end

-- Base maximum hit points of the actor classes that read theirs from here,
-- by class name; each actor multiplies its entry by the difficulty factor.
function actor_maxhp()
	return {
		BALLOON = 10,
		DOG = 300,
		CROW = 200,
		CHUNK = 5,
		-- The truck takes a gun shot's 20 from its driver only: at 33000
		-- (26400 on normal) one load of 1000 shots does not beat it, so the
		-- hero must fetch the fresh load that drops beside it and climb back.
		GARBAGE_TRUCK = 33000,
		-- The bungee opponent: each of its wall hits takes enemy_multiple.
		FLOX = 5,
		-- The lava world.
		PILLAR = 100,
		OFFICEWORK = 1,
		SHADOW = 30,
		SNOWMAN = 230,
		-- The thorn world.
		QUEEN = 960,
		SWARM = 1,
		EXUDANT = 1,
		HONEYCOMB = 40,
		VULNUS = 10,
		CENTIPEDE = 60,
		MAGGOT = 200,
		-- The puppy escort.
		MACHINE = 30,
		-- The intestine. Its boss reads a lash in all but its hurt, so a
		-- careful fight (one lash a leap, out of its squeeze's reach) lasts
		-- near a minute; one who stands in it and lashes loses to its body
		-- first (organboss_attack below).
		ORGAN_BOSS_MAX_HP = 2600,
		IRONFISH = 10,
		-- The laboratory.
		BIT_BLOOD = 30,
		ATTACHWORM = 10,
		EGG_COCK = 120,
		BOTTELE_MONKEY = 300,
		-- No end wall shelters a hero from the chicken: 3200 keeps a careful
		-- fight near a minute without wearing him down at the walls on hard.
		FLYCHICKEN = 3200,
		-- The electronics world.
		SPIDER = 40,
		VENOM = 1,
		DVD_TOWER = 30,
		ELECT_BEE = 30,
		USB_SNAKE_MAX_HP = 20,
	}
end

-- The balloon (the floating pink organ): circling speed (degrees a second),
-- circle radius, and the speed and acceleration of its fall after a hit.
function pink_organ_params()
	return {
		BALLOON_ROTATE_SPEED = 90,
		BALLOON_RADIUS = 45,
		BALLOON_FALLING_SPEED = 500,
		BALLOON_ACCELERATION = 1000,
	}
end

-- The rope duel's opponent in its later rounds: it hangs this far behind the
-- hero (px), passes this high over him when it is before his face and keeps
-- this much farther off near the wall he faces (a wall throws a dashing hero
-- back about so far). In every round it waits this long (ms) at the top before
-- its first drop: the hero drops away from it, and a hop from the start
-- reaches nothing.
function flox_params()
	return {
		FLOX_COME_BEHIND = 120,
		FLOX_PASS_OVER = 250,
		FLOX_WALL_THROW_REACH = 400,
		FLOX_START_WAIT = 700,
	}
end

-- The roller drum: fall speed when its record gives none, and the top and
-- height of its ground box below its position.
function roller_params()
	return {
		ROLLER_FALL_SPEED = 400,
		ROLLER_PHYSICS_TOP = 34,
		ROLLER_PHYSICS_HEIGHT = 200,
	}
end

-- The pulley wheel: the hand box around its hub (X1, Y1, X2, Y2), the pull
-- along a slope (C), the self-running line's acceleration, braking and
-- speed range, the hand-driven speeds, its fall and the hub's key point.
function wheel_params()
	return {
		WHEEL_CHECK_HAND_X1 = -40,
		WHEEL_CHECK_HAND_X2 = 40,
		WHEEL_CHECK_HAND_Y1 = -30,
		WHEEL_CHECK_HAND_Y2 = 30,
		WHEEL_CHECK_HAND_COEFFICIENT_V = 0.05,
		WHEEL_AUTO_ACCELERATE = 400,
		WHEEL_AUTO_DECELERATE = -300,
		WHEEL_AUTO_SPEED_MIN = 100,
		WHEEL_AUTO_SPEED_MAX = 700,
		WHEEL_SPEED_X = 200,
		WHEEL_SLOW_SPEED_X = 100,
		WHEEL_ACCELERATE = 600,
		WHEEL_G = 2000,
		WHEEL_KEY_POINT_Y_OFFSET_SLOPE = 60,
	}
end

-- The difficulty factor of maximum hit points for levels that give none of
-- their own (level_config.lua's "difficulty" comes first).
function maxhp_reduce_percent()
	return {
		easy = 0.7,
		normal = 1.0,
		hard = 1.3,
		original = 1.6,
	}
end

-- Damage model. Hero weapons (whip, shoot, plasma): "general" hits any
-- target, the other keys name the enemies that take more or less; every
-- value is multiplied by damageparam.hero_multiple. attackhero: what each
-- enemy attack takes off a hero, times the difficulty factor and
-- damageparam.enemy_multiple. A hero has 1000 hit points.
function weapon_damage_table()
	return {
		general = {
			shoot_h = 6, -- half width of a gun beam, pixels
			shoot_w = 0.5, -- beam length as a share of the design width
		},
		damageparam = {
			easy = 0.5,
			normal = 1.0,
			hard = 1.5,
			original = 2.0,
			hero_multiple = 10,
			enemy_multiple = 1,
		},
		whip = {
			general = 10,
			crow = 8, dog = 10, centipede = 12, maggot = 10, shadow = 12, queen = 8, machine = 6,
			granny = 8, snowman = 12, dvdtower = 6, organboss = 8, music_cat = 10, locust = 12,
		},
		shoot = {
			general = 2,
			crow = 2, dog = 3, centipede = 2, maggot = 2, queen = 1, machine = 1,
			granny = 2, snowman = 3, organboss = 1, locust = 3,
		},
		plasma = {
			general = 30,
			crow = 25, dog = 30, garbagetruck = 25, centipede = 30, maggot = 30, queen = 20,
			machine = 20, shadow = 30, granny = 25, snowman = 40, officework = 35, organboss = 20,
			locust = 40,
		},
		attackhero = {
			doghop = 60, crowattack = 70, general = 50, ground_hurtbox = 100, dogbite = 80,
			crowpeck = 60, chunk = 90, trump = 70, fish = 40, hook = 80, gorvane = 100,
			officework = 60, garbage_shake = 120, gate = 100, convey_belt_stuff = 70, fire = 90,
			shadow = 80, grim_tab = 80, hercules = 110, squirrel = 70, shitball = 50,
			organboss_attack = 240, organboss_acid = 40, longtongue = 80, swarm = 40,
			electric = 100, machine = 90, tower = 90, egg = 60, chickenbomb = 45, plant = 70,
			rock_medium = 80, rock_big = 120, dovo = 50, ufo = 80, spider = 70, venom = 60,
			electbee = 60, granny = 90, granny_silk = 50, granny_needle = 70, locust = 60,
			space_rock = 100,
		},
	}
end

-- The hero's tuning, by the names of the game's constants: speeds in px/s,
-- accelerations in px/s^2, times in ms (WORM_INVINCIBLE_TIME in seconds).
-- Maximum hit points are WORM_MAX_HP x WORM_MAX_HP_MULTIPLE.
function wormcfg01()
	return {
		WORM_G = 3000,
		WORM_RUN_SPEED = 450,
		WORM_BARE_MOVE_SPEED = 300,
		WORM_HANG_SPEED_X = 200,
		-- his hands: the hanging frames' grip above his feet
		WORM_KEY_POINT_Y_OFFSET_SLOPE = 118,
		WORM_INVINCIBLE_TIME = 2,
		WORM_MAX_FALL_SPEED_Y = 1400,
		WORM_GROUND_LAYER_RANGE = 100,
		WORM_SUBMARINE_STAND_OFFSET_X = 0,
		WORM_SUBMARINE_STAND_OFFSET_Y = -40,
		WORM_HERCULES_PUNCH_OUT_SPEED_X = 900,
		WORM_HERCULES_PUNCH_OUT_SPEED_Y = -900,
		WORM_HERCULES_PUNCH_OUT_ACCE_X = -900,
		WORM_HERCULES_PUNCH_OUT_ACCE_Y = 3000,
		WORM_START_IDLE_ANIM_MIN_TIME = 4000,
		WORM_START_IDLE_ANIM_MAX_TIME = 8000,
		WORM_BOUNCE_HURT_SPEED = 700,
		WORM_BOUNCE_SPEED_MOD = 1200,
		WORM_BOUNCE_SPEED_INC_X = 1500,
		-- negative: what a tyre-thrown hero's speed loses a frame once he falls
		WORM_BOUNCE_SPEED_DEC_X = -1000,
		WORM_BOUNCE_SPEED_X_MAX = 450,
		WORM_BOUNCE_SPEED_INC_Y = 200,
		WORM_JUMP_SPEED_Y = -1300,
		WORM_BARE_JUMP_SPEED_Y = -1100,
		WORM_VALVE_SPEED_Y = -1600,
		WORM_SUPER_JUMP_SPEED_Y = -1800,
		WORM_SUPER_JUMP_SPEED_Y_NORMAL = -1500,
		WORM_SUPER_JUMP_SPEED_Y_FAST = -2000,
		WORM_RUN_JUMP_SPEED_X = 450,
		WORM_JUMP_SPEED_X = 350,
		WORM_BARE_JUMP_SPEED_X = 300,
		-- Glides only in a long fall: a jump held its whole rise (45 frames)
		-- still lands as a jump.
		WORM_HELICOPTER_START_SPEED_Y = 1000,
		WORM_HELICOPTER_SPEED_Y = 150,
		WORM_HELICOPTER_START_CHECK_KEY_TIME = 200,
		WORM_JUMP_CENTER_SPEED_OFFSET_LIMIT_DEFAULT = 450,
		WORM_JUMP_CENTER_SPEED_CONSTANT = 0,
		WORM_JUMP_CENTER_SPEED_OFFSET_LIMIT_START = 350,
		WORM_JUMP_CENTER_SPEED_OFFSET_LIMIT_A = 400,
		WORM_JUMP_LINEAR_ADJUST_AX_SLOW = 1200,
		WORM_JUMP_LINEAR_ADJUST_AX_NORMAL = 2400,
		WORM_JUMP_LINEAR_ADJUST_AX_FAST = 3600,
		WORM_JUMP_SLIDE_FAST_SPEED_X = 700,
		WORM_JUMP_SLIDE_FAST_SPEED_Y = -1100,
		WORM_JUMP_SLIDE_FAST_OFFSET_LIMIT = 700,
		WORM_SLIDE_UP_MAX_SPEED = -300,
		WORM_SLIDE_UP_A = -1500,
		WORM_SLIDE_HIT_DOWN_SPEED = 600,
		WORM_SLIDE_HIT_DOWN_TIME = 300,
		WORM_SLIDE_X_SPEED = 300,
		WORM_SLIDE_START_FALL_SPEED = 200,
		WORM_SLIDE_GROUND_RUN_ACCELERATE = 1500,
		WORM_SLIDE_FRICTION_COEFFICIENT_BASE = 0.3,
		WORM_SLIDE_FRICTION_COEFFICIENT_MAX = 1.0,
		WORM_SLIDE_FRICTION_COEFFICIENT_SPEED_FACTOR_A = 100,
		WORM_SLIDE_FRICTION_COEFFICIENT_SPEED_FACTOR_B = 200,
		WORM_SLIDE_FRICTION_COEFFICIENT_SPEED_FACTOR_MAX = 2,
		WORM_SLIDE_PAUSE_SLIDE_TIME = 500,
		WORM_SLIDE_PAUSE_MAX_SPEED_Y = 100,
		WORM_SLIDE_FAST_DEFAULT_SPEED_OFFSET_LIMIT = 600,
		WORM_SLIDE_FAST_DEFAULT_ACCELERATE = 1500,
		WORM_SLIDE_FAST_OFFSET_LIMIT_A = 300,
		WORM_SLIDE_FAST_RUN_A = 1200,
		WORM_BARE_SLIDE_FAST_RUN_A = 900,
		WORM_SWING_LEAVING_SPEED_X = 500,
		WORM_SWING_LEAVING_SPEED_OFFSET_LIMIT = 500,
		WORM_SWING_LEAVING_SPEED_Y_NORMAL = -900,
		WORM_SWING_LEAVING_SPEED_Y_FAST = -1200,
		WORM_SHOOT_INTERVAL = 30,
		WORM_MAX_HP = 100,
		WORM_MAX_HP_MULTIPLE = 10,
		-- The rocket hero: sector bounds of the tilt poses (degrees from the
		-- tube's right wall) and the flame's turn in each sector (degrees).
		WORM_FLY_ANGLE_0 = 37.7,
		WORM_FLY_ANGLE_1 = 48.6,
		WORM_FLY_ANGLE_2 = 56,
		WORM_FLY_ANGLE_3 = 66.5,
		WORM_FLY_ANGLE_4 = 73,
		WORM_FLY_ANGLE_5 = 82,
		WORM_FLY_ANGLE_6 = 90,
		WORM_ROCKET_ROTATION_0 = 100,
		WORM_ROCKET_ROTATION_1 = 82,
		WORM_ROCKET_ROTATION_2 = 70,
		WORM_ROCKET_ROTATION_3 = 65,
		WORM_ROCKET_ROTATION_4 = 40,
		WORM_ROCKET_ROTATION_5 = 25,
		WORM_ROCKET_ROTATION_6 = 15,
	}
end

-- The space race: distances along the tube (negative is ahead), speeds in
-- units/s, accelerations in units/s^2, durations in seconds, HUD places in
-- design pixels. HUD_WHOLE_DISTANCE is replaced by the level's own length.
function SpaceObjectCfg()
	return {
		HUD_WHOLE_DISTANCE = -37000,
		SPACE_CAMERA_MAX_DISTANCE = 20000,
		WORM_INVINCIBLE_DURATION = 3,
		WORM_INSANE_SPEED_DURATION = 3,
		SPACE_WORM_NORMAL_SPEED = -3000,
		SPACE_WORM_NORMAL_ACCELERATE = -1400,
		SPACE_WORM_NORMAL_DECELERATE = -2800,
		SPACE_WORM_ACCEBALL_DECELERATE = -2800,
		SPACE_WORM_MAX_SPEED = -8000,
		SPACE_WORM_INSANE_SPEED = -12000,
		SPACE_GORVANE_NORMAL_SPEED = -6000,
		-- At 0 the rival would keep its start speed (a third of the normal one).
		SPACE_GORVANE_NORMAL_ACCELERATE = -2000,
		SPACE_GORVANE_MAX_SPEED = -6000,
		-- On easy the rival is slower; the courses' gates still beat a hero
		-- who leans one way all the race, or does not steer at all.
		SPACE_GORVANE_SPEED_PERCENT_EASY = 0.72,
		-- At normal a race that steers round the rocks is won with room to
		-- spare, and one flown along the tube's bottom (where every course
		-- keeps rocks) is lost.
		SPACE_GORVANE_SPEED_PERCENT_NORMAL = 0.82,
		SPACE_GORVANE_SPEED_PERCENT_HARD = 0.9,
		-- Easy's rocks along the walls: each wall has one every spacing, the
		-- two walls taking turns, from the first on to the course's last object;
		-- 0 lays none. The courses' gates close the walls already, and a wall
		-- rock by a gate that opens at a wall would close its way.
		SPACE_WALL_ROCK_SPACING_EASY = 0,
		SPACE_WALL_ROCK_FIRST_EASY = 3000,
		SPACE_ROCK_AVOID_DISTANCE = 1000,
		SPACE_BALL_AVOID_DISTANCE = 2000,
		SPACE_BALL_COLLIDE_DISTANCE = 500,
		SPACE_RINGS_LAST_DIS = -2000,
		-- The ruler is turned a quarter about its top-left corner and so
		-- reaches its length to the left of the rival's marker: it lies
		-- between x 120 and 360, the bubble counter right of it.
		HUD_CROW_DISTANCE_TO_LEFT_EDGE = 323,
		HUD_BONUS_DISTANCE_TO_TOP_EDGE = 104,
		HUD_RULER_TOP = 74,
		HUD_BONUS_LEFT = 540,
		HUD_SHEILD_RIGHT = 1134,
	}
end

-- The junkyard's enemies: speeds in px/s, accelerations in px/s^2, times in
-- ms, distances in px.
function dog_params()
	return {
		DOG_RUN_SPEED_X = 500,
		DOG_RUN_SPEED_Y = 0,
		DOG_DISTANCE_START_TO_HOP = 50,
		DOG_DISTANCE_START_TO_RUN_X = 500,
		DOG_DISTANCE_START_TO_RUN_Y = 500,
	}
end

-- FEATHER_HURT_NUM feathers fly off per hit, all FEATHER_NUM at death; a peck
-- takes crowpeck x RAVEN_PECK_TIME / RAVEN_PECK_INTERVAL off the hero.
function raven_property()
	return {
		RAVEN_TARGET_OFFSET_Y = 100,
		RAVEN_FLY_SPEED_X = 300,
		RAVEN_FLY_SPEED_Y = 300,
		RAVEN_FLY_UP_Y_DISTANCE = 70,
		RAVEN_TURN_DISTANCE = 35,
		RAVEN_START_SWOOP_DOWN_MAX_X_DISTANCE = 50,
		RAVEN_START_SWOOP_DOWN_MAX_Y_DISTANCE = 240,
		RAVEN_START_SWOOP_DOWN_MIN_Y_DISTANCE = 50,
		RAVEN_FORCE_START_SWOOP_DOWN_X_DISTANCE = 15,
		RAVEN_PREPARE_SWOOP_DOWN_SPEED_X = 300,
		RAVEN_PREPARE_SWOOP_DOWN_SPEED_Y = 300,
		RAVEN_PREPARE_SWOOP_DOWN_ACCELERATE_X = 1000,
		RAVEN_PREPARE_SWOOP_DOWN_ACCELERATE_Y = 1000,
		RAVEN_SWOOP_DOWN_SPEED_X = 200,
		RAVEN_SWOOP_DOWN_SPEED_Y = 200,
		RAVEN_SWOOP_DOWN_ACCELERATE_X = 250,
		RAVEN_SWOOP_DOWN_ACCELERATE_Y = 250,
		RAVEN_STOP_SWOOP_DOWN_Y_DISTANCE = 25,
		RAVEN_PECK_RANGE = 40,
		RAVEN_PECK_OFFSET_X = 0,
		RAVEN_PECK_OFFSET_Y = 70,
		RAVEN_FLY_AWAY_SPEED_X = 300,
		RAVEN_FLY_AWAY_SPEED_Y = 300,
		RAVEN_HURT_SPEED = 100,
		RAVEN_HURT_TIME = 700,
		RAVEN_PECK_TIME = 3001,
		RAVEN_PECK_INTERVAL = 300,
		FEATHER_NUM = 20,
		FEATHER_HURT_NUM = 5,
	}
end

-- The conveyor belt's band (slices, rollers, incline, size), where it stands
-- and how fast it rolls; a junk piece drops every STUFF_INTERVAL_SLICE_NUM
-- slices rolled and is recycled below STUFF_INACTIVE_POS_Y.
function conveybelt_property()
	return {
		SLICE_NUM = 16,
		CYLINDER_SLICE = 10,
		INCLINE_RATE = 0.2,
		CYLINDER_RADIO = 20,
		SLICE_HEIGHT = 32,
		BELT_WIDTH = 870,
		-- where the belt stands: from the top of newScrapton2's last stretch
		-- down to its walkway (the band is SLICE_NUM x SLICE_HEIGHT tall)
		POSITION_X = 7760,
		POSITION_Y = -40,
		ROLL_SPEED = 100,
		STUFF_INIT_VELOCITY_Y = -800,
		STUFF_BROKEN_VELOCITY_X = 500,
		STUFF_BROKEN_VELOCITY_Y = -200,
		STUFF_INTERVAL_SLICE_NUM = 10,
		STUFF_INACTIVE_POS_Y = 1800,
	}
end

-- The junk-heap boss's arena (world x and y), its magnet, box, spring and
-- fish; the heap patrols once CHUNK_MOVE_HIT_NUMBER^2 hits are taken and
-- fires without pause after CHUNK_SHOOT_HIT_NUMBER. Its fight comes in
-- phases: two boxes while it only answers blows with a volley, then boxes
-- under a steady rain of fish, and (from hard on) a last box while it roams
-- between its patrol ends, over the spring only part of the time.
function chunk_params()
	return {
		CHUNK_INIT_POS_X = 16500,
		-- The magnet's home stands over the arena's right wall, so that it
		-- carries the horn left to a hero wherever he stands, and is back
		-- over him with it within some 17 s of the fight's start.
		GOODS_INIT_POS_X = 17160,
		GOODS_INIT_POS_Y = 1200,
		MAGNET_INIT_POS_X = 17160,
		MAGNET_INIT_POS_Y = 1125,
		SPRING_INIT_POS_X = 16550,
		SPRING_INIT_POS_Y = 1760,
		GOODS_MOVE_SPEED_X = 340,
		GOODS_GRAVITY_Y = 2000,
		CHUNK_MOVE_SPEED_X = 100,
		CHUNK_MOVE_SPEED_Y = 0,
		CHUNK_MOVE_RIGHT_X = 16500,
		CHUNK_MOVE_LEFT_X = 16400,
		BOX_ROLL_SPEED_X = 500,
		BOX_ROLL_SLOW_DOWN_X = 800,
		BOX_SPRING_SPEED_Y = 1500,
		BOX_MOVE_LEFT_X = 16000,
		BOX_MOVE_DOWN_Y = 1950,
		TRUMP_MOVE_SPEED_X = 800,
		TRUMP_MOVE_SPEED_Y = -400,
		FISH_MOVE_SPEED_X = -1000,
		FISH_MOVE_SPEED_Y = -200,
		FISH_ACCE_SPEED_X = 5000,
		FISH_ACCE_SPEED_Y = 1500,
		CHUNK_MOVE_HIT_NUMBER = 2,
		CHUNK_SHOOT_HIT_NUMBER = 2,
	}
end

-- The garbage truck's phases start at these hit points (of its maximum);
-- the rest moves the truck, its horn (trump) and its anvil (stithy).
function garbageboss_property()
	return {
		-- Of its 26400 on normal: it stamps at once, and its horns fall for
		-- some 370 hits; its anvils fly for 890 (the first load runs out
		-- under them, and a hero who stays on a ledge without fetching the
		-- next is worn down there); the drive, where half the shots bounce,
		-- is its last 60.
		BOSS_STAMP_HP = 36000,
		BOSS_JUMP_HP = 19000,
		BOSS_RUN_HP = 1200,
		JUMP_SPEED_Y = -500,
		POSITION_ADJUST_Y = 10,
		-- The driver throws the anvil from the roof, nearly flat: it skims
		-- the high ledge beside the truck at a standing hero's knees, to be
		-- jumped, and lands on the floor beyond.
		STITHY_INIT_SPEED_X = 600,
		STITHY_INIT_SPEED_Y = -300,
		STITHY_INIT_POS_ADJUST_Y = -250,
		STITHY_BROKEN_SPEED_Y = -200,
		TRUMP_BROKEN_SPEED_X = 500,
		TRUMP_BROKEN_SPEED_Y = -500,
		-- Between its LEFT_END and RIGHT_END, a second and a quarter a way.
		TRUCK_RUN_SPEED = 40,
	}
end

-- The lava world's gates: rising and falling speeds in px/s (the
-- acceleration is kept with them, unused), opening height in px.
function gate_params()
	return {
		GATE_MOVE_UP_SPEED = 300,
		GATE_MOVE_ACCELERATION = 300,
		GATE_MOVE_DOWN_SPEED = 1000,
		GATE_MOVE_HEIGHT = 400,
	}
end

-- The lava world's fires: how near (px) a hero wakes a rolling fire, a line
-- fire's spawn interval, a spout's smoulder and the longest random pause (ms).
function fire_params()
	return {
		ROLL_FIRE_ACTIVATE_RANGE = 50,
		LINE_FIRE_INTERVAL_TIME = 450,
		SPOUT_FIRE_INTERVAL_TIME = 1000,
		RANDOM_FIRE_INTERVAL_TIME_RANGE = 10000,
	}
end

-- The lava world's cat boss: the rolling speed of its fires (px/s, > 0 rolls
-- right: the shot from its platform rolls back into the pillar, the edge
-- fires of a lost life roll inwards), where those two drop: offsets from the
-- view's left and right edges (px) and the world y, above the second arena.
function grim_tab_params()
	return {
		ROLL_FIRE_SPEED = 400,
		FINAL_FIRE_LEFT_OFFSET = 100,
		FINAL_FIRE_RIGHT_OFFSET = -100,
		FINAL_FIRE_POS_Y = 200,
	}
end

-- The lava world's bomb cat: the sinkers it owns (a rain drops six sweeps of
-- them), their spacing in time (ms) and across the view (px), how long it
-- hides between throws (ms), and its bomb's start offset (px) and speed (px/s).
function bomb_cat_params()
	return {
		FALL_SINKER_NUMBER = 10,
		SINKER_INTERVAL_TIME = 200,
		SINKER_OFFSET = 100,
		CAT_THROW_INTERVAL_TIME = 15000,
		BOMB_INIT_OFFSET_X = 80,
		BOMB_INIT_OFFSET_Y = -50,
		BOMB_INIT_VELOCITY_X = 100,
		BOMB_INIT_VELOCITY_Y = -1000,
	}
end

-- The lava world's gem carrier: the shared elevator's speeds and the lift's
-- (px/s, negative rises), how long a hero stands before a lift starts and a
-- pad lights up, the lift's delay, which is also the lit pad's transfer time
-- (ms), the share of the roll speed an idle lift and pad carry a hero at, and
-- the roll speed (px/s).
function gem_transfer_params()
	return {
		GEM_TRANSFER_UP_SPEED = -100,
		GEM_TRANSFER_DOWN_SPEED = 150,
		GEM_ROLL_UP_SPEED = -100,
		GEM_ROLL_DOWN_SPEED = 20,
		GEM_ROLL_TRIGGER_TIME = 800,
		GEM_TRANSFER_TRIGGER_TIME = 500,
		GEM_ROLL_DELAY_TIME = 200,
		GEM_ROLL_MOVE_INIT_V_RATE = 0.3,
		GEM_TRANSFER_INIT_V_RATE = 0.7,
		GEM_ROLL_SPEED = 480,
	}
end

-- The lava world's snowman: when its fireballs leave in a throw (ms) and how
-- fast (px/s), their heights (px), how long it stands before throwing one,
-- two or three (ms), and the world x range and y it pops up at (px).
function snowman_params()
	return {
		SNOWMAN_FIRE_TIME = 100,
		FIRE_INTERVAL_TIME = 100,
		FIREBALL_VELOCITY_X = 500,
		FIREBALL_VELOCITY_Y = 0,
		FIRST_FIREBALL_OFFSET = 0,
		SECOND_FIREBALL_OFFSET = -30,
		THIRD_FIREBALL_OFFSET = 20,
		SNOWMAN_WAIT_TIME_ONE = 1000,
		SNOWMAN_WAIT_TIME_TWO = 500,
		SNOWMAN_WAIT_TIME_THREE = 0,
		SNOWMAN_RANDOM_POS_MIN = 600,
		SNOWMAN_RANDOM_POS_MAX = 1400,
		SNOWMAN_RANDOM_POS_Y = 400,
	}
end

-- The lava world's office worker: his walk (px/s, px/s^2), how near he throws
-- and turns back (px), the pause between throws and between shed bills (ms),
-- how far from him the bundle sheds (px), the bills' speed units and braking.
function officework_params()
	return {
		OFFICEWORK_SPEED_X = 300,
		OFFICEWORK_MONEY_MOVE_SPEED_X = 1000,
		OFFICEWORK_GRAVITY_Y = 2000,
		OFFICEWORK_SHOOT_X = 300,
		OFFICEWORK_BACK_X = 300,
		OFFICEWORK_SHOOT_INTERVAL = 3000,
		OFFICEWORK_FLY_MONEY_INTERVAL = 300,
		OFFICEWORK_FLY_DISPERSE_DISTANCE = 300,
		OFFICEWORK_MONEY_DISPERSE_SPEED_X = 80,
		OFFICEWORK_MONEY_DISPERSE_SPEED_Y = 80,
		OFFICEWORK_MONEY_RESISTANCE_X = 800,
		OFFICEWORK_MONEY_RESISTANCE_Y = 500,
	}
end

-- The thorn world's queen: her rest between hatchings, her swarm pool, the
-- length of a hurt and the range of her preparing before a hatch (ms).
function queen_params()
	return {
		QUEEN_INTERVAL = 3000,
		QUEEN_MAX_SWARM = 6,
		QUEEN_HURT_TIME = 600,
		QUEEN_PREPARE_MIN = 500,
		QUEEN_PREPARE_MAX = 1500,
	}
end

-- The thorn world's bee swarms: speed limits (px/s) and accelerations
-- (px/s^2), the distances between which they wander (px) and how long they
-- fly before turning (ms). Within the middle range they fly straight at the
-- hero: at 120 a wound's swarms wandered round a hero standing a few steps
-- off in the queen's hall for good.
function swarm_params()
	return {
		SWARM_SPEED_X = 300,
		SWARM_SPEED_Y = 200,
		SWARM_ACCELERATE_X = 600,
		SWARM_ACCELERATE_Y = 400,
		SWARM_FLY_MID_RANGE = 250,
		SWARM_FLY_RANGE = 900,
		SWARM_FLY_TURN_INTERVAL = 1500,
	}
end

-- The thorn world's thrown blobs (px/s, px/s^2): the vulnus's spit, the
-- maggot's volley ranges and the dying queen's spray.
function exudant_params()
	return {
		EXUDANT_VENOM_SPEED_X = 300,
		EXUDANT_VENOM_SPEED_X1 = -600,
		EXUDANT_VENOM_SPEED_X2 = 600,
		EXUDANT_EGG_SPEED_X = 200,
		EXUDANT_EGG_SPEED_X1 = -400,
		EXUDANT_EGG_SPEED_X2 = 400,
		EXUDANT_ACCELERATE_Y = 1500,
		EXUDANT_ACCELERATE_Y_QUEEN = 1500,
		EXUDANT_VENOM_SPPED_X_QUEEN = 600,
		EXUDANT_VENOM_SPPED_Y1_QUEEN = -1500,
		EXUDANT_VENOM_SPPED_Y2_QUEEN = -500,
	}
end

-- The thorn hive's honeycomb: the time between hatchings (ms), how near a
-- hero wakes it (px), its swarm pool, a hurt's length (ms) and its drop
-- speed when it dies (px/s).
function honeycomb_params()
	return {
		HONEYCOMB_INTERVAL = 2500,
		HONEYCOMB_ATTACK_RANGE = 500,
		HONEYCOMB_MAX_SWARM = 3,
		HONEYCOMB_HURT_TIME = 400,
		HONEYCOMB_DROP_SPEED = 600,
	}
end

-- The thorn world's vulnus: the rest between spits (ms) and its swarm pool.
function vulnus_params()
	return {
		VULNUS_INTERVAL = 2500,
		VULNUS_MAX_SWARM = 2,
	}
end

-- The thorn world's centipede: how near a hero makes it lunge and how near
-- the camera's centre it wakes (px, each axis).
function centipede_params()
	return {
		CENTIPEDE_ATTACK_RANGE_X = 160,
		CENTIPEDE_ATTACK_RANGE_Y = 120,
		CENTIPEDE_ACTIVATE_RANGE_X = 900,
		CENTIPEDE_ACTIVATE_RANGE_Y = 600,
	}
end

-- The thorn world's long tongue: how near a hero brings it out and within
-- lash reach (px), how long a hit keeps it under (ms), and the bounce (px/s)
-- and its slowing that the hero's hurt takes from a lash.
function longtongue_params()
	return {
		LONGTONGUE_INOUT_GROUND = 400,
		LONGTONGUE_ATTACK_RANGE = 150,
		LONGTONGUE_HURT_DELAY = 2000,
		LONGTONGUE_BAX_HURT_BOUNCE_SPEED_X = 500,
		LONGTONGUE_BAX_HURT_BOUNCE_SPEED_Y = 600,
		LONGTONGUE_BAX_HURT_BOUNCE_RESISTENCE_RATE = -2,
	}
end

-- The thorn world's maggot: how long a hit holds it (ms) and how near a
-- shooter gets no volley back (px).
function maggot_params()
	return {
		MAGGOT_HURT_TIME = 800,
		MAGGOT_ATTACK_RANGE = 200,
	}
end

-- The maggot's body the hero rides: bands of the chain's running time (ms),
-- their crawling speeds (px/s) and runs of normal and thorny segments; the
-- gap behind the segment followed (px), the wave's height (px) and pull
-- (px/s^2), and a dead segment's fall (px/s^2).
function maggot_platform_params()
	return {
		MAGGOT_PLATFORM_LOW_INTERVAL = 15000,
		MAGGOT_PLATFORM_MID_INTERVAL = 30000,
		MAGGOT_PLATFORM_HIGH_INTERVAL = 45000,
		MAGGOT_PLATFORM_LOW_SPEED = 80,
		MAGGOT_PLATFORM_MID_SPEED = 120,
		MAGGOT_PLATFORM_HIGH_SPEED = 160,
		MAGGOT_PLATFORM_LOW_NORMAL = 4,
		MAGGOT_PLATFORM_MID_NORMAL = 3,
		MAGGOT_PLATFORM_HIGH_NORMAL = 2,
		MAGGOT_PLATFORM_LOW_THORN = 0,
		MAGGOT_PLATFORM_MID_THORN = 1,
		MAGGOT_PLATFORM_HIGH_THORN = 2,
		MAGGOT_PLATFORM_DISTANCE_X = 192,
		MAGGOT_PLATFORM_MAX_DISTANCE_Y = 60,
		MAGGOT_PLATFORM_ACCELERATE_Y = 120,
		MAGGOT_PLATFORM_DEAD_ACCELERATE_Y = 1500,
	}
end

-- The underwater world's submarine: its engines' x offsets (px), thrust and
-- water drag (px/s^2), turn rate (degrees/s), speed limit (px/s), air at the
-- start and at a spent valve (ms), air gained per ms docked, push-off after a
-- charge (px/s), the least change of speed a strike hurts at (px/s) and what
-- it costs (hp), and where the crew's bubbles rise (px). The check-in box is
-- not used.
function submarine_params()
	return {
		SUBMARINE_CHECK_IN_X1 = -60,
		SUBMARINE_CHECK_IN_Y1 = -120,
		SUBMARINE_CHECK_IN_X2 = 60,
		SUBMARINE_CHECK_IN_Y2 = 0,
		SUBMARINE_ENGINE_LEFT_X_OFFSET = -60,
		SUBMARINE_ENGINE_RIGHT_X_OFFSET = 60,
		SUBMARINE_ENGINE_ACC = 800,
		SUBMARINE_WATER_ACC = 200,
		SUBMARINE_ENGINE_ANGLE_INC = 90,
		SUBMARINE_SPEED_MAX = 400,
		SUBMARINE_START_TICKER = 60000,
		SUBMARINE_MAX_TICKER = 60000,
		SUBMARINE_CHARGE_MULTIPLIER = 10,
		SUBMARINE_CHARGE_END_SPEED_X = 200,
		SUBMARINE_COLLISION_MIN_SPEED_DIFFERENCE = 150,
		SUBMARINE_COLLISION_DAMAGE = 10,
		-- A crack spares the hull this long (ms): a rider who spins it into
		-- the rocks loses it in strikes a second apart, not in a burst.
		SUBMARINE_COLLISION_GRACE_TIME = 1000,
		SUBMARINE_WORM_BUBBLE_OFFSET_X = 0,
		SUBMARINE_WORM_BUBBLE_OFFSET_Y = -40,
	}
end

-- The underwater world's muscle cat: its walk (px/s; by difficulty, the
-- plain value for any other), half-width of its beat (px), how long its guard
-- stays up after a hit (ms), its fall (px/s^2) and where it holds a hero for
-- the punch (px, mirrored when it faces left).
function hercules_params()
	return {
		HERCULES_PATROL_SPEED = 200,
		HERCULES_PATROL_SPEED_EASY = 150,
		HERCULES_PATROL_SPEED_NORMAL = 200,
		HERCULES_PATROL_SPEED_HARD = 250,
		HERCULES_PATROL_RANGE = 300,
		HERCULES_DEFENCE_TIME = 2000,
		HERCULES_G = 2000,
		HERCULES_PUNCH_OFFSET_X = 80,
		HERCULES_PUNCH_OFFSET_Y = -20,
	}
end

-- The underwater world's red monster: the speed it would throw a hero at
-- (px/s); the hero's own punch-out speeds carry him, so nothing reads it.
function squirrel()
	return {
		SQUIRREL_THROW_WORM_V = 800,
	}
end

-- The underwater world's big rat: its run and its flight (px/s), and the
-- pause between its trigger (the door opening) and its first run (ms).
function big_mouse()
	return {
		BIGMOUSE_MOVE_SPEED = 400,
		BIGMOUSE_LEAVING_SPEED = 600,
		BIGMOUSE_MOVE_AFTER_DOOROPEN_TIME = 1000,
	}
end

-- The puppy escort's puppy: its walk and hops, the throws seesaws and
-- springs give it (per unit of strength), the monster's flight (px/s, px),
-- its good-bye place beside the door, the cowering time (ms), and the
-- drop-off points the monster carries the heroes back to (level x,
-- ascending: DOVO_GRAB_BACK_X_1, _2, ...; the first missing one ends them).
function dovo_params()
	return {
		DOVO_MOVE_SPEED_X = 100,
		DOVO_JUMP_SPEED_X = 200,
		DOVO_JUMP_SPEED_Y = 1300,
		DOVO_SPRING_SPEED_Y = 1500,
		DOVO_SEESAW_SPEED_X = 150,
		DOVO_SEESAW_SPEED_Y = 1500,
		DOVO_CHANGE_UP_SPEED_Y = 800,
		DOVO_CHANGE_MOVE_SPEED_X = 800,
		DOVO_CHANGE_MOVE_SPEED_Y = 400,
		DOVO_SPIT_MOVE_SPEED_Y = 200,
		DOVO_CHANGE_RANGE_Y = 150,
		DOVO_MOVE_RANGE_UP = 40,
		DOVO_MOVE_RANGE_DOWN = 5,
		DOVO_GRAB_RANGE_UP = 200,
		DOVO_BYE_POS_X = 0,
		DOVO_BYE_POS_Y = -100,
		DOVO_FALL_DOWN_TIME = 2000,
		-- The puppy level's drop-off points: before the first pit, the
		-- first plant, the springboard, the hook, the sway seesaw and the rain.
		DOVO_GRAB_BACK_X_1 = 640,
		DOVO_GRAB_BACK_X_2 = 1760,
		DOVO_GRAB_BACK_X_3 = 2700,
		DOVO_GRAB_BACK_X_4 = 3400,
		DOVO_GRAB_BACK_X_5 = 4950,
		DOVO_GRAB_BACK_X_6 = 6300,
	}
end

-- The puppy escort's moving hook: its speed (px/s) and how far it lifts the
-- puppy (px); how far right it goes is each hook's own record word.
function movehook_params()
	return {
		MOVEHOOK_MOVE_SPEED = 150,
		MOVEHOOK_MOVE_RANGE_UP = 300,
	}
end

-- The puppy escort's seesaws: how fast a sway board turns over (degrees/s),
-- its bounce at the end of a tilt (degrees), and how far its shape reaches
-- under the board (px).
function seesaw_params()
	return {
		SEESAW_SWAY_SPEED_ANGLE = 360,
		SEESAW_SWAY_FLITTER_ANGLE = 5,
		SEESAW_PHYSICS_RECTIFICATION = 50,
	}
end

-- The laboratory: the organ worm's wait before a lunge (ms; it blinks for the
-- first half), its lunge and its worms' crawl and leap (px/s); the flying
-- eyes' hops (px/s) and their flight and rest (ms); the iron cage's waits at
-- its points and at its two event points (ms) and its speed (px/s): a short
-- stop at each point keeps its ride through lab_02's organs near 28 s.
function lab_params()
	return {
		GREEN_ORGAN_WAITTIME = 2000,
		GREEN_ORGAN_WORM_JUMP_V_X_MIN = 200,
		GREEN_ORGAN_WORM_JUMP_V_X_MAX = 400,
		GREEN_ORGAN_WORM_JUMP_V_Y = -600,
		GREEN_ORGAN_WORM_MOVE_V_X = 100,
		GREEN_ORGAN_ATTACK_VX = 300,
		GREEN_ORGAN_ATTACK_VY = 200,
		EYEBALL_V_X = 200,
		EYEBALL_V_Y = 150,
		EYEBALL_WAIT_TIME = 500,
		EYEBALL_FLY_TIME = 1000,
		IRON_CAGE_PAUSE_TIME = 500,
		IRON_CAGE_EVENT_TIME = 3000,
		IRON_CAGE_MOVE_SPEED = 200,
		SEND_INTERVAL_TIME = 300,
		LAUNCHER_BALL_SPEED = 600,
		JUMP_BRAIN_INIT_V_X = 300,
		JUMP_BRAIN_INIT_V_Y = -900,
		LEVIN_BALL_TRIGGER_DELAY_TIME = 500,
		-- The bottle monkey: throw and chase distances (px), chase, recoil and
		-- retreat speeds (px/s), the time between bottles (ms).
		ATTACK_DISTANCE = 150,
		PURSUE_DISTANCE = 400,
		PURSUE_VELOCITY = 600,
		HURT_BACK_VELOCITY = 400,
		RUNAWAY_VELOCITY_X = 600,
		RUNAWAY_VELOCITY_Y = -1500,
		THROW_INTERVAL_TIME = 500,
	}
end

-- The puppy planet's plant: its bite pushes the hero at its attack speed
-- (px/s); a weapon hit stuns it for its hurt time (ms).
function plant_params()
	return {
		PLANT_ATTACK_SPEED = 300,
		PLANT_HURT_TIME = 2000,
	}
end

-- The puppy planet's UFO: its aim point's offset above the hero (px), its
-- starting speed (px/s) and its gain while it chases (px/s²), its rise after
-- it lets a hero go (px/s), its fall when shot down (px/s), and how far
-- above the hero it rises before it hunts again (px).
function ufo_params()
	return {
		UFO_PURSUE_OFFSET_Y = -150,
		UFO_PURSUE_SPEED = 200,
		UFO_PURSUE_ACCE_SPEED = 300,
		UFO_RISE_SPEED = 80,
		UFO_FALLDOWN_SPEED = 700,
		UFO_RISE_HEIGHT = 300,
	}
end

-- The puppy planet's meteor shower (ms unless named): how long it rains, the
-- first gap between two stones, how much each stone shortens it and its
-- least; when middle and big stones start; when the second waves of middle
-- and little stones start and how long they last; the length of each size's
-- first wave; and the stones' speed (px/s).
function meteor_params()
	return {
		METEOR_STONE_TIME = 9000,
		METEOR_STONE_INTERVAL = 500,
		METEOR_STONE_INTERVAL_DAMPING = 50,
		METEOR_STONE_MIN_INTERVAL = 50,
		METEOR_MIDDLE_STONE_START = 1000,
		METEOR_BIG_STONE_START = 3000,
		METEOR_MIDDLE_STONE_SECOND_START = 6000,
		METEOR_LITTLE_STONE_SECOND_START = 7000,
		METEOR_STONE_SIN_PARAM_LITTLE = 4000,
		METEOR_STONE_SIN_PARAM_MIDDLE = 5000,
		METEOR_STONE_SIN_PARAM_BIG = 5000,
		METEOR_STONE_SIN_SCONED_MIDDLE = 2000,
		METEOR_STONE_SIN_SCONED_LITTLE = 2000,
		METEOR_STONE_SPEED = 1500,
	}
end

-- The final level's closing scene: where the cow and the crown start beside
-- the girl and how they fall, how she drops into the water, how the final
-- hero runs to her and walks away (px, px/s, px/s², ms).
function level_final_params()
	return {
		COW_INIT_OFFSET_X = -60,
		COW_INIT_OFFSET_Y = -700,
		COW_FALL_OFFSET_Y = -500,
		COW_FALL_ACC_Y = 2000,
		COW_MOO_INTERVAl_TIME = 30000,
		CROWN_INIT_OFFSET_Y = -150,
		CROWN_FALL_SPEED_X = -500,
		CROWN_FALL_SPEED_Y = -500,
		CROWN_FALL_ACC_Y = 2000,
		BEAUTY_FALL_DOWN_SPEED_Y = 600,
		BEAUTY_FALL_DOWN_ACC_Y = 200,
		BAX_FINAL_RUN_SPEED_X = 600,
		BAX_FINAL_WALK_SPEED_X = -300,
		BAX_FINAL_BEAUTY_DISTANCE = 400,
		BAX_FINAL_STAND_OFFSET_X = 75,
	}
end

-- The electronics world's spider: the least time between two weapon hits it
-- takes (ms) and its fall when it dies (px/s²).
function spider_params()
	return {
		SPIDER_HURT_TIME = 300,
		SPIDER_FALL_G = 2000,
	}
end

-- The electronics world's small pieces: the spider's venom drops fall at
-- VENOM_G (px/s²).
function elect_elements_params()
	return {
		VENOM_G = 1500,
		-- The disc columns: a hop rises JUMP_HEIGHT px over its higher end;
		-- waits in ms; a hero within the ranges (px) wakes a column; discs
		-- fly at DISK_FLY_V_X px/s.
		JUMP_HEIGHT = 50,
		JUMP_INTERVAL_TIME = 150,
		SHOOT_TIMES_BEFORE_JUMP = 2,
		JUMP_WAIT_STATE_TIME = 1200,
		SHOOT_WAIT_STATE_TIME = 600,
		DVDTOWER_ACTIVE_RANGE_X = 600,
		DVDTOWER_ACTIVE_RANGE_Y = 600,
		DISK_FLY_V_X = 500,
	}
end

-- The electric bee: its aim point beside and above the hero (px), speeds
-- (px/s) and accelerations (px/s²) of the chase, the fly-up, the rise
-- before a dive and the dive, its ranges (px) and its times (ms).
function electbee_params()
	return {
		ELECTBEE_TARGET_OFFSET_X = 80,
		ELECTBEE_TARGET_OFFSET_Y = -150,
		ELECTBEE_CHASE_SPEED = 600,
		ELECTBEE_CHASE_ACC = 50,
		ELECTBEE_FLYUP_SPEED_X = 400,
		ELECTBEE_FLYUP_SPEED_Y = 400,
		ELECTBEE_FLYUP_DISTANCE = 300,
		ELECTBEE_READY_DISTANCE = 300,
		ELECTBEE_RANGE_X = 500,
		-- up and down: short of the next deck of the mainboard (384 px away)
		ELECTBEE_RANGE_Y = 250,
		ELECTBEE_WAIT_TIME = 200,
		ELECTBEE_HURT_TIME = 200,
		-- the wind-up: a short rise (about 33 px) that falls back into the dive
		ELECTBEE_READY_SPEED = 200,
		ELECTBEE_READY_ACC = 600,
		ELECTBEE_ATTACK_SPEED = 900,
		ELECTBEE_ATTACK_ACC = 1200,
	}
end

-- The USB snake: how long its anchor waits before it drops the snake (ms).
function usbsnake_params()
	return {
		time_from_awake_to_fall = 2000,
	}
end

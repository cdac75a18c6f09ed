-- Quillmoth level table: every level in play order, with the files it loads,
-- its music and sound bank and its tuning. Run second, after game_config.lua.
--
-- A name beginning with "@" is a sub-level: it belongs to the main level
-- before it and is entered straight from it (no summary screen between).
-- Levels are numbered from 1 here; the game counts them from 0, and level
-- k (counted from 0) takes its menu title from string 116 + k (from 117 + k
-- from the third level on) while k is below 30, from `menu_title` above.
--
-- `ready` says whether the level's own files exist in data/. Levels whose
-- files are not made yet stay false, and the menus must not start them: the
-- level state would fail at its first missing file. Use IsLevelReady(n).

-- Level types the game knows.
local NORMAL = 1 -- platform level, full HUD
local SPACE_RACE = 2 -- pseudo-3D race through the tube
local BUNGEE = 3 -- rope duel over water, three rounds
local FALL = 4 -- platform level entered falling
local NO_PAUSE = 5 -- closing level, no pause menu

-- Far background kinds.
local BG_NONE = 0
local BG_PARALLAX = 1
local BG_SWAY = 2
local BG_LIGHTNING = 3
local BG_THORN = 4

-- Each world: its sprite folder under data/2d, its music (a file under
-- data/sounds/MUSIC/) and its sound bank (see sound_config.lua).
local worlds = {
	junkyard = { folder = "lv_scrapton", music = "m_junkyard", bank = "JUNKYARD", bg = BG_PARALLAX },
	space = { folder = "lv02", music = "m_space", bank = "SPACE", bg = BG_NONE },
	lava = { folder = "lv03", music = "m_lava", bank = "LAVA", bg = BG_PARALLAX },
	underwater = { folder = "lv_underwater", music = "m_underwater", bank = "UNDERWATER", bg = BG_SWAY },
	bungee = { folder = "lv_bungee", music = "m_bungee", bank = "BUNGEE", bg = BG_PARALLAX },
	lab = { folder = "lv05", music = "m_lab", bank = "LAB", bg = BG_PARALLAX },
	puppy = { folder = "lv_planet", music = "m_puppy", bank = "PUPPY", bg = BG_PARALLAX },
	organ = { folder = "lv_organ", music = "m_organ", bank = "ORGAN", bg = BG_SWAY },
	-- No sky lightning over the board: its strikes had nothing to fall from or to.
	elect = { folder = "lv_elect", music = "m_elect", bank = "ELECT", bg = BG_PARALLAX },
	thorn = { folder = "lv_thron", music = "m_thorn", bank = "THORN", bg = BG_THORN },
	finale = { folder = "lv_common", music = "m_ending", bank = "FINALE", bg = BG_NONE },
}

-- Damage the hero's hurt box takes off per difficulty, in percent.
local default_settings = {
	easy = { hurt_box_damage_reduce_percent = 50 },
	normal = { hurt_box_damage_reduce_percent = 25 },
	hard = { hurt_box_damage_reduce_percent = 0 },
	original = { hurt_box_damage_reduce_percent = 0 },
}

-- Enemy hit-point factors per difficulty (0 would fall back to the global
-- maxhp_reduce_percent table).
local default_difficulty = { easy = 0.6, normal = 0.8, hard = 1.0, original = 1.2 }

-- A level's `rules` (each optional; the game reads these keys and the data
-- build refuses any other, see Src/AI/Framework/LevelRules.cpp):
--   effects            effect pools loaded beyond every level's own, by name
--                      (TYRE, DOG_HP_BONUS, STONE, SNOW_SHOOT, SNOW_WHIP,
--                      BUBBLES, BOMB, MAGGOT_SHOOT, ...)
--   world_start        true: entering it starts its world's achievements afresh
--   tutorial_page      the help page (0 to 15, see TUTORIAL) shown as its
--                      tutorial picture once it has loaded
--   duel_round         the rope duel's round it starts (0 to 2)
--   after_duel         the level the duel goes on to after its last round
--   race               the space race's number: its sky picture, and the
--                      crow's hit points (the number plus one) after losing it
--   area_scale         the factor from the scenery's extent to the level
--                      area's first corner (16/7 when not given)
--   hurt_jump_above_y  a hurt hero above this height may jump at once
--   ceiling_bump_honks true: a hero bumping into a ceiling honks
--   wheel_throw_x, wheel_throw_y, wheel_throw_vx, wheel_throw_vy
--                      the organ wheels' ramp point that throws them off, and
--                      the speed it throws them at
--   wheel_lift_x, wheel_lift_y  the point that lifts a wheel 100 px
--   wheel_vanish_below_y        wheels under this line are removed
--   wheel_quiet_left, wheel_quiet_top, wheel_quiet_right, wheel_quiet_bottom
--                      no wheel drops while the camera's centre is inside
--   set_pieces         the rides, switches, bosses and climbs the level is
--                      made of: its exits (level end, a transfer to another
--                      level, the goldfish tank) open only once every one is
--                      passed. A list of
--                        { event = NAME }  passed when an actor reports it:
--                                          pod_ride (the submarine reached its
--                                          exit with its crew), rat_ride (the
--                                          big rat took a rider), maggot_beaten,
--                                          boss_beaten (the level's last boss)
--                        { name = NAME, region = { left, top, right, bottom } }
--                                          passed once a hero in play stands
--                                          inside (map pixels)
--                      A restart from a check point keeps those passed before
--                      the check point was taken.

-- The help pages shown as tutorial pictures (0 is tutorial_01): each teaches
-- what its level asks first.
local TUTORIAL = { scrapton = 0, heap = 1, race = 2, murk = 3, submarine = 4, duel = 5, puppy = 6, stair = 7,
                   snowman = 8, rat = 9, cage = 10, laser = 11, disc_tower = 12, thorn = 13, queen = 14 }

-- Builds one level entry. `name` is the level's English name (with "@" for
-- a sub-level), `world` a key of `worlds`, `title` the English title shown
-- where no string-table title exists, `o` optional overrides.
local function level(name, world, title, o)
	o = o or {}
	local w = worlds[world]
	-- `o.files` names another level whose files this one loads.
	local base = o.files or name:gsub("^@", "")
	local dir = "data/levels/" .. base .. "/"
	return {
		en_name = name,
		menu_title = title,
		menu_animID = o.menu_animID or 0,
		ready = o.ready or false,
		ltype = o.ltype or NORMAL,
		phy_map = dir .. base .. ".phy",
		trigger = dir .. base .. "_trigger.xml",
		actor = dir .. base .. ".act",
		bg = dir .. base .. ".lay",
		bonus = dir .. base .. "_bonus.xml",
		far_bg = o.far_bg or ("data/2d/" .. w.folder .. "/far_bg.celpack"),
		far_bg_type = o.far_bg_type or w.bg,
		far_bg_anim = o.far_bg_anim or "",
		bax_textures = o.bax_textures or "*",
		camera_offset_y = o.camera_offset_y or 0,
		worm_jump_modifier_x = o.worm_jump_modifier_x or 0,
		bg_sound = o.bg_sound or w.music,
		sound_file = o.sound_file or w.bank,
		rightFringe = o.rightFringe or 0,
		bottomFringe = o.bottomFringe or 0,
		pass_time_threshold = o.pass_time_threshold or 180000, -- ms; finishing sooner earns a time bonus
		settings = o.settings or default_settings,
		difficulty = o.difficulty or default_difficulty,
		-- Foreground animation layers (clouds, lava bubbles, ...): each a table
		-- of ground_type, anim, animID, initAnimNum, layer, vx_near, vy,
		-- pos_min, pos_max, pos_v_0, interval_time_min, interval_time_max.
		foregrounds = o.foregrounds or {},
		-- The level's own rules (see `rules` below); none by default.
		rules = o.rules or {},
	}
end

-- The junkyard's clouds: some drifting behind the junk piles, drawn with the
-- far background, and a few passing high in front of the level.
local junkyard_clouds = {
	-- behind the junk piles
	{ ground_type = 0, anim = "data/2d/lv_scrapton/effect_cloud.celpack", animID = -1, initAnimNum = 3,
	  layer = 2, vx_near = -20, vy = 0, pos_min = 0.5, pos_max = 0.9, pos_v_0 = 0.6,
	  interval_time_min = 2000, interval_time_max = 5000 },
	-- high in front of the level and rare, so they never hide the hero for long
	{ ground_type = 0, anim = "data/2d/lv_scrapton/effect_cloud.celpack", animID = -1, initAnimNum = 1,
	  layer = 0, vx_near = -40, vy = 0, pos_min = 0.85, pos_max = 1.0, pos_v_0 = 0,
	  interval_time_min = 6000, interval_time_max = 12000 },
}

-- The chicken's hall boils over once the fight turns (the chicken's hit that
-- takes it to 40 % of its hit points starts them; held back until then by
-- their negative count): bubbles rise in a chain by each of the arena's walls,
-- in front of the hall. A chain's bubbles stand at x = a view's width (1280)
-- times a fraction of the range: the walls are at x 1280 and 2528.
local function lab_boil(left, right)
	return { ground_type = 3, anim = "data/2d/lv05/fall1.celpack", animID = -1, initAnimNum = -1,
	         layer = 0, vx_near = 0, vy = -420, pos_min = left, pos_max = right, pos_v_0 = 0,
	         interval_time_min = 250, interval_time_max = 700 }
end
local lab_hall_boiling = { lab_boil(1.02, 1.07), lab_boil(1.91, 1.95) }

-- The chicken's long fight: its body hurts less on touch than other hurt
-- boxes, so a hero who keeps whipping it is worn down, not pecked out.
local lab_hall_settings = {
	easy = { hurt_box_damage_reduce_percent = 70 },
	normal = { hurt_box_damage_reduce_percent = 55 },
	hard = { hurt_box_damage_reduce_percent = 50 },
	original = { hurt_box_damage_reduce_percent = 0 },
}

-- Every round of the rope duel loads bungee_01's files; the camera keeps
-- within the shaft (2048 x 9472). After the last round the hero goes on to
-- the fourth race.
local function bungee_round(round)
	return { ready = true, ltype = BUNGEE, files = "bungee_01", rightFringe = 2048, bottomFringe = 9472,
	         difficulty = { easy = 0.7, normal = 1.0, hard = 1.3, original = 1.6 },
	         rules = { duel_round = round, after_duel = "space_4", tutorial_page = TUTORIAL.duel,
	                   world_start = round == 0 } }
end

-- The space race numbered n; its pass_time_threshold is a good run to the
-- level's end (the finish and the flight after it) and a fifth more.
local function race(n, pass_time_threshold)
	return { ltype = SPACE_RACE, far_bg = "", pass_time_threshold = pass_time_threshold, ready = true,
	         rules = { race = n, tutorial_page = TUTORIAL.race } }
end

local levels = {
	-- Level 0, entered only after losing a space race (which stands in for it
	-- in the level lists); the crow boss sends the hero on to the level after
	-- that race. The camera keeps within the 960 x 640 arena.
	level("@gorvane", "junkyard", "The Crow's Nest",
		{ bg_sound = "m_boss", sound_file = "GORVANE", foregrounds = {}, rightFringe = 960, bottomFringe = 640, ready = true,
		  rules = { set_pieces = { { event = "boss_beaten" } } } }),
	-- The camera keeps within (0, 0) and the map's right and bottom edges.
	level("newScrapton", "junkyard", "Scrap Town",
		{ ready = true, foregrounds = junkyard_clouds, rightFringe = 7680, bottomFringe = 640,
		  rules = { world_start = true, tutorial_page = TUTORIAL.scrapton, effects = { "TYRE", "DOG_HP_BONUS" } } }),
	level("@newScrapton2", "junkyard", "Scrap Town: the Heap",
		{ ready = true, foregrounds = junkyard_clouds, rightFringe = 10240, bottomFringe = 640,
		  rules = { tutorial_page = TUTORIAL.heap } }),
	-- The bosses' arenas: the junk heap at x 15600-17200 on a floor at y 1800
	-- (where its tuning puts the magnet, spring and box), then the garbage truck.
	level("@scrapton_heap", "junkyard", "Scrap Town: the Junk Heap",
		{ ready = true, bg_sound = "m_boss", foregrounds = junkyard_clouds, rightFringe = 17920, bottomFringe = 2048,
		  rules = { set_pieces = { { event = "boss_beaten" } } } }),
	-- The drop from the heap into the truck's arena: a free fall down a shaft
	-- of junk 1280 wide and 4096 deep, the camera within it.
	level("@scrapton_drop", "junkyard", "Scrap Town: the Long Drop",
		{ ready = true, ltype = FALL, foregrounds = {}, rightFringe = 1280, bottomFringe = 4096 }),
	-- The truck's floor (y 512) stands just above the on-screen pad's reach,
	-- low enough that the driver on the truck's roof stays clear of the view's
	-- top: the view rests with its foot at y 894 while the hero is on the floor
	-- or hopping, and follows him up onto the high ledges. However high he
	-- flies (the driver's shake throws him 375 px up), his head stays below
	-- the lives and health row: the view rises with him into the sky over
	-- the map.
	level("@scrapton_truck", "junkyard", "Scrap Town: the Garbage Truck",
		{ ready = true, bg_sound = "m_boss", foregrounds = junkyard_clouds, rightFringe = 4096, bottomFringe = 894,
		  camera_offset_y = -160,
		  rules = { area_top = -160, head_room = 270, foot_room = 400, set_pieces = { { event = "boss_beaten" } } },
		  -- The truck's hit points: on hard three fresh gun loads beat it.
		  difficulty = { easy = 0.6, normal = 0.8, hard = 0.9, original = 1.1 } }),
	level("@space_1", "space", "Star Tube 1", race(1, 38000)),
	-- The lava world: the camera keeps within each map's right and bottom edges;
	-- its scenery is drawn at a scale of 3.
	level("murk_1", "lava", "Murky Depths", { ready = true, foregrounds = {}, rightFringe = 19200, bottomFringe = 640,
		rules = { world_start = true, tutorial_page = TUTORIAL.murk, effects = { "STONE" }, area_scale = 3 } }),
	level("@murk_2", "lava", "Murky Depths: the Cold Cave", { ready = true, foregrounds = {}, rightFringe = 16896, bottomFringe = 640,
		far_bg = "data/2d/lv03/far_bg_cold.celpack",
		rules = { tutorial_page = TUTORIAL.snowman, effects = { "STONE", "SNOW_SHOOT", "SNOW_WHIP" }, area_scale = 3 } }),
	-- The cat's two arenas: A (x 0-1920) held by the pillar's camera lock, B
	-- (x 2560-3840) opened by its boss trigger, which shuts it behind the hero.
	level("@grimtabBoss", "lava", "The Grim Tablet",
		{ bg_sound = "m_boss", foregrounds = {}, rightFringe = 3840, bottomFringe = 640, ready = true,
		  rules = { area_scale = 3, set_pieces = { { event = "boss_beaten" } } } }),
	level("@space_2", "space", "Star Tube 2", race(2, 42000)),
	level("underWater_1", "underwater", "Under the Waves", { ready = true, rightFringe = 10880, bottomFringe = 2048,
		rules = { world_start = true, tutorial_page = TUTORIAL.submarine, effects = { "BUBBLES" },
			set_pieces = { { event = "pod_ride" } } } }),
	level("@underWater_2", "underwater", "Under the Waves: the Trench", { ready = true, rightFringe = 27648, bottomFringe = 2048,
		rules = { tutorial_page = TUTORIAL.rat, effects = { "BUBBLES" }, set_pieces = { { event = "rat_ride" } } } }),
	level("@space_3", "space", "Star Tube 3", race(3, 45000)),
	-- The rope duel: one level played in three rounds (the level state takes
	-- the round from the entry's name and shows the next entry's title between
	-- rounds). The opponent's hit points keep the plain difficulty factors.
	level("bungee_01", "bungee", "Rope Duel", bungee_round(0)),
	level("@bungee_02", "bungee", "Rope Duel: Round 2", bungee_round(1)),
	level("@bungee_03", "bungee", "Rope Duel: Round 3", bungee_round(2)),
	-- Its main level's record times the duel's three rounds and the race
	-- together against this threshold: a good duel (about 45 s) is added in.
	level("@space_4", "space", "Star Tube 4", race(4, 98000)),
	level("lab_01", "lab", "The Laboratory", { ready = true, rightFringe = 18624, bottomFringe = 640,
		rules = { world_start = true, tutorial_page = TUTORIAL.stair, effects = { "BOMB" },
			set_pieces = { { event = "boss_beaten" } } } }),
	level("@lab_02", "lab", "The Laboratory: Test Wing", { ready = true, rightFringe = 16384, bottomFringe = 640,
		rules = { tutorial_page = TUTORIAL.cage } }),
	-- The flying chicken's hall, walled at x 32 and 2528: the approach, then
	-- the arena past the check point (x 1280 on); the chicken's death ends
	-- the level. Its low ceiling honks when the hero bumps into it.
	-- The chicken's hall: a hurt hero anywhere in it may jump at once, so one
	-- the chicken pins against an end wall, pecking him on, hops away over it.
	level("@lab_03", "lab", "The Laboratory: the Core",
		{ bg_sound = "m_boss", far_bg = "", rightFringe = 2560, bottomFringe = 640, ready = true,
		  foregrounds = lab_hall_boiling, settings = lab_hall_settings,
		  rules = { effects = { "BOMB" }, ceiling_bump_honks = true, hurt_jump_above_y = 600,
		            set_pieces = { { event = "boss_beaten" } } } }),
	level("@space_5", "space", "Star Tube 5", race(5, 52000)),
	-- The puppy escort ends at the puppy's good-bye at its door.
	level("puppy", "puppy", "Puppy Planet", { ready = true, rightFringe = 7680, bottomFringe = 1024,
		rules = { world_start = true, tutorial_page = TUTORIAL.puppy } }),
	level("@space_6", "space", "Star Tube 6", race(6, 64000)),
	-- The gut: a descent from the right to the boss's arena (x 0-1024, floor y
	-- 1216); a hurt hero above y 1160 may jump at once. Its organ wheels roll
	-- down the long slope, hop at its bump, leap off its middle over the floor
	-- and are gone in the shaft; none drops while the camera is on the arena.
	level("organ", "organ", "The Gut", { ready = true, rightFringe = 3328, bottomFringe = 1536,
		rules = { world_start = true, hurt_jump_above_y = 1160,
			wheel_throw_x = 2250, wheel_throw_y = 1020, wheel_throw_vx = -650, wheel_throw_vy = -600,
			wheel_lift_x = 2550, wheel_lift_y = 870, wheel_vanish_below_y = 1350,
			wheel_quiet_left = 0, wheel_quiet_top = 600, wheel_quiet_right = 1150, wheel_quiet_bottom = 1536,
			set_pieces = { { event = "boss_beaten" } } } }),
	level("@space_7", "space", "Star Tube 7", race(7, 68000)),
	level("elect_01", "elect", "Circuit City", { ready = true, rightFringe = 19904, bottomFringe = 640,
		rules = { tutorial_page = TUTORIAL.laser } }),
	-- The mainboard's switchback: the middle deck (walking edge y 896) walked
	-- back to the left, then its fan up to the top deck (y 512) left of its
	-- first gap.
	level("@elect_02", "elect", "Circuit City: the Mainboard", { ready = true, rightFringe = 14336, bottomFringe = 1408,
		rules = { tutorial_page = TUTORIAL.disc_tower,
			set_pieces = { { name = "middle deck's left leg", region = { 1100, 650, 2400, 912 } },
			               { name = "fan lift", region = { 1344, 262, 2500, 528 } } } } }),
	level("thorn_01", "thorn", "Thorn Hive", { ready = true, rightFringe = 13248, bottomFringe = 640,
		rules = { world_start = true, tutorial_page = TUTORIAL.thorn } }),
	level("@thorn_02", "thorn", "Thorn Hive: the Queen", { ready = true, far_bg_type = 3, rightFringe = 19840, bottomFringe = 640,
		rules = { tutorial_page = TUTORIAL.queen, effects = { "MAGGOT_SHOOT" },
			set_pieces = { { event = "maggot_beaten" }, { event = "boss_beaten" } } } }),
	level("end", "finale", "The End", { ltype = NO_PAUSE, far_bg = "", ready = true, rightFringe = 2048, bottomFringe = 960 }),
}

-- Number of levels in the table.
function GetLevelNumber()
	return #levels
end

-- Table of level n (from 1), or nil.
function GetLevelInfo(n)
	return levels[n]
end

-- Whether level n's files exist, so that it may be started.
function IsLevelReady(n)
	local l = levels[n]
	return l ~= nil and l.ready == true
end

-- Number of foreground animation layers of level n.
function GetForegroundAnimNum(n)
	local l = levels[n]
	return l and #l.foregrounds or 0
end

-- Foreground layer j (from 1) of level n, or nil.
function GetForegroundProperty(n, j)
	local l = levels[n]
	return l and l.foregrounds[j]
end

-- Enemy hit-point factors of level n: easy, normal, hard, original.
function GetLevelDifficulty(n)
	local l = levels[n]
	return l and l.difficulty
end

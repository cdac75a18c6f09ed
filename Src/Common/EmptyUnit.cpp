// Placeholder unit for the game library while no game source exists.

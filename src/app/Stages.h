#pragma once

// Registers the game's templates and its two stages, "Loading" and "Play". The world and the device exist by then, and
// the app loads "Loading" next.
void RegisterGame();

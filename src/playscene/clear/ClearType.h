#pragma once

// The clear popup's result: on to the next level, or back to the map.
enum class ClearType { Next, Close };

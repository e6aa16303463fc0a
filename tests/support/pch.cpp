// The precompiled header of the game's test programs is built with this file.

#pragma once

namespace fs {

// The game's names and version as Qt knows them. The per-user data folder (and with it the
// settings file and the one-game lock) follows from the names, so everything that reads those
// folders sets them through here first. Needs no application object.
void setAppIdentity();

}  // namespace fs

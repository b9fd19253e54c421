#pragma once

#include <memory>
#include <string>

class FileSaveGame;
class PlayerProfiles;

// Opens the settings and progress store as start-up does: creates the save
// folder, declares the settings and the profiles, loads the file and, when it
// cannot be loaded, writes the defaults at once so the file exists from the
// first start. The path comes from Config; `identity` is the file header.
std::unique_ptr<FileSaveGame> openSettingsStore(const std::string& identity, PlayerProfiles& profiles);

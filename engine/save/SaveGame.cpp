#include "engine/save/SaveGame.h"

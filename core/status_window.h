// The status window at the top right (name, level, HP, MP, experience, gold),
// drawn by the field for the heroine and by the battle for her battle copy.
#pragma once

#include "core/state.h"

// Draws the status window of a heroine record.
void DrawHeroineStatus(const Combatant& h);

// Field play: walking and the field commands, the field windows, the field
// spells and the message window.
#pragma once

#include "shell/state.h"

void FieldInput();
void DrawStatusWindow();
// The status window (name, level, HP, MP, experience, gold) of a heroine record.
void DrawHeroineStatus(const Combatant& h);
void DrawFieldWindows();
// Brings PlayTimeTotal up to date and, in UiMode 't', draws it.
void DrawPlayTime();
void DrawMessageWindow();
// Writes the empty string into all six message lines.
void ClearMessageLines();

// Field spells (first step from the magic list; warp and escape also take a
// second step from UiMode 'n' / 'r' with choiceKey set).
void CastHeal();
void CastBigHeal();
void CastRepel();
void CastWarp();
void CastEscape();

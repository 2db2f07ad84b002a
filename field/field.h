// Field play: walking and the field commands, the field windows, the field
// spells and the message window.
#pragma once

#include "core/message_lines.h"
#include "core/state.h"
#include "core/status_window.h"

void FieldInput();
void DrawStatusWindow();
void DrawFieldWindows();
// In UiMode 't', draws the play time (brought up to date by the field frame).
void DrawPlayTime();
void DrawMessageWindow();

struct Spell;
// Casts a spell of the magic list (its field operation below).
void CastFieldSpell(const Spell& spell);
// Field spells (first step from the magic list; warp and escape also take a
// second step from UiMode 'n' / 'r' with choiceKey set).
void CastHeal();
void CastBigHeal();
void CastRepel();
void CastWarp();
void CastEscape();

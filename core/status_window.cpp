// The one status window drawing shared by the field and the battle scenes.
#include "core/status_window.h"

#include "lang/lang.h"
#include "media/media.h"

void DrawHeroineStatus(const Combatant& h) {
    DrawRect(485, 10, 636, 135, kWhite, 0);
    DrawTextFormat(490, 20, kWhite, "%s(LV:%2d)", _(h.name), h.level);
    DrawTextFormat(490, 40, kWhite, "HP:%3d/%3d", h.hp, h.maxHp);
    DrawTextFormat(490, 60, kWhite, "MP:%3d/%3d", h.mp, h.maxMp);
    DrawTextFormat(490, 90, kWhite, _("経験値　:%5d"), h.exp);
    DrawTextFormat(490, 110, kWhite, _("ゴールド:%5d G"), h.gold);
}

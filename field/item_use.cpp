// Using an item from the field's item page, by the effect column of its
// catalogue row: heals, the foods that raise a stat for good, the holy
// water, the red towel's night, the beads, the torch, the flute that calls a
// monster, keys that do nothing here, and the legendary singing items.
#include <cstdio>

#include "core/message_lines.h"
#include "core/random.h"
#include "core/scene.h"
#include "field/field.h"
#include "items/foods.h"
#include "items/items.h"
#include "lang/lang.h"
#include "world/world.h"

namespace {

i16 AtMost(int value, int limit) { return static_cast<i16>(value > limit ? limit : value); }

void UseUp() { RemoveSlot(g.selectedSlot); }

// Line 0 and line 2 of the field's page.
void SayUsed(const ItemUse& use) {
    SetLine(0, _(use.fieldUsed));
    SetLine(2, _(use.fieldDone));
}

void RedTowel(const ItemUse& use) {
    Combatant& h = g.heroine;
    if (g.currentMap != kMapWorld) return SetLine(0, _("ここでは使えないようだ"));
    // A night's rest: the field comes back after 100 black frames.
    StartBlackWait(100);
    h.hp = h.maxHp;
    h.mp = h.maxMp;
    SayUsed(use);
    if (Rand() % 4 == 0) {
        SetLine(4, _(use.breakLine));
        UseUp();
    }
}

void Beads(const ItemUse& use) {
    Combatant& h = g.heroine;
    const int a = use.amount.Draw();
    h.mp = AtMost(h.mp + a, h.maxMp);
    SetLine(0, _(use.fieldUsed));
    SetLineFormat(2, TrPlural(use.fieldDone, a), a);
    if (Rand() % 5 == 0) {
        SetLine(4, _(use.breakLine));
        UseUp();
    }
}

void Flute() {
    ClearMessageLines();
    SetLine(0, _("ここでは効果がないようだ・・"));
    g.repelCounter = 0;
    TryEncounter(100);
}

void LegendaryItem(const ItemUse& use) {
    ++HeroineTailByte(kTailSingingRank);
    UseUp();
    SetLine(0, _("ころみんの歌唱レベルがアップした！"));
    const int volume = Rand() % 5 + 5;
    SetLineFormat(1, TrPlural("ころみんの声量が %dあがった", volume), volume);
    const int expression = Rand() % 5 + 5;
    SetLineFormat(2, TrPlural("ころみんの表現力が %dあがった", expression), expression);
    const int rhythm = Rand() % 5 + 5;
    SetLineFormat(3, TrPlural("ころみんのリズム感が %dあがった", rhythm), rhythm);
    const int fourth = Rand() % 5 + 10;
    SetLineFormat(4, TrPlural(use.fieldDone, fourth), fourth);
    // The food shop sells its dish again.
    g.objects[kFoodShop].eventState = 0;
}

// A food that raises a stat for good, eaten and used up.
void EatFood(const FoodItem& food) {
    const int a = food.raise.Draw();
    AddToStat(g.heroine, food.stat, a);
    SetLine(0, _(food.eaten));
    SetLineFormat(2, _(food.raised), a);
    UseUp();
}

}  // namespace

void UseItem(int id) {
    g.uiMode = kModeMessage;
    const ItemUse& use = ItemUseOf(id);
    switch (use.effect) {
        case ItemEffect::kCarried:
            SetLine(0, _("このアイテムは装備しなくても"));
            SetLine(1, _("持っているだけで効果がある。"));
            break;
        case ItemEffect::kEatFood:
            if (const FoodItem* food = FoodItemOf(id)) EatFood(*food);
            break;
        case ItemEffect::kFillHp:
        case ItemEffect::kRaiseMp:
        case ItemEffect::kFillHpMp:
            ApplyRestore(use, g.heroine);
            SayUsed(use);
            UseUp();
            break;
        case ItemEffect::kRepel:
            g.repelCounter = 99;
            SayUsed(use);
            UseUp();
            break;
        case ItemEffect::kNightsRest: RedTowel(use); break;
        case ItemEffect::kBeads: Beads(use); break;
        case ItemEffect::kLight:
            g.viewRadius = 7;
            SayUsed(use);
            break;
        case ItemEffect::kCallMonster: Flute(); break;
        case ItemEffect::kNothing:
            // Keys and the coin: the item's "used" line, then nothing happens.
            SetLine(0, _(use.fieldUsed));
            SetLine(2, _("しかし、何もおこらなかった・・。"));
            break;
        case ItemEffect::kSingingRank: LegendaryItem(use); break;
        case ItemEffect::kUnusable: break;
    }
}

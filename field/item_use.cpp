// Using an item from the field's item page: heals, the foods that raise a
// stat for good, the holy water, the red towel's night, the beads, the torch,
// the flute that calls a monster, keys that do nothing here, and the
// legendary singing items.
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

void RedTowel() {
    Combatant& h = g.heroine;
    if (g.currentMap != kMapWorld) return SetLine(0, _("ここでは使えないようだ"));
    // A night's rest: the field comes back after 100 black frames.
    StartBlackWait(100);
    h.hp = h.maxHp;
    h.mp = h.maxMp;
    SetLine(0, _("「赤いタオルのおかげでぐっすり眠れたんやよ～」"));
    SetLine(2, _("ころみんのＨＰとＭＰは完全に回復した"));
    if (Rand() % 4 == 0) {
        SetLine(4, _("赤いタオルは使い物にならなくなってしまった!"));
        UseUp();
    }
}

void Beads() {
    Combatant& h = g.heroine;
    const int a = kBeadsMp.Draw();
    h.mp = AtMost(h.mp + a, h.maxMp);
    SetLine(0, _("ころみんはばぁばの数珠をつかった"));
    SetLineFormat(2, _("ころみんのＭＰが%d回復した"), a);
    if (Rand() % 5 == 0) {
        SetLine(4, _("なんと、ばぁばの数珠は壊れてしまった・・"));
        UseUp();
    }
}

void Flute() {
    ClearMessageLines();
    SetLine(0, _("ここでは効果がないようだ・・"));
    g.repelCounter = 0;
    TryEncounter(100);
}

void LegendaryItem(int id) {
    // The fourth quality each legendary item raises, in id order.
    static constexpr const char* kFourthLines[3] = {N_("ころみんのコブシが %dあがった"), N_("ころみんのカリスマが %dあがった"),
                                                    N_("ころみんの華が %dあがった")};
    ++HeroineTailByte(kTailSingingRank);
    UseUp();
    SetLine(0, _("ころみんの歌唱レベルがアップした！"));
    SetLineFormat(1, _("ころみんの声量が %dあがった"), Rand() % 5 + 5);
    SetLineFormat(2, _("ころみんの表現力が %dあがった"), Rand() % 5 + 5);
    SetLineFormat(3, _("ころみんのリズム感が %dあがった"), Rand() % 5 + 5);
    SetLineFormat(4, _(kFourthLines[id - kFirstLegendary]), Rand() % 5 + 10);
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

// Keys and the coin: the item's "used" line, then nothing happens.
void NothingHappens(const char* usedLine) {
    SetLine(0, usedLine);
    SetLine(2, _("しかし、何もおこらなかった・・。"));
}

}  // namespace

void UseItem(int id) {
    g.uiMode = kModeMessage;
    Combatant& h = g.heroine;
    if (id >= kFirstCarried && id <= kLastCarried) {
        SetLine(0, _("このアイテムは装備しなくても"));
        SetLine(1, _("持っているだけで効果がある。"));
        return;
    }
    if (const FoodItem* food = FoodItemOf(id)) {
        EatFood(*food);
        return;
    }
    switch (id) {
        case kHealingBerry:
            h.hp = h.maxHp;
            SetLine(0, _("ころみんは癒しのイチゴを食べた"));
            SetLine(2, _("ころみんのHPが全回復した"));
            UseUp();
            break;
        case kMagicBerry:
            h.mp = AtMost(h.mp + kMagicBerryMp.Draw(), h.maxMp);
            SetLine(0, _("ころみんはマジカルベリーを食べた"));
            SetLine(2, _("ころみんのMPが少し回復した"));
            UseUp();
            break;
        case kElixirBerry:
            h.hp = h.maxHp;
            h.mp = h.maxMp;
            SetLine(0, _("ころみんはエリクサ苺を食べた"));
            SetLine(2, _("ころみんのHPとMPが完全に回復した"));
            UseUp();
            break;
        case kHolyWater:
            g.repelCounter = 99;
            SetLine(0, _("ころみんは聖水(100%)を使った"));
            SetLine(2, _("しばらくの間モンスターの出現率が低くなった"));
            UseUp();
            break;
        case kRedTowel: RedTowel(); break;
        case kGrannyBeads: Beads(); break;
        case kHolyTorch:
            g.viewRadius = 7;
            SetLine(0, _("ころみんは聖なるたいまつを使った"));
            SetLine(2, _("ころみんの周りが明るく照らされた"));
            break;
        case kBremenFlute: Flute(); break;
        case kThiefKey: NothingHappens(_("ころみんは盗賊のカギを使った")); break;
        case kMagicKey: NothingHappens(_("ころみんは魔法のカギを使った")); break;
        case kGoisaKey: NothingHappens(_("ころみんはゴイサのカギを使った")); break;
        case kSmallCoin: NothingHappens(_("ころみんはちいさなコインを使った")); break;
        case kRokkaMic:
        case kDivaSoul:
        case kZukaJewel: LegendaryItem(id); break;
        default: break;
    }
}

// The automated player's field actions: conversations answered key by key,
// chests and doors, items and equipment from the item list, field heals,
// inns, and shopping for better gear and healing food.
#include <cstring>
#include <initializer_list>

#include "core/list_keys.h"
#include "items/items.h"
#include "media/media.h"
#include "tools/autoplay.h"

namespace {

// The key of an answer written as a list label ('Z'..'W'); SPACE otherwise.
int KeyOf(char c) {
    const int position = ListPositionOfLetter(static_cast<char>(c - 'A' + 'a'));
    return position < 0 ? kKeySpace : ListKeyAt(position);
}

int SlotOf(int id) {
    for (int k = 0; k < kInventorySize; ++k)
        if (g.inventory[k].id == id) return k;
    return -1;
}


// Opens the item page of a slot and presses key there (Z use/equip, X discard).
void ItemPage(int slot, int key) {
    Settle();
    Press(kKeyC);
    Press(ListKeyAt(slot));
    Press(key);
    Settle();
}

int EquippedWeaponBonus() {
    const int s = EquippedWeaponSlot();
    return s < 0 ? 0 : g.inventory[s].attackBonus;
}
int EquippedWeaponId() {
    const int s = EquippedWeaponSlot();
    return s < 0 ? 0 : g.inventory[s].id;
}
int EquippedArmourId() {
    const int s = EquippedArmourSlot();
    return s < 0 ? 0 : g.inventory[s].id;
}
// ザンバソード worn with ボルドアーマ strikes critical blows that ignore
// defence: the pair beats higher bonuses.
bool PairWorn() { return EquippedWeaponId() == 9 && EquippedArmourId() == 19; }
int EquippedArmourBonus() {
    const int s = EquippedArmourSlot();
    return s < 0 ? 0 : g.inventory[s].defenceBonus;
}

}  // namespace

int CountItem(int id) {
    int n = 0;
    for (const InventorySlot& s : g.inventory) n += s.id == id;
    return n;
}

int FreeSlots() {
    int n = 0;
    for (const InventorySlot& s : g.inventory) n += s.id == 0;
    return n;
}

bool Converse(int obj, const char* answers) {
    if (!WalkNextTo(obj)) return false;
    Settle();
    if (g.sceneCode != kSceneField) return false;
    Press(kKeyZ);
    for (int guard = 0; guard < 200 && !Stopped(); ++guard) {
        if (g.sceneCode == kSceneBlackWait) {
            Frame();
            continue;
        }
        if (g.sceneCode != kSceneField) return true;  // a battle: Settle fights it
        switch (g.uiMode) {
            case kModeWalking: return true;
            case kModeMessage: Press(kKeyZ); return true;
            case kModeEventPage: Press(kKeyZ); break;
            case kModeEventQuestion:
            case kModeSellList:
            case kModeDepositList:
            case kModeWithdrawList: Press(KeyOf(*answers ? *answers++ : ' ')); break;
            default: Press(kKeySpace); break;
        }
    }
    return true;
}

bool Examine(int obj) { return Converse(obj, ""); }

bool UseFieldItem(int id) {
    const int slot = SlotOf(id);
    if (slot < 0) return false;
    ItemPage(slot, kKeyZ);
    return true;
}

void FieldHeal(double fraction) {
    for (int i = 0; i < 20 && !Stopped(); ++i) {
        Settle();
        const Combatant& h = g.heroine;
        if (h.hp >= h.maxHp * fraction) return;
        // On the island only the warp leads home: never spend its MP.
        const int keep = OnTheIsland() ? Mp(kSpellNoreera) : 0;
        if (Knows(kSpellBehomiin, h.level) && h.mp >= Mp(kSpellBehomiin) + keep && h.maxHp - h.hp >= 60) {
            Press(kKeyX);
            Press(FieldSpellKey(kSpellBehomiin));
        } else if (h.mp >= Mp(kSpellHomii) + keep) {
            Press(kKeyX);
            Press(FieldSpellKey(kSpellHomii));
        } else {
            return;
        }
    }
}

void EquipBest() {
    if (SlotOf(kZambaSword) >= 0 && SlotOf(kBordArmour) >= 0) {
        if (EquippedWeaponId() != kZambaSword) ItemPage(SlotOf(kZambaSword), kKeyZ);
        if (EquippedArmourId() != kBordArmour) ItemPage(SlotOf(kBordArmour), kKeyZ);
        return;
    }
    int best = -1, bestBonus = EquippedWeaponBonus();
    for (int k = 0; k < kInventorySize; ++k)
        if (IsWeapon(g.inventory[k].id) && g.inventory[k].attackBonus > bestBonus) {
            best = k;
            bestBonus = g.inventory[k].attackBonus;
        }
    if (best >= 0) ItemPage(best, kKeyZ);
    best = -1;
    bestBonus = EquippedArmourBonus();
    for (int k = 0; k < kInventorySize; ++k)
        if (IsArmour(g.inventory[k].id) && g.inventory[k].defenceBonus > bestBonus) {
            best = k;
            bestBonus = g.inventory[k].defenceBonus;
        }
    if (best >= 0) ItemPage(best, kKeyZ);
}

void TidyInventory() {
    EquipBest();
    // Eat what raises strength for good, use the legendary items at once.
    for (int id : {31, 32, 41, 42, 43})
        while (CountItem(id) > 0 && !Stopped()) UseFieldItem(id);
    // Gear that is not equipped and not better is dead weight.
    const int weaponSlot = EquippedWeaponSlot();
    const int armourSlot = EquippedArmourSlot();
    for (int k = kInventorySize - 1; k >= 0; --k) {
        const InventorySlot& s = g.inventory[k];
        if (k == weaponSlot || k == armourSlot) continue;
        if (!PairWorn() && (s.price == 0 || s.id == 9 || s.id == 19)) continue;
        if (IsWeapon(s.id) || IsArmour(s.id)) ItemPage(k, kKeyX);
    }
    // Berries while the MP has room for them; keys that a better key
    // replaced, unless the game keeps them.
    while (CountItem(kMagicBerry) > 0 && g.heroine.mp + 35 <= g.heroine.maxMp && !Stopped()) UseFieldItem(kMagicBerry);
    if ((CountItem(kMagicKey) || CountItem(kGoisaKey)) && !IsKeptItem(37))
        while (CountItem(kThiefKey) && !Stopped()) ItemPage(SlotOf(kThiefKey), kKeyX);
    if (CountItem(kGoisaKey) && !IsKeptItem(38))
        while (CountItem(kMagicKey) && !Stopped()) ItemPage(SlotOf(kMagicKey), kKeyX);
    for (int id : {33, 36, 30, 34, 35, 21, 28, 40})
        while (FreeSlots() < 3 && CountItem(id) > 0 && !Stopped()) ItemPage(SlotOf(id), kKeyX);
}

void MakeRoom() {
    if (FreeSlots() > 0 || Stopped()) return;
    int most = 0, mostCount = 0;
    for (const InventorySlot& s : g.inventory)
        if (KindOf(s.id) == ItemKind::kConsumable && CountItem(s.id) > mostCount) {
            most = s.id;
            mostCount = CountItem(s.id);
        }
    if (most) ItemPage(SlotOf(most), kKeyX);
}

// Items: the catalogue, the inventory and equipment (using them on the field
// is a field command, in field/).
#pragma once

#include "core/heroine.h"
#include "core/state.h"

// The catalogue's rows: item ids run 0..kItemCatalogueSize - 1 (0 is the
// empty entry). A new item is a new row; the count follows it.
extern const int kItemCatalogueSize;

// The catalogue record of an item id (anything out of range gives record 0).
const ItemRecord& CatalogueItem(int id);
// True for an item that can be neither thrown away nor sold: those of price
// 0 and the keys without which the ending cannot be reached.
bool IsKeptItem(int id);
// The catalogue name of an item id.
const char* ItemName(int id);
// Opens the item page of an inventory slot that holds an item.
void OpenItemPage(int slot);

// How AddItem adds an item (any other mode adds nothing).
enum AddMode : char {
    kAddSilently = 'a',  // into the first empty slot, without a word
    kAddFound = 'b',     // with the found line in the message window
    kAddBought = 's',    // bought at its catalogue price (BuyItem)
};
void AddItem(int id, char mode);
// A purchase: the shop's thanks, the price paid, the item added.
void BuyItem(int id, int price);
void RemoveSlot(int slot);
void SortInventory();
void Equip(int slot);
void Unequip(int slot);
// The discard rule of the item page for SelectedSlot.
void DiscardItem(int slot);

// What sort of thing an item is: a column of its catalogue row, read by
// every rule (equipping, the item page, the save's checks), never an id range.
enum class ItemKind : i8 {
    kNone,        // the empty entry
    kWeapon,      // equipped in front of everything else
    kArmour,      // equipped after the weapon
    kAccessory,   // works by being carried
    kConsumable,  // used up when used
    kFavourite,   // may break when used
    kKeyItem,     // keys, the torch, the flute, the coin
    kLegendary,   // a singing item: raises the singing rank
};

// What using an item does, on the field and in battle.
enum class ItemEffect : i8 {
    kUnusable,      // nothing to use (weapons, armour): they are equipped
    kNothing,       // "used", then nothing happens (keys, the coin)
    kCarried,       // works by being carried; using it says so
    kFillHp,        // HP to the maximum
    kRaiseMp,       // MP up by the drawn amount, never above the maximum
    kFillHpMp,      // HP and MP to the maximum
    kRepel,         // fewer monsters for a while
    kEatFood,       // a stat up for good (its food row in items/foods.h)
    kNightsRest,    // a night's rest, on the world map only; may wear out
    kBeads,         // MP up by the drawn amount; may break
    kLight,         // the view opens wide
    kCallMonster,   // a battle at once
    kSingingRank,   // the singing rank up
};

// Using an item: the effect, its drawn amount, and the lines of the field
// and of battle (they differ: the field names the heroine in the text,
// battle through %s; line 2 of the field and line 1 of battle may show the
// amount through %d).
struct ItemUse {
    ItemEffect effect;
    DrawnRaise amount;       // kRaiseMp, kBeads
    const char* fieldUsed;   // field line 0
    const char* fieldDone;   // field line 2
    const char* battleUsed;  // battle line 0; nullptr: no effect in battle
    const char* battleDone;  // battle line 1
    const char* breakLine;   // kNightsRest, kBeads: the line when it wears out
};

ItemKind KindOf(int id);
// The use row of an item id (ItemEffect::kUnusable for weapons, armour and the empty entry).
const ItemUse& ItemUseOf(int id);
// Applies a restoring effect (kFillHp, kRaiseMp, kFillHpMp) to `who`: the
// same rule on the field and in battle.
void ApplyRestore(const ItemUse& use, Combatant& who);

inline bool IsWeapon(int id) { return KindOf(id) == ItemKind::kWeapon; }
inline bool IsArmour(int id) { return KindOf(id) == ItemKind::kArmour; }
// The singing items; using one opens the sold-out food shop again.
inline bool IsLegendary(int id) { return KindOf(id) == ItemKind::kLegendary; }
// The equipped weapon stands in slot 0, the equipped armour after it (slot 1
// after a weapon, else slot 0). Judged on the equip flags of `who`: the
// heroine, or her battle copy in battle.
// The slot of the equipped weapon / armour, or -1 when none is equipped.
int EquippedWeaponSlot(const Combatant& who = g.heroine);
int EquippedArmourSlot(const Combatant& who = g.heroine);
// How many front slots hold equipment (0..2).
int EquippedCount(const Combatant& who = g.heroine);
// Whether the slot holds the equipped weapon or armour.
bool SlotIsEquipped(int slot, const Combatant& who = g.heroine);
bool HasItem(int id);
// Judged on the battle copy's equipment flags and slots 0 and 1.
bool IsEquipped(int id);

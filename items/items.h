// Items: the catalogue, the inventory and equipment (using them on the field
// is a field command, in field/).
#pragma once

#include "core/heroine.h"
#include "core/state.h"

constexpr int kItemCatalogueSize = 44;

// The catalogue record of an item id (0..43; anything else gives record 0).
const ItemRecord& CatalogueItem(int id);
// True for an item that can be neither thrown away nor sold: those of price
// 0 and the keys without which the ending cannot be reached.
bool IsKeptItem(int id);
// The catalogue name of an item id.
const char* ItemName(int id);
// Opens the item page of an inventory slot that holds an item.
void OpenItemPage(int slot);

// mode 'a' silent, 'b' found (with its page), 's' bought (with its page).
void AddItem(int id, char mode);
void RemoveSlot(int slot);
void SortInventory();
void Equip(int slot);
void Unequip(int slot);
// The discard rule of the item page for SelectedSlot.
void DiscardItem(int slot);

constexpr bool IsWeapon(int id) { return id >= kFirstWeapon && id <= kLastWeapon; }
constexpr bool IsArmour(int id) { return id >= kFirstArmour && id <= kLastArmour; }
// The singing items; using one opens the sold-out food shop again.
constexpr bool IsLegendary(int id) { return id >= kFirstLegendary && id <= kLastLegendary; }

// The MP the magic berry and the beads give back (never above the maximum),
// drawn alike on the field and in battle.
inline constexpr DrawnRaise kMagicBerryMp = {.base = 30, .spread = 5};
inline constexpr DrawnRaise kBeadsMp = {.base = 12, .spread = 12};
// The equipped weapon stands in slot 0, the equipped armour after it (slot 1
// after a weapon, else slot 0). Judged on the equip flags of `who`: the
// heroine, or her battle copy in battle.
// The slot of the equipped weapon / armour, or -1 when none is equipped.
int EquippedWeaponSlot(const Combatant& who = g.heroine);
int EquippedArmourSlot(const Combatant& who = g.heroine);
// How many front slots hold equipment (0..2).
int EquippedCount(const Combatant& who = g.heroine);
// The inventory's rows in a list window (field and battle alike): each item
// at its list position with its key's label, the equipped ones in yellow;
// one line saying so when she carries nothing.
void DrawInventoryRows();
// Whether the slot holds the equipped weapon or armour.
bool SlotIsEquipped(int slot, const Combatant& who = g.heroine);
bool HasItem(int id);
// Judged on the battle copy's equipment flags and slots 0 and 1.
bool IsEquipped(int id);

// Items: the catalogue, the inventory and equipment (using them on the field
// is a field command, in field/).
#pragma once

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
bool HasItem(int id);
// Judged on the battle copy's equipment flags and slots 0 and 1.
bool IsEquipped(int id);

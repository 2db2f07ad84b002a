// Placeholders for item operations not written yet.
#include "items/items.h"

// Every function here ignores its arguments: lookups answer with one shared blank record or
// dashes, queries say false, and changes do nothing.
const ItemRecord& CatalogueItem(int) {
    static const ItemRecord empty{"---", 0, 0, 0, 0};
    return empty;
}
const char* ItemName(int) { return "---"; }
void OpenItemPage(int) {}
void AddItem(int, char) {}
void RemoveSlot(int) {}
void SortInventory() {}
void Equip(int) {}
void Unequip(int) {}
void DiscardItem(int) {}
bool HasItem(int) { return false; }
bool IsEquipped(int) { return false; }
void UseItem(int) {}

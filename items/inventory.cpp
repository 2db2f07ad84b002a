// The twelve inventory slots and their invariants: occupied slots form an
// unbroken run from slot 0, and the equipped weapon and armour stand at the
// front. Every change to the list goes through these operations; the list
// windows of the field and of battle draw its rows the same way.
#include <cstdio>
#include <utility>

#include "core/list_keys.h"
#include "core/message_lines.h"
#include "items/items.h"
#include "lang/lang.h"
#include "media/media.h"

namespace {

u8& WeaponFlag() { return HeroineTailByte(kTailWeaponEquipped); }
u8& ArmourFlag() { return HeroineTailByte(kTailArmourEquipped); }

// Takes the item out of slot k and puts it into slot `to` (to <= k); the
// slots between move down by one.
void MoveToFront(int k, int to) {
    const InventorySlot item = g.inventory[k];
    for (int i = k; i > to; --i) g.inventory[i] = g.inventory[i - 1];
    g.inventory[to] = item;
}

}  // namespace

void AddItem(int id, char mode) {
    const ItemRecord& item = CatalogueItem(id);
    if (mode == kAddFound) {
        g.uiMode = kModeMessage;
        SetLineFormat(0, _("「%s をゲットやよ～！」"), _(item.name));
    } else if (mode == kAddBought) {
        BuyItem(id, item.price);
        return;
    } else if (mode != kAddSilently) {
        return;
    }
    for (InventorySlot& slot : g.inventory)
        if (slot.id == 0) {
            slot = item;
            return;
        }
}

void BuyItem(int id, int price) {
    SetPage({_("ありがとうございます。"), _("他にもまだ買いますか？")});
    g.heroine.gold -= price;
    AddItem(id, kAddSilently);
}

void RemoveSlot(int slot) {
    for (int i = slot; i < kInventorySize - 1; ++i) g.inventory[i] = g.inventory[i + 1];
    g.inventory[kInventorySize - 1] = CatalogueItem(0);
}

int EquippedWeaponSlot(const Combatant& who) { return who.tail[kTailWeaponEquipped] ? 0 : -1; }

int EquippedArmourSlot(const Combatant& who) {
    if (!who.tail[kTailArmourEquipped]) return -1;
    return who.tail[kTailWeaponEquipped] ? 1 : 0;
}

int EquippedCount(const Combatant& who) {
    return (who.tail[kTailWeaponEquipped] ? 1 : 0) + (who.tail[kTailArmourEquipped] ? 1 : 0);
}

bool SlotIsEquipped(int slot, const Combatant& who) {
    return slot == EquippedWeaponSlot(who) || slot == EquippedArmourSlot(who);
}

void SortInventory() {
    const int start = EquippedCount();
    for (int i = start; i < kInventorySize - 1; ++i)
        for (int j = i + 1; j < kInventorySize; ++j)
            if (g.inventory[j].id != 0 && g.inventory[i].id > g.inventory[j].id)
                std::swap(g.inventory[i], g.inventory[j]);
}

void Equip(int k) {
    g.uiMode = kModeMessage;
    SetLineFormat(0, _("ころみんは%sを装備した"), _(g.inventory[k].name));
    const int id = g.inventory[k].id;
    if (IsWeapon(id)) {
        MoveToFront(k, 0);
        WeaponFlag() = 1;
        // The weapon that was equipped before now sits between the new
        // weapon and the armour: put the armour back into slot 1.
        if (ArmourFlag() && IsWeapon(g.inventory[1].id)) std::swap(g.inventory[1], g.inventory[2]);
    } else if (IsArmour(id)) {
        MoveToFront(k, WeaponFlag() ? 1 : 0);
        ArmourFlag() = 1;
    }
}

void Unequip(int k) {
    const int id = g.inventory[k].id;
    if (IsWeapon(id)) {
        if (k == EquippedWeaponSlot()) WeaponFlag() = 0;
    } else if (IsArmour(id)) {
        if (k == EquippedArmourSlot()) ArmourFlag() = 0;
    }
    g.uiMode = kModeMessage;
    SetLineFormat(0, _("ころみんは%sの装備をはずした"), _(g.inventory[k].name));
    RemoveSlot(k);
    AddItem(id, kAddSilently);
}

void DiscardItem(int k) {
    const InventorySlot& item = g.inventory[k];
    if (item.price == 0 || IsKeptItem(item.id)) {
        SetLineFormat(0, _("%sは捨てたくないんやよ～"), _(item.name));
    } else if (IsWeapon(item.id) && k == EquippedWeaponSlot()) {
        SetLineFormat(0, "%s", _("装備中の武器は捨てられないやよ"));
    } else if (IsArmour(item.id) && k == EquippedArmourSlot()) {
        SetLineFormat(0, "%s", _("装備中の防具は捨てられないやよ"));
    } else {
        SetLineFormat(0, _("%sを捨てたやよ"), _(item.name));
        RemoveSlot(k);
    }
}

bool HasItem(int id) {
    for (const InventorySlot& slot : g.inventory)
        if (slot.id == id) return true;
    return false;
}

bool IsEquipped(int id) {
    const int slot = IsWeapon(id)   ? EquippedWeaponSlot(g.heroineInBattle)
                     : IsArmour(id) ? EquippedArmourSlot(g.heroineInBattle)
                                    : -1;
    return slot >= 0 && g.inventory[slot].id == id;
}



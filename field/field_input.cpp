// The field scene's keyboard handler: walking, the command keys and the keys
// of every field menu, question and list. One UiMode character decides which
// table row applies; the first key that applies is the only one handled.
#include "battle/spells.h"
#include "core/key_hints.h"
#include "core/list_keys.h"
#include "core/window_model.h"
#include "core/settings.h"
#include "events/events.h"
#include "field/field.h"
#include "items/items.h"
#include "lang/lang.h"
#include "media/media.h"
#include "world/map_catalogue.h"
#include "world/tiles.h"
#include "world/world.h"

namespace {

constexpr i8 kStepDelay = 12;
constexpr i8 kKeyDelay = 14;

// Examine and talk look in this order; there is no facing direction.
constexpr char kDirections[4] = {'u', 'd', 'l', 'r'};

bool Held(int key) { return g.keySnapshot[key] != 0; }

// A handled key: the 14-frame delay and the next mode.
void SwitchMode(UiMode mode) {
    g.inputDelay = kKeyDelay;
    g.uiMode = mode;
}

// The sounds that tell the map, when they are on (with speech by default).
void PlayMapSound(int handle) {
    if (MapSoundsOn()) PlaySound(handle, 1, 1);
}

// A person, a chest or a door on one of her four neighbour cells (the
// unseen spots on the sea are found by walking, not told).
bool SomethingBeside() {
    for (int k = 0; k < kObjectCount; ++k) {
        if (kObjectPlaces[k].picture == ObjectPicture::kWater) continue;
        for (char d : kDirections)
            if (ObjectStandsAt(k, d)) return true;
    }
    return false;
}

bool ArrowHeld() { return Held(kKeyUp) || Held(kKeyDown) || Held(kKeyLeft) || Held(kKeyRight); }

// Tries one step with the first held arrow. False when the frame's handling
// must end here (an object blocks, or the step changed the scene or mode).
bool TryStep() {
    char direction = 0;
    int dx = 0, dy = 0;
    if (Held(kKeyUp)) direction = 'u', dy = -1;
    else if (Held(kKeyDown)) direction = 'd', dy = 1;
    else if (Held(kKeyLeft)) direction = 'l', dx = -1;
    else if (Held(kKeyRight)) direction = 'r', dx = 1;
    if (!direction) return true;

    int x = g.heroineX + dx;
    int y = g.heroineY + dy;
    switch (StepInto(x, y)) {
        case StepBlock::kTile: PlayMapSound(g.media.blockedSound); return true;
        case StepBlock::kObject: PlayMapSound(g.media.blockedSound); return false;
        case StepBlock::kNone: break;
    }

    const bool besideBefore = SomethingBeside();
    g.heroineX = static_cast<i8>(x);
    g.heroineY = static_cast<i8>(y);
    if (CellIsLink(x, y)) PlayMapSound(g.media.wayOutSound);
    else if (!besideBefore && SomethingBeside()) PlayMapSound(g.media.besideSound);
    g.inputDelay = kStepDelay;
    const char scene = g.sceneCode;
    const char mode = g.uiMode;
    StepEffects();
    // A battle, a map change or an event page set up by the step must not be
    // overwritten by a command key held in the same frame.
    return g.sceneCode == scene && g.uiMode == mode;
}

// The command window while walking, one row each in screen order: the key
// that chooses it, its text, and the window it opens (Z opens none: it
// talks to or examines what stands beside her). Its keys, its drawing and
// the pointer's rows all come from here; the first held key wins.
struct CommandRow {
    i16 key;
    const char* text;
    UiMode opens;
};
constexpr CommandRow kCommandRows[] = {
    {kKeyZ, N_("Z:話すor調べる"), kModeWalking},
    {kKeyX, N_("X:魔法"), kModeSpellList},
    {kKeyC, N_("C:道具"), kModeItemList},
    {kKeyV, N_("V:強さを見る"), kModeStatus},
    {kKeyB, N_("B:コンフィグ"), kModeConfig},
};

void WalkingKeys() {
    if (!TryStep()) return;
    if (Held(kKeyE)) return SwitchMode(kModeAround);
    for (const CommandRow& row : kCommandRows) {
        if (!Held(row.key)) continue;
        if (row.opens != kModeWalking) return SwitchMode(row.opens);
        g.inputDelay = kKeyDelay;
        for (char d : kDirections)
            if (ObjectAt(d)) {
                ExamineObjects(d);
                break;
            }
        return;
    }
}

// The option of the window on screen whose key is held: its list
// position (Z 0, X 1 ...; -1 for SPACE), or kNoOption. The handlers below
// run it; what is not a row of the window (the arrows, Shift) they read
// themselves.
constexpr int kNoOption = -2;
int HeldOption() {
    PadWindow w;
    FieldPadWindow(&w);
    const int i = HeldChoice(w, g.keySnapshot);
    return i < 0 ? kNoOption : ChoicePosition(w.choices[i]);
}

void MagicListKeys() {
    ClearMessageLines();
    if (const int k = HeldOption(); k >= 0) {
        g.inputDelay = kKeyDelay;
        CastFieldSpell(*FieldSpellAt(k));
        return;
    }
    if (Held(kKeySpace) || ArrowHeld()) SwitchMode(kModeWalking);
}

void ItemListKeys() {
    if (const int k = HeldOption(); k >= 0) {
        g.inputDelay = kKeyDelay;
        OpenItemPage(k);
        return;
    }
    if (Held(kKeyLShift) || Held(kKeyRShift)) {
        g.inputDelay = kKeyDelay;
        SortInventory();
    } else if (Held(kKeySpace) || ArrowHeld()) {
        SwitchMode(kModeWalking);
    }
}

// Z on the item page: equip, unequip or use the selected item.
void ItemPageAction() {
    const int id = g.selectedItemId;
    const int slot = g.selectedSlot;
    if (IsWeapon(id)) {
        if (slot == EquippedWeaponSlot()) Unequip(slot);
        else Equip(slot);
    } else if (IsArmour(id)) {
        if (slot == EquippedArmourSlot()) Unequip(slot);
        else Equip(slot);
    } else {
        UseItem(id);
    }
}

// The item page's rows: Z uses (or equips) the item, X throws it away,
// SPACE goes back.
void ItemPageKeys() {
    const int k = HeldOption();
    if (k == ListPositionOfKey(kKeyZ)) {
        g.inputDelay = kKeyDelay;
        ClearMessageLines();
        ItemPageAction();
    } else if (k == ListPositionOfKey(kKeyX)) {
        g.inputDelay = kKeyDelay;
        g.uiMode = kModeMessage;
        ClearMessageLines();
        DiscardItem(g.selectedSlot);
    } else if (k == -1 || ArrowHeld()) {
        g.uiMode = kModeWalking;  // straight back to walking, without a delay
    }
}

void StatusKeys() {
    if (Held(kKeyZ) || Held(kKeySpace) || ArrowHeld()) SwitchMode(kModeWalking);
}


void ConfigKeys() {
    if (const int k = HeldOption(); k >= 0) {
        g.inputDelay = kKeyDelay;
        g.messageSpeed = kMessageSpeeds[k].frames;
        g.uiMode = kModeWalking;
        return;
    }
    if (Held(kKeySpace) || ArrowHeld()) SwitchMode(kModeWalking);
}

void MessageKeys() {
    if (Held(kKeyZ) || Held(kKeySpace)) SwitchMode(kModeWalking);
}

// Answers a spell's question and takes its second step.
void Answer(char letter, void (*secondStep)()) {
    g.inputDelay = kKeyDelay;
    g.choiceKey = letter;
    secondStep();
}

// The answer of a question: its letter, '0' for SPACE.
char AnswerLetter(int position) { return position >= 0 ? ListLetterAt(position) : '0'; }

// The towns reached and SPACE are the rows; an arrow cancels too.
void WarpQuestionKeys() {
    const int k = HeldOption();
    if (k != kNoOption) return Answer(AnswerLetter(k), CastWarp);
    if (ArrowHeld()) Answer('0', CastWarp);
}

// Z and X are the rows; SPACE and the arrows answer no.
void EscapeQuestionKeys() {
    const int k = HeldOption();
    if (k >= 0) Answer(AnswerLetter(k), CastEscape);
    else if (Held(kKeySpace) || ArrowHeld()) Answer('x', CastEscape);
}

// Passes an answer to the event in progress, after setting the next mode.
void AnswerEvent(char letter, char mode) {
    g.inputDelay = kKeyDelay;
    g.choiceKey = letter;
    g.uiMode = mode;
    RunEvent(g.currentEvent);
}

void EventPageKeys() {
    for (int k = 0; k < 5; ++k)
        if (Held(ListKeyAt(k))) return AnswerEvent(ListLetterAt(k), g.uiMode);
    if (Held(kKeySpace)) AnswerEvent('0', g.uiMode);
}

// The sell, deposit and withdraw lists: their rows are Z always and the
// other letters of occupied positions; cancel leaves with a message page.
void ListKeys(UiMode stayMode) {
    if (const int k = HeldOption(); k >= 0) return AnswerEvent(ListLetterAt(k), stayMode);
    if (Held(kKeySpace) || ArrowHeld()) AnswerEvent('0', kModeMessage);
}

bool SlotHoldsItem(int k) { return g.inventory[k].id > 0; }
bool StorageHoldsItem(int k) { return g.storage[k] != 0; }

// The around window: a list key walks her to its entry, SPACE closes it.
void AroundKeys() {
    if (Held(kKeySpace)) return SwitchMode(kModeWalking);
    for (int k = 0; k < kListKeyCount; ++k)
        if (Held(ListKeyAt(k))) {
            AroundEntry list[kListKeyCount];
            if (k >= AroundList(list, kListKeyCount)) return;
            SwitchMode(kModeWalking);
            WalkToAround(k, ListKeyAt(k));
            return;
        }
}

}  // namespace

void FieldInput() {
    // A click on the map is taken even while keys wait for their delay.
    WalkTakesPointer();
    if (g.inputDelay > 0) {
        --g.inputDelay;
        return;
    }
    ReadControls(g.keySnapshot);
    const bool walkPressed = g.uiMode == kModeWalking && PressWalkKeys(g.keySnapshot);
    switch (g.uiMode) {
        case kModeWalking: WalkingKeys(); break;
        case kModeSpellList: MagicListKeys(); break;
        case kModeItemList: ItemListKeys(); break;
        case kModeItemPage: ItemPageKeys(); break;
        case kModeStatus: StatusKeys(); break;
        case kModeConfig: ConfigKeys(); break;
        case kModeMessage: MessageKeys(); break;
        case kModeWarpQuestion: WarpQuestionKeys(); break;
        case kModeEscapeQuestion: EscapeQuestionKeys(); break;
        case kModeEventPage:
        case kModeEventQuestion: EventPageKeys(); break;
        // The sell list ends in a message page whatever is chosen.
        case kModeSellList: ListKeys(kModeMessage); break;
        case kModeDepositList: ListKeys(kModeDepositList); break;
        case kModeWithdrawList: ListKeys(kModeWithdrawList); break;
        case kModeAround: AroundKeys(); break;
        default: break;
    }
    if (walkPressed) AfterWalkKeys();
}

void ExamineObjects(char direction) {
    // An event may move the heroine or change the map: every object is
    // looked at afresh.
    for (int k = 0; k < kObjectCount; ++k)
        if (ObjectStandsAt(k, direction)) RunEvent(k);
}

namespace {

// The side windows' way back, at the foot of the window.
void AddBackHint(PadWindow* w) { AddPadHint(w, 490, 452, KeyHint(_("(SPACE:戻る)"), kKeySpace)); }
// The sell, deposit and withdraw lists' way out, at the foot of the list.
void AddListCancelHint(PadWindow* w) { AddPadHint(w, 200, 440, KeyHint(_("【(SPACE)：やめる】"), kKeySpace)); }

}  // namespace

// The options of the field windows, from the same tables the handlers above
// test, and their hints: the drawing of their rows, the controller cursor and
// the pointer all read them. The question pages (item page, warp and escape
// questions, event questions) offer their own, written with their text.
void FieldPadWindow(PadWindow* w) {
    const i32 id = (kSceneField << 16) | (g.uiMode << 8) | static_cast<u8>(g.currentEvent);
    switch (g.uiMode) {
        case kModeWalking: {
            // Rows for the pointer only: the controller walks and keeps its buttons.
            BeginPadWindow(w, id, kSideWindowShape, kKeySpace);
            w->pointerOnly = 1;
            w->shortcuts = 1;
            int row = 0;
            for (const CommandRow& c : kCommandRows) AddPadChoice(w, c.key, row++, _(c.text));
            AddPadHint(w, 495, 340, MoveHint(_("↑・←・↓・→")));
            // The controller has no Esc: its settings button leads to the quit row.
            AddPadHint(w, 498, 450, KeyHint(_("　　[Esc]"), kKeyEsc));
            break;
        }
        case kModeSpellList:
            BeginPadWindow(w, id, kSideWindowShape, kKeySpace);
            for (int k = 0; const Spell* spell = FieldSpellAt(k); ++k)
                if (g.heroine.level >= spell->level)
                    AddPadChoiceFormat(w, ListKeyAt(k), k, kWhite, "%c:%s", ListLabelAt(k), _(spell->name));
            AddBackHint(w);
            break;
        case kModeItemList: {
            BeginPadWindow(w, id, kSideWindowShape, kKeySpace);
            const int equipped = EquippedCount();
            for (int k = 0; k < kInventorySize && g.inventory[k].id > 0; ++k)
                AddPadChoiceFormat(w, ListKeyAt(k), k, k < equipped ? kYellow : kWhite, "%c:%s", ListLabelAt(k),
                                   _(g.inventory[k].name));
            AddPadHint(w, 490, 432, KeyHint(_("(SHIFT:並び替え)"), kKeyLShift));
            AddBackHint(w);
            break;
        }
        case kModeConfig:
            // The five speeds stand from the third row on.
            BeginPadWindow(w, id, kSideWindowShape, kKeySpace);
            for (int k = 0; k < kMessageSpeedCount; ++k) AddPadChoice(w, ListKeyAt(k), k + 2, _(kMessageSpeeds[k].row));
            AddBackHint(w);
            break;
        case kModeItemPage:
        case kModeWarpQuestion:
        case kModeEscapeQuestion:
        case kModeEventQuestion: OfferedChoicesWindow(w, id); break;
        case kModeSellList:
            // Row 0 is always listed; the list ends at the first empty row.
            BeginPadWindow(w, id, kListWindowShape, kKeySpace);
            for (int k = 0; k < kInventorySize && (k == 0 || SlotHoldsItem(k)); ++k)
                AddPadChoiceFormat(w, ListKeyAt(k), k, kWhite, _("%c : %s　（%5d Ｇ）"), ListLabelAt(k),
                                   _(g.inventory[k].name), g.inventory[k].price / 2);
            AddListCancelHint(w);
            break;
        case kModeDepositList:
            BeginPadWindow(w, id, kListWindowShape, kKeySpace);
            for (int k = 0; k < kInventorySize && (k == 0 || SlotHoldsItem(k)); ++k)
                AddPadChoiceFormat(w, ListKeyAt(k), k, kWhite, "%c : %s", ListLabelAt(k), _(g.inventory[k].name));
            AddListCancelHint(w);
            break;
        case kModeWithdrawList:
            BeginPadWindow(w, id, kListWindowShape, kKeySpace);
            for (int k = 0; k < kInventorySize && (k == 0 || StorageHoldsItem(k)); ++k)
                AddPadChoiceFormat(w, ListKeyAt(k), k, kWhite, "%c : %s", ListLabelAt(k), _(ItemName(g.storage[k])));
            AddListCancelHint(w);
            break;
        case kModeAround: AroundPadWindow(w, id); break;
        case kModeMessage:
        case kModeEventPage:
        case kModeStatus:
            // A page that waits for Z: a click anywhere is Z.
            BeginPadWindow(w, id, kSideWindowShape, kKeySpace);
            w->clickKey = kKeyZ;
            if (g.uiMode == kModeStatus) AddBackHint(w);
            break;
        default: BeginPadWindow(w, id, kSideWindowShape, kKeySpace); break;
    }
}

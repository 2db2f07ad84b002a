// The hints name the keys of the device in use: the keyboard's texts stay as
// written, a controller's buttons follow the confirm setting, the pointer
// names its right click; a key's name is replaced only where it stands as a
// word of its own.
#include <gtest/gtest.h>

#include <string>

#include "core/key_hints.h"
#include "core/settings.h"
#include "media/media_dev.h"
#include "media/pad_map.h"

namespace {

void UseKeyboard() {
    uint8_t keys[256] = {};
    keys[kKeyZ] = 1;
    SetScriptedKeys(keys);
    uint8_t none[256] = {};
    SetScriptedKeys(none);
}

void UsePad() {
    SetScriptedPad(PadBit(kPadDpDown));
    SetScriptedPad(0);
}

void UsePointer() {
    PointerInput p;
    p.x = 10;
    p.y = 10;
    p.moved = true;
    SetScriptedPointer(p);
}

class KeyHints : public ::testing::Test {
protected:
    void TearDown() override {
        CurrentSettings().confirm = PadConfirm::kA;
        UseKeyboard();
    }
};

TEST_F(KeyHints, EachDeviceNamesTheKeysItsOwnWay) {
    struct Case {
        void (*use)();
        PadConfirm confirm;
        const char* text;
        int key;
        const char* want;
    };
    const Case cases[] = {
        {UseKeyboard, PadConfirm::kA, "Z:話すor調べる", kKeyZ, "Z:話すor調べる"},
        {UseKeyboard, PadConfirm::kA, "(SPACE:戻る)", kKeySpace, "(SPACE:戻る)"},
        {UsePad, PadConfirm::kA, "Z:話すor調べる", kKeyZ, "A:話すor調べる"},
        {UsePad, PadConfirm::kB, "Z:話すor調べる", kKeyZ, "B:話すor調べる"},
        {UsePad, PadConfirm::kA, "(SPACE:戻る)", kKeySpace, "(B:戻る)"},
        {UsePad, PadConfirm::kB, "(SPACE:Back)", kKeySpace, "(A:Back)"},
        {UsePad, PadConfirm::kA, "C:道具", kKeyC, "Y:道具"},
        {UsePad, PadConfirm::kA, "V:強さを見る", kKeyV, "START:強さを見る"},
        {UsePad, PadConfirm::kA, "B:コンフィグ", kKeyB, "BACK:コンフィグ"},
        {UsePad, PadConfirm::kA, "(SHIFT:並び替え)", kKeyLShift, "(LB:並び替え)"},
        // A list key has no button of its own: the cursor picks it.
        {UsePad, PadConfirm::kA, "A:ホミー", kKeyA, "A:ホミー"},
        {UsePointer, PadConfirm::kA, "(SPACE:戻る)", kKeySpace, "(右クリック:戻る)"},
        {UsePointer, PadConfirm::kA, "Z:話すor調べる", kKeyZ, "Z:話すor調べる"},
        // Not inside a longer word, and the name must be there at all.
        {UsePad, PadConfirm::kA, "ZZ:Z", kKeyZ, "ZZ:A"},
        {UsePad, PadConfirm::kA, "なし", kKeyZ, "なし"},
    };
    for (const Case& c : cases) {
        CurrentSettings().confirm = c.confirm;
        c.use();
        EXPECT_EQ(std::string(KeyHint(c.text, c.key)), c.want) << c.text;
    }
}

// Shift-JIS puts letters in the second byte of some characters: "ズ" is
// 0x83 0x5A, whose second byte reads as "Z".
TEST_F(KeyHints, TheSecondByteOfACharacterIsNeverAKeyName) {
    UsePad();
    const char text[] = {'\x83', 'Z', ':', 'Z', '\0'};
    const std::string want = std::string("\x83Z:") + "A";
    EXPECT_EQ(std::string(KeyHint(text, kKeyZ)), want);
}

TEST_F(KeyHints, DeviceTextsPickByDeviceAndNameTheConfirmButton) {
    UseKeyboard();
    EXPECT_EQ(std::string(DeviceText("key", "pad %s", "pointer", kKeyZ)), "key");
    UsePad();
    CurrentSettings().confirm = PadConfirm::kB;
    EXPECT_EQ(std::string(DeviceText("key", "pad %s", "pointer", kKeyZ)), "pad B");
    UsePointer();
    EXPECT_EQ(std::string(DeviceText("key", "pad %s", "pointer", kKeyZ)), "pointer");
}

}  // namespace

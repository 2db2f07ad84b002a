// The scripted monster actions: drains, breath and waves, multi-hit blows,
// gold tricks, jokes and winks, growth, the merge, the heroine's double, the
// charges that fix the next turn, and the bosses' combined moves.
#include "battle/monster_scripts.h"

#include <cstring>

#include "battle/battle.h"
#include "battle/battle_internal.h"
#include "battle/spells.h"
#include "core/random.h"
#include "items/items.h"
#include "lang/lang.h"
#include "media/media.h"

namespace {



Combatant& H() { return g.heroineInBattle; }
Combatant& M() { return g.monster; }

void SetName(Combatant& c, const char* name) {
    std::strncpy(c.name, name, sizeof c.name - 1);
    c.name[sizeof c.name - 1] = '\0';
}

// The monster's own mp test of the spells that sealed magic cannot stop.
bool PayMpUnsealed(int cost, int jumpTo) {
    if (M().mp < cost) {
        SetLine(1, _("しかし、ＭＰが足りない！"));
        JumpToStep(jumpTo);
        return false;
    }
    M().mp = static_cast<i16>(M().mp - cost);
    return true;
}

// ---- Drains ---------------------------------------------------------------

// 4: ドレイン. The monster's hp does not change between steps 1 and 2, so
// both steps compute the same amount.
int DrainAmount() { return GuardDivided(M().hp % 9 + 25); }

void Drain(int step) {
    switch (step) {
    case 0: SetLineFormat(0, _("%sはドレインの魔法を唱えた"), MonsterName()); break;
    case 1: {
        if (!MonsterSpellCheck(6)) { JumpToStep(3); break; }
        const int d = DrainAmount();
        HurtHeroine(d);
        PlayMonsterHitSound();
        SetLineFormat(1, TrPlural("%sは%dポイントのHPを吸い取られた", d), HeroineName(), d);
        break;
    }
    case 2: {
        const int d = DrainAmount();
        HealMonster(d);
        SetLineFormat(2, TrPlural("%sのHPが%dポイント回復した", d), MonsterName(), d);
        break;
    }
    case 3: EndAction(); break;
    }
}

// 5: ギラギーラ, two fire rolls for one cost.
void GiraGiira(int step) {
    switch (step) {
    case 0: SetLineFormat(0, _("%sはギラギーラの魔法を唱えた"), MonsterName()); break;
    case 1:
        if (!MonsterSpellCheck(4)) { JumpToStep(3); break; }
        if (HeroineResists(0, 1, false)) DirectDamage(Rand() % 5 + 20, 1);
        break;
    case 2:
        if (HeroineResists(0, 2, false)) DirectDamage(Rand() % 5 + 20, 2);
        break;
    case 3: EndAction(); break;
    }
}

// 6: マホトール. Same hp in both steps, same amount.
int MpDrainAmount() { return M().hp % 4 + 4; }

void MahoTooru(int step) {
    switch (step) {
    case 0: SetLineFormat(0, _("%sはマホトールの魔法を唱えた"), MonsterName()); break;
    case 1: {
        if (!MonsterSpellCheck(0)) { JumpToStep(3); break; }
        const int m = MpDrainAmount();
        const int mp = H().mp - m;
        H().mp = static_cast<i16>(mp < 0 ? 0 : mp);
        SetLineFormat(1, TrPlural("%sは%dポイントのMPを吸い取られた", m), HeroineName(), m);
        break;
    }
    case 2: {
        const int m = MpDrainAmount();
        int mp = M().mp + m;
        if (mp > M().maxMp) mp = M().maxMp;
        M().mp = static_cast<i16>(mp);
        SetLineFormat(2, TrPlural("%sのMPが%dポイント回復した", m), MonsterName(), m);
        break;
    }
    case 3: EndAction(); break;
    }
}

// ---- The heroine's double -------------------------------------------------

// The spells the double takes up: each row puts the spell, as a considered
// spell, into one action entry once the heroine has had it for `later`
// levels (later rows overwrite). The level she learns it at is the spell
// table's.
struct DoubleSpell {
    int entry;
    SpellId spell;
    int later;
};
constexpr DoubleSpell kDoubleSpells[] = {
    {0, kSpellHomii, 0},  // when hurt
    {1, kSpellGiira, 0},
    {2, kSpellGiira, 0},
    {3, kSpellMasusa, 0},
    {2, kSpellRukanaa, 1},
    {3, kSpellMahotonin, 2},
    {2, kSpellBaikyuun, 0},
    {0, kSpellBehomiin, 0},
    {1, kSpellBegiragan, 0},
};

// The monster takes the heroine's looks, strength and susceptibilities. Her
// sprite stays hers: LeaveBattle must not free it (it compares the handle).
void BecomeDouble() {
    if (g.monsterPicture != g.media.heroineImage) DeleteImage(g.monsterPicture, 0);
    g.monsterPicture = g.media.heroineImage;
    g.monsterPictureIndex = -1;
    g.monsterPictureX = 235;
    g.monsterPictureY = 200;
    M().attack = H().attack;
    M().defence = H().defence;
    std::memcpy(M().resist, H().resist, sizeof M().resist);
    SetName(M(), N_("ころみんモドキ"));
    for (int k = 0; k < 6; ++k) MonsterAction(k) = kMonsterAttack;
    for (const DoubleSpell& row : kDoubleSpells) {
        const Spell& spell = SpellOf(row.spell);
        if (H().level >= spell.level + row.later)
            MonsterAction(row.entry) = static_cast<u8>(spell.battleCode + kConsideredSpellOffset);
    }
}

// 7: モシャスール.
void Moshasuuru(int step) {
    switch (step) {
    case 0: SetLineFormat(0, _("%sはモシャスールの魔法を唱えた"), MonsterName()); break;
    case 1:
        if (!MonsterSpellCheck(0)) { JumpToStep(3); break; }
        BecomeDouble();
        break;
    case 2: SetLine(1, _("なんとモンスターがころみんそっくりに変身した")); break;
    case 3: EndAction(); break;
    }
}

// ---- Big spells -------------------------------------------------------------

// 8: グラビーガ, half of her hp.
void Gurabiiga(int step) {
    switch (step) {
    case 0: SetLineFormat(0, _("%sはグラビーガの魔法を唱えた"), MonsterName()); break;
    case 1:
        if (MonsterSpellCheck(7) && HeroineResists(4, 1, false)) DirectDamage(H().hp / 2, 1);
        break;
    case 2: EndAction(); break;
    }
}

// Loss of セクハーラ on one of her values: only above 100 does it bite.
int SekuharaLoss(u8& value) {
    const int a = value > 100 ? Rand() % 4 + 5 : 0;
    value = static_cast<u8>(value - a);
    return a;
}

// 9: セクハーラ (sealed magic does not stop it).
void Sekuhaara(int step) {
    switch (step) {
    case 0: SetLineFormat(0, _("%sはセクハーラの魔法を唱えた"), MonsterName()); break;
    case 1:
        if (PayMpUnsealed(8, 5)) SetLineFormat(1, _("卑猥な魔法が%sを襲う"), HeroineName());
        break;
    case 2: {
        const int a = SekuharaLoss(H().attack);
        SetLineFormat(2, TrPlural("%sの攻撃力が%d 下がってしまった", a), HeroineName(), a);
        break;
    }
    case 3: {
        const int a = SekuharaLoss(H().defence);
        SetLineFormat(3, TrPlural("%sの防御力が%d下がってしまった", a), HeroineName(), a);
        break;
    }
    case 4: SetLineFormat(4, _("・・だが、%sはちょっと嬉しそうだ"), HeroineName()); break;
    case 5: EndAction(); break;
    }
}

// 10: ソウルドレイン (sealed magic does not stop it). The draw of step 3 is
// kept for the line of step 4.
void SoulDrain(int step) {
    switch (step) {
    case 0: SetLineFormat(0, _("%sはソウルドレインの魔法を唱えた"), MonsterName()); break;
    case 1:
        if (PayMpUnsealed(12, 5)) SetLine(1, _("川＇v＇）＜「お前の魂をいただこう！」"));
        break;
    case 2: SetLineFormat(2, _("%sの魂が吸い取られていく!"), HeroineName()); break;
    case 3: {
        const int d = GuardDivided(Rand() % 20 + 100);
        g.soulDrainAmount = static_cast<u8>(d);
        HurtHeroine(d);
        HealMonster(d);
        PlayMonsterHitSound();
        SetLineFormat(3, TrPlural("%sのHPが%d 吸い取られた", d), HeroineName(), d);
        break;
    }
    case 4:
        SetLineFormat(4, TrPlural("%sのHPが%d 回復した", g.soulDrainAmount), MonsterName(), g.soulDrainAmount);
        break;
    case 5: EndAction(); break;
    }
}

// ---- Breath, waves and blows ------------------------------------------------

// 31: breath, fiercer from level 20.
void Breath(int step) {
    const bool fierce = M().level >= 20;
    switch (step) {
    case 0:
        SetLineFormat(0, fierce ? _("%sは激しい炎を吐いた") : _("%sは炎を吐いた"), MonsterName());
        break;
    case 1: {
        int d = Rand() % 10 + (fierce ? 50 : 30);
        if (IsEquipped(kPinoSuit)) d = static_cast<int>(d * 0.7);
        DirectDamage(d, 1);
        break;
    }
    case 2: EndAction(); break;
    }
}

// 32: vacuum wave.
void VacuumWave(int step) {
    switch (step) {
    case 0: SetLineFormat(0, _("%sは真空波を放った"), MonsterName()); break;
    case 1: DirectDamage(Rand() % 10 + 40, 1); break;
    case 2: EndAction(); break;
    }
}

// 33: crushing blow; a miss passes over the hit.
void CrushingBlow(int step) {
    switch (step) {
    case 0: SetLineFormat(0, _("%sの攻撃"), MonsterName()); break;
    case 1:
        if (MonsterMisses(1)) { JumpToStep(3); break; }
        SetLine(1, _("ポルポルな一撃！！"));
        break;
    case 2: {
        const int r = RollDamage(M(), H());
        LandMonsterHit(static_cast<int>(r * 1.8), 2);
        break;
    }
    case 3: EndAction(); break;
    }
}

// Quick hits: the roll less a share of the monster's attack, at least 1.
int QuickShare(int r, int divisor) {
    const int d = r - M().attack / divisor;
    return d < 1 ? 1 : d;
}
int QuickHit13(int r) { return QuickShare(r, 13); }
int QuickHit12(int r) { return QuickShare(r, 12); }
int QuickHit10(int r) { return QuickShare(r, 10); }
int SpellAndHit(int r) { return QuickShare(r, 15); }

// 34: two quick hits.
void TwoQuickHits(int step) {
    switch (step) {
    case 0: SetLineFormat(0, _("%sはすばやく２回攻撃してきた"), MonsterName()); break;
    case 1: MonsterPhysicalHit(1, QuickHit13); break;
    case 2: MonsterPhysicalHit(2, QuickHit12); break;
    case 3: EndAction(); break;
    }
}

// 35: three quick hits.
void ThreeQuickHits(int step) {
    switch (step) {
    case 0: SetLineFormat(0, _("%sはすばやく３回攻撃してきた"), MonsterName()); break;
    case 1:
    case 2:
    case 3: MonsterPhysicalHit(step, QuickHit10); break;
    case 4: EndAction(); break;
    }
}

// Tentacle k (1..4) takes off 32, 34, 36, 38 and adds a little at random.
template <int K>
int Tentacle(int r) {
    const int d = r - K;
    return (d < 1 ? 1 : d) + Rand() % 12;
}
constexpr int (*kTentacles[4])(int) = {Tentacle<32>, Tentacle<34>, Tentacle<36>, Tentacle<38>};

// 36: tentacles, four hits.
void Tentacles(int step) {
    switch (step) {
    case 0: SetLineFormat(0, _("%sの無数の触手が襲い掛かってきた"), MonsterName()); break;
    case 1:
    case 2:
    case 3:
    case 4: MonsterPhysicalHit(step, kTentacles[step - 1]); break;
    case 5: EndAction(); break;
    }
}

// ---- Gold, jokes and winks --------------------------------------------------

// 38: a blow that shakes gold out of her purse; the gold is gone.
void ShakeOutGold(int step) {
    switch (step) {
    case 0: SetLineFormat(0, _("%sの攻撃"), MonsterName()); break;
    case 1:
        if (!MonsterPhysicalHit(1, nullptr)) JumpToStep(3);
        break;
    case 2: {
        const int lost = Rand() % 50 + 1;
        H().gold = H().gold > lost ? H().gold - lost : 0;
        SetLineFormat(2, TrPlural("なんと%sは%dゴールドを落としてしまった", lost), HeroineName(), lost);
        break;
    }
    case 3: EndAction(); break;
    }
}

// 39: theft; the stolen gold joins the thief's reward.
void StealGold(int step) {
    switch (step) {
    case 0: SetLineFormat(0, _("%sはころみんのお金を盗んできた"), MonsterName()); break;
    case 1: {
        if (EffectOn(M(), kEffIllusion) && Rand() % 4 != 0) {
            SetLineFormat(1, _("しかし、%sは盗みに失敗した。"), MonsterName());
            break;
        }
        int taken = Rand() % 15 + 15;
        if (taken > H().gold) taken = H().gold;
        H().gold -= taken;
        M().gold += taken;
        SetLineFormat(1, TrPlural("%sは%dゴールドを奪われた", taken), HeroineName(), taken);
        break;
    }
    case 2: EndAction(); break;
    }
}

// 40: a boring joke costs her MP.
void BoringJoke(int step) {
    switch (step) {
    case 0: SetLineFormat(0, _("%sはつまらないギャグを言った"), MonsterName()); break;
    case 1: {
        if (EffectOn(M(), kEffMagicSealed)) {
            SetLineFormat(1, _("しかし、%sのギャグは封じられている"), MonsterName());
            break;
        }
        const int m = Rand() % M().level + 1;
        const int mp = H().mp - m;
        H().mp = static_cast<i16>(mp < 0 ? 0 : mp);
        SetLineFormat(1, TrPlural("%sのMPが%d 減ってしまった", m), HeroineName(), m);
        break;
    }
    case 2: EndAction(); break;
    }
}

// One status try of the wink or the ink: takes hold if rand() % chances is
// below her resist[family]; the counter is then rand() % spread + base.
struct StatusTry {
    int family;
    int chances;
    int effect;
    int spread;
    int base;
    const char* line;
};

bool TryStatus(const StatusTry& t, int line) {
    if (Rand() % t.chances >= H().resist[t.family]) return false;
    H().effects[t.effect] = static_cast<i8>(Rand() % t.spread + t.base);
    SetLineFormat(line, _(t.line), HeroineName());
    return true;
}

// The four tries of the wink, in order. Columns: family, chances, effect,
// spread, base, line.
const StatusTry kWinkTries[] = {
    {4, 5, kEffDefenceDown, 3, 3, N_("%sの防御力が下がってしまった")},
    {1, 6, kEffIllusion, 3, 3, N_("%sは幻に包まれた")},
    {2, 6, kEffMagicSealed, 3, 3, N_("%sは魔法を封じられた")},
    {3, 5, kEffSleep, 3, 3, N_("%sは眠ってしまった")},
};

// 41: devil's wink; every success gets the next free line.
void DevilsWink(int step) {
    switch (step) {
    case 0: SetLineFormat(0, _("%sは悪魔のウインクを放った"), MonsterName()); break;
    case 1: {
        int line = 1;
        for (const StatusTry& t : kWinkTries) {
            if (TryStatus(t, line)) ++line;
        }
        if (line == 1) SetLineFormat(1, _("しかし%sは目を背けてスルーした"), HeroineName());
        break;
    }
    case 3: EndAction(); break;
    }
}

// The ink's tries after illusion and the two cancellations. Columns:
// family, chances, effect, spread, base, line.
const StatusTry kInkIllusion = {1, 6, kEffIllusion, 3, 3, N_("%sは幻に包まれた")};
const StatusTry kInkLateTries[] = {
    {4, 7, kEffDefenceDown, 2, 2, N_("%sの防御力が下がってしまった")},
    {2, 5, kEffMagicSealed, 2, 2, N_("%sは魔法を封じられた")},
    {3, 5, kEffSleep, 2, 2, N_("%sは眠ってしまった")},
};

// Cancels one of her own effects half of the time when it is on.
bool TryCancel(int effect, const char* line) {
    if (!EffectOn(H(), effect) || Rand() % 2 != 0) return false;
    H().effects[effect] = 0;
    SetLineFormat(2, line, HeroineName());
    return true;
}

// 52: dark ink: damage, then the first effect that takes hold.
void DarkInk(int step) {
    switch (step) {
    case 0: SetLineFormat(0, _("%sは暗黒の墨を吐いた"), MonsterName()); break;
    case 1: DirectDamage(Rand() % 10 + 25, 1); break;
    case 2:
        if (TryStatus(kInkIllusion, 2)) break;
        if (TryCancel(kEffAttackUp, _("%sのバイキューンの効果が打ち消された"))) break;
        if (TryCancel(kEffDefenceUp, _("%sのスクルタの効果が打ち消された"))) break;
        for (const StatusTry& t : kInkLateTries) {
            if (TryStatus(t, 2)) break;
        }
        break;
    case 3: EndAction(); break;
    }
}

// ---- Growth and the merge ---------------------------------------------------

// 42: growth. Level 20 turns three entries into breath, level 30 stops it.
void Growth(int step) {
    switch (step) {
    case 0: SetLineFormat(0, _("%sはみるみる巨大化しはじめた"), MonsterName()); break;
    case 1:
        SetLineFormat(1, _("%sはレベルがあがった"), MonsterName());
        M().level = static_cast<i8>(M().level + 1);
        M().exp += 20;
        if (M().level == 20) {
            MonsterAction(3) = MonsterAction(4) = MonsterAction(5) = 31;
        } else if (M().level == 30) {
            MonsterAction(5) = 29;
        }
        break;
    case 2: {
        const int h = Rand() % 10 + 20;
        M().maxHp = static_cast<i16>(M().maxHp + h);
        M().hp = static_cast<i16>(M().hp + h);
        SetLineFormat(2, TrPlural("%sのＨＰが%d 上がった", h), MonsterName(), h);
        break;
    }
    case 3: {
        const int a = Rand() % 5 + 10;
        M().attack = static_cast<u8>(M().attack + a);
        SetLineFormat(3, TrPlural("%sのちからが%d 上がった", a), MonsterName(), a);
        break;
    }
    case 4: {
        const int d = Rand() % 5 + 10;
        M().defence = static_cast<u8>(M().defence + d);
        SetLineFormat(4, TrPlural("%sのまもりが%d 上がった", d), MonsterName(), d);
        break;
    }
    case 5: EndAction(); break;
    }
}

// The slimes become なすびキング, which charges and then strikes.
void BecomeNasubiKing() {
    if (g.monsterPicture != g.media.heroineImage) DeleteImage(g.monsterPicture, 0);
    g.monsterPicture = LoadImage(kMergedKingPicture);
    g.monsterPictureIndex = static_cast<i16>(MonsterPictureCount() - 1);
    g.monsterPictureX = 180;
    g.monsterPictureY = 85;
    SetName(M(), N_("なすびキング"));
    M().level = 8;
    M().maxHp = 90;
    HealMonster(55);
    M().attack = 40;
    MonsterAction(3) = kMonsterAttack;
    MonsterAction(4) = MonsterAction(5) = 44;
    MonsterTrait() = 33;
    M().exp = 42;
    M().gold = 46;
}

// 43: call friends and merge.
void CallAndMerge(int step) {
    switch (step) {
    case 0: SetLineFormat(0, _("%sは仲間を呼んだ"), MonsterName()); break;
    case 1: SetLineFormat(1, _("%sが次々と集まってきた"), MonsterName()); break;
    case 2: SetLineFormat(2, _("%s達はどんどん合体していく・・・"), MonsterName()); break;
    case 3: BecomeNasubiKing(); break;
    case 4: SetLine(3, _("なんと、なすびキングに変身した！")); break;
    case 5: EndAction(); break;
    }
}

// ---- Charges: the trait names the follow-up of the next waking turn ----------

void ArmFollowUp() { MonsterTrait() = static_cast<u8>(MonsterTrait() + kForcedActionBase); }

// 44: charge, 45: meditation.
void Charge(int step, const char* text) {
    if (step == 0) {
        SetLineFormat(0, text, MonsterName());
        ArmFollowUp();
    } else if (step == 1) {
        EndAction();
    }
}

// 46: surround.
void Surround(int step) {
    if (step == 0) {
        SetLineFormat(0, _("%sの無数の触手が"), MonsterName());
        SetLineFormat(1, _("%sの周りを取り囲んできた"), HeroineName());
        ArmFollowUp();
    } else if (step == 2) {
        EndAction();
    }
}

// 51: ポルポルダッコ: no miss test, no waking.
void PorporDakko(int step) {
    switch (step) {
    case 0: SetLineFormat(0, _("%sはポルポルダッコを放った"), MonsterName()); break;
    case 1: SetLineFormat(1, _("ポルポルな触手で%sを締め付けてきた"), HeroineName()); break;
    case 2:
        if (g.guardFlag) {
            SetLineFormat(2, _("%sは防御しているがあまり効果がない！"), HeroineName());
        } else {
            SetLine(2, _("ポルポルすぎる一撃！"));
        }
        break;
    case 3: {
        const int r = RollDamage(M(), H());
        const int d = r + Rand() % 8 + 30;
        HurtHeroine(d);
        PlayMonsterHitSound();
        SetLineFormat(3, TrPlural("%sは%dポイントのダメージを受けた", d), HeroineName(), d);
        break;
    }
    case 4: EndAction(); break;
    }
}

// ---- A spell and a hit ------------------------------------------------------

// 54, 55, 57: the spell, then a hit even when the spell failed.
void SpellAndStrike(int step, SpellId id) {
    const Spell& spell = SpellOf(id);
    switch (step) {
    case 0: SayCast(MonsterName(), spell); break;
    case 1: MonsterSpellEffect(spell); break;
    case 2: SetLineFormat(2, _("%sはさらに攻撃してきた"), MonsterName()); break;
    case 3: MonsterPhysicalHit(3, SpellAndHit); break;
    case 4: EndAction(); break;
    }
}

}  // namespace

void DoScriptedMonsterAction(int code) {
    const int step = ActionStep();
    if (step < 0) return;
    switch (code) {
    case 4: Drain(step); break;
    case 5: GiraGiira(step); break;
    case 6: MahoTooru(step); break;
    case 7: Moshasuuru(step); break;
    case 8: Gurabiiga(step); break;
    case 9: Sekuhaara(step); break;
    case 10: SoulDrain(step); break;
    case 31: Breath(step); break;
    case 32: VacuumWave(step); break;
    case 33: CrushingBlow(step); break;
    case 34: TwoQuickHits(step); break;
    case 35: ThreeQuickHits(step); break;
    case 36: Tentacles(step); break;
    case 38: ShakeOutGold(step); break;
    case 39: StealGold(step); break;
    case 40: BoringJoke(step); break;
    case 41: DevilsWink(step); break;
    case 42: Growth(step); break;
    case 43: CallAndMerge(step); break;
    case 44: Charge(step, _("%sは力をためている")); break;
    case 45: Charge(step, _("%sは目を閉じ静かに瞑想している")); break;
    case 46: Surround(step); break;
    case 51: PorporDakko(step); break;
    case 52: DarkInk(step); break;
    case 54: SpellAndStrike(step, kSpellMahotonin); break;
    case 55: SpellAndStrike(step, kSpellMasusa); break;
    case 57: SpellAndStrike(step, kSpellGiira); break;
    default: break;  // unused codes: no monster has them
    }
}

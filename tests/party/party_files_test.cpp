/*
 * Tests of CParty's save files, each run in a temporary game root of its own. SetUp points the
 * game at that root with SetRootDirectory, writes the new game into save/data and empty slots into
 * save1 to save3, then the tests save and load through CParty and check the raw bytes with Read,
 * U16 and U32, which read big-endian fields. Fill turns the loaded new game into a played party
 * whose values overflow narrow fields, so byte order and widths show in the files. TearDown sets
 * the root back to "." before it deletes the folder.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "party/party.h"
#include "platform/kit.h"

namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<unsigned char>;

class PartyFiles : public ::testing::Test {
protected:
    fs::path root;
    CEquip equip;

    void SetUp() override {
        // The folder is named by process id and test name, so every test starts from a fresh tree,
        // and runs of the test program side by side do not share one.
        root = fs::temp_directory_path() /
               ("qparty_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        for (const char* d : {"save/data", "save/save1", "save/save2", "save/save3"})
            fs::create_directories(root / d);
        // The root must be set before any CParty file call, since paths such as "save/data" are
        // taken relative to it.
        SetRootDirectory(root.string());
        // The shipped data: the new game in save/data, empty slots beside it.
        CParty maker;
        maker.MakeNewGame();
        // Flag 0 writes the new game; flag 1 writes what ReadSlotSummary later reports as empty
        // (see SummaryRules).
        ASSERT_EQ(maker.WriteFolder("save/data", 0), 1);
        for (const char* d : {"save/save1", "save/save2", "save/save3"}) {
            ASSERT_EQ(maker.WriteFolder(d, 1), 1);
            // Each slot also gets floor maps DS01 to DS20 of 2500 bytes of 255, the value that
            // NewGameLoad expects for every cell of a map it has not read.
            for (int f = 1; f <= 20; f++) Write(std::string(d) + "/" + MapName("DS", f), Bytes(2500, 255));
        }
    }
    void TearDown() override {
        // The root is reset before the folder is removed, so nothing later resolves paths into a
        // deleted tree.
        SetRootDirectory(".");
        fs::remove_all(root);
    }

    // For example, MapName("DS", 5) gives "DS05.ngd".
    static std::string MapName(const char* prefix, int floor) {
        char n[16];
        std::snprintf(n, sizeof n, "%s%02d.ngd", prefix, floor);
        return n;
    }
    Bytes Read(const std::string& rel) {
        std::ifstream in(root / rel, std::ios::binary);
        return Bytes(std::istreambuf_iterator<char>(in), {});
    }
    void Write(const std::string& rel, const Bytes& b) {
        std::ofstream out(root / rel, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
    }
    // Big-endian: the bytes 0x01 0x2C give 300.
    static int U16(const Bytes& b, int at) { return b[at] << 8 | b[at + 1]; }
    // Each byte is made unsigned before the shift, so a top byte of 128 or more shifted by 24 does
    // not overflow int.
    static unsigned U32(const Bytes& b, int at) {
        return unsigned(b[at]) << 24 | unsigned(b[at + 1]) << 16 | unsigned(b[at + 2]) << 8 | b[at + 3];
    }

    // A played party with values in every field.
    void Fill(CParty& p) {
        p.SetEquip(&equip);
        // Starts from the new game in slot 0, so joined characters 0 to 4 and their records are
        // already in place.
        p.Load(0);
        for (int k : {7, 20, 31}) p.joined[k] = 1;
        // Gaps in the front and the back rows check that SLOT_EMPTY survives a save; 31 in slot 0
        // checks that a high index does.
        const int formation[FORMATION_SLOTS] = {31, 0, SLOT_EMPTY, 7, 1, 2, 3, 4, 20, SLOT_EMPTY, SLOT_EMPTY, SLOT_EMPTY};
        for (int s = 0; s < FORMATION_SLOTS; s++) p.formation[s] = formation[s];
        // The values are chosen to show field widths: 0x01020304 has a different byte in each
        // place, and 16777216 + 5 = 16777221 needs more than 24 bits.
        p.skillPts = 123456789;
        p.deepestFloor = 17;
        p.battlesWon = 0x01020304;
        p.playSeconds = 987654;
        p.achievement[1] = p.achievement[4] = 1;
        for (int i = 0; i < ITEM_COUNT; i += 3) {
            p.itemKnown[i] = 1;
            p.itemCount[i] = i * 2 + 1;
        }
        CChara& c = *p.chara[20];
        c.level = 300;
        c.exp = 16777216 + 5;
        c.battleCount = 16777217;
        c.spellByte[2] = 77;
        c.savedByte = 201;
        c.skillLevel[SKILL_SOUL] = 4;
        c.ailmentResist[1] = 9;
        c.deathResist = 3;
        c.debuffResist = 250;
        // Slot 1 is left empty, and the saved record must hold NO_ITEM there (byte 82 of C20).
        p.Equip(20, 0, 93);
        p.Equip(20, 2, 8);
        p.chara[7]->battleCount = 40;
        p.chara[0]->level = 12;
        c.RecalcStats(0);
    }
};

TEST_F(PartyFiles, NewGameLoad) {
    CParty p;
    p.Load(0);
    // Only characters 0 to 4 start joined, and they fill the first five formation slots.
    for (int k = 0; k < CHARA_COUNT; k++) EXPECT_EQ(p.joined[k], k <= 4 ? 1 : 0);
    const int formation[FORMATION_SLOTS] = {0, 1, 2, 3, 4, 255, 255, 255, 255, 255, 255, 255};
    for (int s = 0; s < FORMATION_SLOTS; s++) EXPECT_EQ(p.formation[s], formation[s]);
    for (int k = 0; k < CHARA_COUNT; k++) {
        const CChara& c = *p.chara[k];
        EXPECT_EQ(c.level, k <= 4 ? NEW_GAME_LEVEL : 1) << k;
        EXPECT_EQ(c.exp, 0) << k;
        EXPECT_EQ(c.hp, c.maxHp);
        EXPECT_EQ(c.sp, c.maxSp);
        EXPECT_EQ(c.tp, c.maxTp);
        EXPECT_GT(c.maxTp, 0);
        for (int v : c.equipSlot) EXPECT_EQ(v, NO_ITEM);
    }
    EXPECT_EQ(p.chara[0]->maxHp, 127);  // (3 + 6) x 12 + 12 at the HP rate of two level-ups, 106
    EXPECT_STREQ(p.chara[0]->name, "Vessa");
    for (int f = 1; f <= 20; f++) EXPECT_EQ(Bytes(p.observedMaps[f - 1], p.observedMaps[f - 1] + 2500), Bytes(2500, 255));
    // Loading the new game must not write any map file back into save/data.
    EXPECT_FALSE(fs::exists(root / "save/data/DT01.ngd"));  // the new-game data is only read
}

TEST_F(PartyFiles, SaveAndLoadRoundTripByteForByte) {
    CParty p;
    Fill(p);
    ASSERT_EQ(p.Save(1), 1);

    const Bytes a = Read("save/save1/A00.ngd");
    ASSERT_EQ(a.size(), 100u);
    // Skill points are held in bytes 62 to 65.
    EXPECT_EQ(U32(a, 62), 123456789u);
    EXPECT_EQ(a[66], 0);
    EXPECT_EQ(a[67], 17);
    EXPECT_EQ(U16(a, 68), 20);   // most battles
    EXPECT_EQ(U16(a, 70), 300);  // highest level, not the leader's
    EXPECT_EQ(U32(a, 72), 0x01020304u);
    for (int i : {32, 49, 86, 99}) EXPECT_EQ(a[i], 0);
    const Bytes b = Read("save/save1/B00.ngd");
    ASSERT_EQ(b.size(), 200u);
    // B00 holds two bytes per item, the known flag and then the count: item 3 is known (1) with
    // count 3 * 2 + 1 = 7.
    EXPECT_EQ(b[2 * 3], 1);
    EXPECT_EQ(b[2 * 3 + 1], 7);
    const Bytes c = Read("save/save1/C20.ngd");
    ASSERT_EQ(c.size(), 84u);
    EXPECT_EQ(U16(c, 0), 300);
    // The exp of 16777221 is kept whole in bytes 2 to 5; battles are kept in 71 to 74.
    EXPECT_EQ(U32(c, 2), 16777221u);
    EXPECT_EQ(U32(c, 71), 16777217u);
    EXPECT_EQ(c[81], 93);
    EXPECT_EQ(c[82], NO_ITEM);
    EXPECT_EQ(c[83], 8);

    CParty q;
    q.SetEquip(&equip);
    q.Load(1);
    EXPECT_EQ(q.chara[20]->exp, 16777221);
    EXPECT_EQ(q.chara[20]->battleCount, 16777217);
    EXPECT_EQ(q.chara[20]->statRate[STAT_ATTACK], p.chara[20]->statRate[STAT_ATTACK]);
    EXPECT_EQ(q.chara[20]->maxHp, p.chara[20]->maxHp);  // the items are not applied again
    EXPECT_EQ(q.playSeconds, 987654);
    // Saving the loaded party again must give byte-identical files, so a load followed by a save
    // loses nothing.
    ASSERT_EQ(q.Save(2), 1);
    for (const char* f : {"A00.ngd", "B00.ngd", "C00.ngd", "C07.ngd", "C20.ngd", "C31.ngd"})
        EXPECT_EQ(Read(std::string("save/save2/") + f), Read(std::string("save/save1/") + f)) << f;
}

TEST_F(PartyFiles, SummaryRules) {
    CParty p;
    p.Load(0);
    ASSERT_EQ(p.Save(3), 1);
    Bytes a = Read("save/save3/A00.ngd");
    EXPECT_EQ(a[68], 0);  // nobody has fought: roster index 0
    EXPECT_EQ(a[69], 0);
    // ReadSlotSummary reads only the party file of the slot, without loading a party.
    SlotSummary s = CParty::ReadSlotSummary(3);
    EXPECT_EQ(s.empty, 0);
    EXPECT_EQ(s.leader, 0);
    EXPECT_EQ(s.highestLevel, NEW_GAME_LEVEL);

    p.chara[3]->battleCount = 5;
    p.chara[2]->battleCount = 5;  // a tie: the lower index leads
    p.chara[10]->battleCount = 99;  // not joined: not counted
    p.chara[10]->level = 80;
    p.chara[1]->level = 9;
    ASSERT_EQ(p.Save(3), 1);
    s = CParty::ReadSlotSummary(3);
    EXPECT_EQ(s.leader, 2);
    EXPECT_EQ(s.highestLevel, 9);

    EXPECT_EQ(CParty::ReadSlotSummary(1).empty, 1);  // the shipped placeholder
    a = Read("save/save3/A00.ngd");
    a[69] = 200;  // a leader that names no character
    // A floor beyond the last one is read back as 20, and a leader index with no character behind
    // it is read back as 0.
    a[67] = 99;
    Write("save/save3/A00.ngd", a);
    s = CParty::ReadSlotSummary(3);
    EXPECT_EQ(s.empty, 0);
    EXPECT_EQ(s.leader, 0);
    EXPECT_EQ(s.deepestFloor, 20);
    // A slot without a party file reads as empty, and so does slot 7, which lies beyond the three
    // slots.
    fs::remove(root / "save/save3/A00.ngd");
    EXPECT_EQ(CParty::ReadSlotSummary(3).empty, 1);
    EXPECT_EQ(CParty::ReadSlotSummary(7).empty, 1);
}

TEST_F(PartyFiles, SaveToSlotZeroWritesNothing) {
    const Bytes before = Read("save/data/A00.ngd");
    CParty p;
    Fill(p);
    // Slot 0 (the new game) and slot 4 are refused with 0, and the new-game file keeps its bytes.
    EXPECT_EQ(p.Save(0), 0);
    EXPECT_EQ(p.Save(4), 0);
    EXPECT_EQ(Read("save/data/A00.ngd"), before);
}

TEST_F(PartyFiles, FailedSavesAreReported) {
    CParty p;
    Fill(p);
    // Each obstacle must make Save return 0.
    fs::remove_all(root / "save/save2");  // no folder: the party file cannot be created
    EXPECT_EQ(p.Save(2), 0);
    // A name taken by a folder: the item file cannot replace it.
    fs::remove(root / "save/save3/B00.ngd");
    fs::create_directories(root / "save/save3/B00.ngd");
    EXPECT_EQ(p.Save(3), 0);
    fs::remove_all(root / "save/save3/B00.ngd");
    fs::remove(root / "save/save3/C31.ngd");
    fs::create_directories(root / "save/save3/C31.ngd");
    EXPECT_EQ(p.Save(3), 0);  // one character file missing
    fs::remove_all(root / "save/save3/C31.ngd");
    // Once the last obstacle is gone the save succeeds, so the earlier failures came from the
    // obstacles.
    EXPECT_EQ(p.Save(3), 1);
}

// A slot whose party, item or character file cannot be read is not loaded at all: nothing
// of it is taken, not even the maps.
TEST_F(PartyFiles, LoadWithoutPartyOrItemFileChangesNothing) {
    // Each case removes one file. State set after Load(0) must survive the failed Load(1),
    // including joined[20], which the slot would set to 1.
    for (const char* lacking : {"A00.ngd", "B00.ngd", "C20.ngd"}) {
        SCOPED_TRACE(lacking);
        CParty p;
        Fill(p);
        ASSERT_EQ(p.Save(1), 1);
        fs::remove(root / "save/save1" / lacking);
        CParty q;
        q.Load(0);
        q.skillPts = 42;
        q.itemCount[3] = 9;
        q.chara[20]->level = 2;
        q.observedMaps[2][0] = SEEN_CELL;
        EXPECT_EQ(q.Load(1), 0);
        EXPECT_EQ(q.skillPts, 42);
        EXPECT_EQ(q.joined[20], 0);
        EXPECT_EQ(q.itemCount[3], 9);
        EXPECT_EQ(q.chara[20]->level, 2);
        EXPECT_EQ(q.observedMaps[2][0], SEEN_CELL);
    }
}

TEST_F(PartyFiles, LoadTakesTheSlotMaps) {
    Bytes map(2500);
    // Every seventh cell, starting at cell 0, is seen.
    for (int i = 0; i < 2500; i++) map[i] = i % 7 ? UNSEEN_CELL : SEEN_CELL;
    Bytes odd = map;
    odd[10] = 7;  // neither seen nor unseen
    odd[11] = 0;
    CParty p;
    Fill(p);
    ASSERT_EQ(p.Save(2), 1);
    Write("save/save2/DS05.ngd", map);
    // Only 100 bytes: the remaining cells keep the 255 they had before the read.
    Write("save/save2/DS06.ngd", Bytes(100, SEEN_CELL));  // short: the rest unseen
    Write("save/save2/DS08.ngd", odd);
    CParty q;
    testing::internal::CaptureStderr();
    EXPECT_EQ(q.Load(2), 1);
    const std::string said = testing::internal::GetCapturedStderr();
    const auto held = [&](int floor) { return Bytes(q.observedMaps[floor - 1], q.observedMaps[floor - 1] + 2500); };
    EXPECT_EQ(held(5), map);
    Bytes shortMap(2500, 255);
    for (int i = 0; i < 100; i++) shortMap[i] = SEEN_CELL;
    EXPECT_EQ(held(6), shortMap);
    // Cells that are neither seen nor unseen are loaded as unseen.
    odd[10] = odd[11] = UNSEEN_CELL;
    EXPECT_EQ(held(8), odd);
    // The short map is named by its read, the odd values by the load: one line each.
    EXPECT_NE(said.find("save/save2/DS06.ngd whole"), std::string::npos) << said;
    EXPECT_NE(said.find("save/save2/DS08.ngd: cells that are neither seen nor unseen (2) are taken as unseen"), std::string::npos)
        << said;
    // Exactly two lines of stderr: one for the short file and one for the odd values.
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 2) << said;
    // Loading the new game resets every map, so nothing of slot 2 lingers.
    q.Load(0);
    EXPECT_EQ(held(5), Bytes(2500, 255));
}

TEST_F(PartyFiles, UnjoinedCharacterKeepsTheSlotsOlderFile) {
    CParty p;
    Fill(p);
    p.chara[9]->level = 44;
    p.joined[9] = 1;
    ASSERT_EQ(p.Save(1), 1);
    // With joined[9] at 0 the second save leaves C09 as it was, so level 44 comes back on load,
    // while the joined flag comes from the newer party file.
    p.joined[9] = 0;
    p.chara[9]->level = 2;
    ASSERT_EQ(p.Save(1), 1);
    CParty q;
    q.Load(1);
    EXPECT_EQ(q.chara[9]->level, 44);
    EXPECT_EQ(q.joined[9], 0);
}

TEST_F(PartyFiles, DamagedFilesLoadSafely) {
    CParty p;
    Fill(p);
    ASSERT_EQ(p.Save(1), 1);

    Bytes a = Read("save/save1/A00.ngd");
    // Formation bytes start at 50: indices 40 and 100 name no character and load as SLOT_EMPTY,
    // while 31 is kept.
    a[50] = 40;   // no such character
    a[51] = 100;
    a[52] = 31;
    a[66] = 3;    // only byte 67 counts
    a[67] = 250;  // deeper than the last floor
    Write("save/save1/A00.ngd", a);
    Bytes c(84, 0);  // level 0, every rate, resistance and maximum 0
    c[81] = 150;     // no such item
    c[82] = 99;
    c[83] = 255;
    Write("save/save1/C20.ngd", c);
    Write("save/save1/C31.ngd", Bytes(10, 1));  // short
    Write("save/save1/C07.ngd", Bytes());      // empty

    CParty q;
    q.SetEquip(&equip);
    q.Load(1);
    EXPECT_EQ(q.formation[0], SLOT_EMPTY);
    EXPECT_EQ(q.formation[1], SLOT_EMPTY);
    EXPECT_EQ(q.formation[2], 31);
    EXPECT_EQ(q.deepestFloor, 20);
    const CChara& d = *q.chara[20];
    // Zeros in the record are replaced on load by positive rates, resistances and maximums.
    for (int v : d.statRate) EXPECT_GT(v, 0);
    for (int v : d.elementResist) EXPECT_GT(v, 0);
    EXPECT_GT(d.maxTp, 0);
    EXPECT_GT(d.maxHp, 0);
    // Item numbers 150 and 255 are dropped to NO_ITEM, and 99 is kept.
    EXPECT_EQ(d.equipSlot[0], NO_ITEM);
    EXPECT_EQ(d.equipSlot[1], 99);
    EXPECT_EQ(d.equipSlot[2], NO_ITEM);
    q.Unequip(20, 0);
    q.Unequip(20, 1);
    EXPECT_GT(q.chara[31]->maxHp, 0);
    EXPECT_GT(q.chara[7]->maxHp, 0);

    // The join flags are the first bytes, one per character, so ten bytes of 1 join characters 0
    // to 9 and the missing rest reads as 0.
    Write("save/save1/A00.ngd", Bytes(10, 1));  // short party file
    // Items are read in whole pairs only: item 0 gets count 255, and the lone third byte is
    // ignored, so item 1 stays unknown with count 0.
    Write("save/save1/B00.ngd", Bytes(3, 0xFF));
    CParty r;
    r.Load(1);
    for (int k = 0; k < 10; k++) EXPECT_EQ(r.joined[k], 1);
    for (int k = 10; k < CHARA_COUNT; k++) EXPECT_EQ(r.joined[k], 0);
    for (int s = 0; s < FORMATION_SLOTS; s++) EXPECT_EQ(r.formation[s], SLOT_EMPTY);
    EXPECT_EQ(r.itemCount[0], 255);
    EXPECT_EQ(r.itemKnown[1], 0);
    EXPECT_EQ(r.itemCount[1], 0);
    // Every panel must still draw after this load, with the whole formation empty.
    for (int s = 0; s < FORMATION_SLOTS; s++) r.DrawMemberPanel(s, 0, 0);
}

TEST_F(PartyFiles, ValuesBeyondTheirFieldsAreKeptAtTheLimit) {
    CParty p;
    Fill(p);
    p.itemCount[4] = 300;  // a chest adds without a limit
    p.chara[0]->maxTp = 400;
    ASSERT_EQ(p.Save(1), 1);
    // Byte 9 is item 4's count (2 * 4 + 1); 300 is stored as 255.
    EXPECT_EQ(Read("save/save1/B00.ngd")[9], 255);
    // A maximum TP of 400 is stored as 255 in byte 6 of the record.
    EXPECT_EQ(Read("save/save1/C00.ngd")[6], 255);
}

TEST_F(PartyFiles, LoadCharaReadsOneRecordWithoutRecomputing) {
    CParty p;
    Fill(p);
    ASSERT_EQ(p.Save(1), 1);
    CParty q;
    q.Load(0);
    // LoadChara reads one record and leaves the derived values alone: maxHp stays at the 1 set
    // here while the level comes from the file.
    q.chara[20]->maxHp = 1;
    q.LoadChara(20, 1);
    EXPECT_EQ(q.chara[20]->level, 300);
    EXPECT_EQ(q.chara[20]->maxHp, 1);
    q.LoadChara(40, 1);  // out of range: nothing
    // Slot 9 does not exist, so this call reads nothing.
    q.LoadChara(0, 9);
}

}  // namespace

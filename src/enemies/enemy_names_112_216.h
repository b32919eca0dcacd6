// The display names planned for enemies 112-216; the classes of 183-216 carry them as they
// stand, and the placeholder pack draws a picture from here for a class without a name. A rematch carries its first fight's name with "Ver.2"
// (185 and 203 keep the name as it is); 213 is the last boss's name with "Ver.2"; 211 and
// 212 are named after 210. Bosses who are roster characters carry the character's name.
#pragma once

constexpr int ENEMY_NAMES_FIRST = 112;
constexpr int ENEMY_NAMES_LAST = 216;

constexpr const char* ENEMY_NAMES_112_216[ENEMY_NAMES_LAST - ENEMY_NAMES_FIRST + 1] = {
    // Floor 13: 112-117
    "グランドトレント", "ミスリルベア", "ナイトメアバット", "ネクロマンサー", "ポイズンスコーピオン",
    "エルダーマイコニド",
    // Floor 14: 118-123
    "ギガントオーガ", "ソーサラー", "アダマンゴーレム", "タイタン", "スペクター", "カオスエレメント",
    // Bosses 124-129: Nessaret (126), Tamsk (128) and Selvane (129) among them
    "星詠みの魔女", "迅雷の魔獣", "ネッサレット", "黒猫の使い魔", "タムスク", "セルヴァン",
    // Floor 15: 130-135
    "ミスリルナイト", "アークウィッチ", "ブラッドオーガ", "アイアンメイデン", "サンダーバード",
    "オリハルコンタートル",
    // Floor 16: 136-142
    "イフリート", "フロストフェアリー", "リッチロード", "ドラゴンナイト", "センチネル", "世界樹の若木",
    "ベヒーモス",
    // Floor 17: 143-149
    "テンペストドラゴン", "ミスリルキメラ", "ダークビショップ", "死神", "デュラハン", "ケイオスウィッチ",
    "堕天使",
    // Floor 18: 150-155
    "ソウルリーパー", "鋼の巨人", "カオスドラゴン", "幻影術師", "ギガンテス", "ヴォイドハウンド",
    // Floors 19 and 20: 156-169
    "ストームワイバーン", "影の暗殺者", "フロストジャイアント", "アークエンジェル", "終焉の竜",
    "エンシェントトレント", "インフェルノデーモン", "テンペストグリフォン", "ガイアゴーレム", "冥府の番犬",
    "虚無の魔導王", "深淵の騎士", "魔界の召喚師", "滅びの巨神",
    // Late bosses 170-182: Isolet (173), Gideral (174), the seal guardians (175-178), the
    // last boss (179) and the three she calls (180-182)
    "蒼穹の守護像", "煉獄の魔獣", "金剛の守護像", "イゾレット", "ギデラル", "疾風の守護獣", "静寂の守護霊",
    "星辰の魔導師", "不動の守護像", "ポムリーヌ", "黒曜の騎士", "白銀の魔導師", "紅玉の竜",
    // Rematches 183-208
    "墓守の魔導士Ver.2", "ヘルハウンドVer.2", "氷晶の女王", "鋼鉄の騎士Ver.2", "闇の呪術師Ver.2",
    "暗黒の影Ver.2", "クィレインVer.2", "呪歌の人形Ver.2", "癒しの人形Ver.2", "盾の人形Ver.2",
    "ブラッカVer.2", "ミロウVer.2", "ゴリスクVer.2", "カリクスVer.2", "精鋭重装兵", "精鋭術兵",
    "ドラスクVer.2", "セルーヴェルVer.2", "ベルトラーヴァVer.2", "カリクスVer.2", "ネッサレット",
    "セルヴァンVer.2", "タムスクVer.2", "イゾレットVer.2", "オルメルダVer.2", "ギデラルVer.2",
    // Extra bosses 209-216
    "虚空の星霊", "緋色の魔神", "緋色の魔神・鎧", "緋色の魔神・幻", "ポムリーヌVer.2", "黒曜の騎士・真",
    "白銀の魔導師・真", "紅玉の竜・真",
};

// The name of enemy 112-216 from the table above; null for any other id.
inline const char* EnemyNameFromTable(int id) {
    return id >= ENEMY_NAMES_FIRST && id <= ENEMY_NAMES_LAST ? ENEMY_NAMES_112_216[id - ENEMY_NAMES_FIRST] : nullptr;
}

/*
 * Keeps a fixed list of drawings as rows of text and finds one by its name. Pictures owns the list
 * and hands out a reference to it, and FindPicture searches that same list, so both give access to
 * the same objects. The characters are the ones Painter reads: a capital is a colour of its own, a
 * small letter takes its colour from the location's palette, '#' is steel or a tough accent block,
 * and a dot stays empty. Nothing changes the list once it is built.
 */
#include "tools/levels/design/Pictures.h"

namespace levels {

// The list is built on the first call and lives until the program ends, so references and pointers
// into it stay good between calls. Being a local static, it is also ready for code that runs while
// other globals are still being set up, and the language makes its first construction happen once
// even with several threads. The names and rows are views of string literals, which last just as
// long, so a Picture can be copied without copying its text.
const std::vector<Picture>& Pictures() {
    // A new drawing needs a name of its own and rows of equal width. The drawings here are 8 to 11
    // rows tall. Capitals should come from R, O, Y, G, C, B, P and K, the letters Painter picks
    // the tough colour from. For example, if it picks R with base 1 and room for 2 hits, the
    // heart's R cells take 2 hits and its K cells 1. The castle and the spiral use no capitals, so
    // their colours change with the location, while the anchor, skull, volcano and eye mix '#'
    // with fixed colours.
    static const std::vector<Picture> all{
        {"heart", {"..RR...RR..", ".RRRR.RRRR.", "RRKRRRRRRRR", "RKRRRRRRRRR", "RRRRRRRRRRR", ".RRRRRRRRR.",
                   "..RRRRRRR..", "...RRRRR...", "....RRR....", ".....R....."}},
        {"flower", {"....YYY....", "...YYYYY...", "..YYOOOYY..", "..YYOOOYY..", "...YYYYY...", "....YYY....",
                    ".....G.....", "..GG.G.....", "...GGG..GG.", ".....GGGG..", ".....G....."}},
        {"tree", {".....G.....", "....GGG....", "...GGGGG...", "..GGGGGGG..", "....GGG....", "...GGGGG...",
                  "..GGGGGGG..", ".GGGGGGGGG.", "....OOO....", "....OOO....", "...OOOOO..."}},
        {"mushroom", {"...RRRRR...", "..RRKKRRR..", ".RRKKRRRKR.", "RRRRRRRKKRR", "RKKRRRRRRRR", "RRRRRRRRRRR",
                      "...YYYYY...", "...YY.YY...", "...YYYYY...", "....YYY...."}},
        {"butterfly", {"PP.......PP", "PPP.....PPP", "PKPP.O.PPKP", "PPPPPOPPPPP", ".PPPPOPPPP.", "..PP.O.PP..",
                       ".PPP.O.PPP.", "PPKP.O.PKPP", "PPP.....PPP", ".P.......P."}},
        {"fish", {"....BBB....", "..BBBBBBB.C", ".BBYBBBBBCC", "BBBBBBBBCCC", "BBBBBBBBBCC", ".BBBBBBBB.C",
                  "..BBBBBBB..", "....BBB...."}},
        {"anchor", {"....###....", "....#.#....", "....###....", "..BBBBBBB..", ".....B.....", ".....B.....",
                    "B....B....B", "BB...B...BB", ".BB..B..BB.", "..BBBBBBB..", "....BBB...."}},
        {"boat", {".....R.....", ".....RR....", ".....RRR...", ".....RRRR..", ".....R.....", "OOOOOOOOOOO",
                  ".OOOOOOOOO.", "..OOOOOOO..", "CCCCCCCCCCC", ".C.C.C.C.C."}},
        {"sun", {".....Y.....", "..Y..Y..Y..", "...YYYYY...", "..YOOOOOY..", "YYYOOOOOYYY", "..YOOOOOY..",
                 "...YYYYY...", "..Y..Y..Y..", ".....Y....."}},
        {"cactus", {".....G.....", "....GGG....", "....GGG..G.", ".G..GGG..G.", ".G..GGGGGG.", ".GGGGGG....",
                    "....GGG....", "....GGG....", "....GGG....", "OOOOOOOOOOO", ".OOOOOOOOO."}},
        {"pyramid", {".....Y.....", "....YYY....", "....YOY....", "...YYYYY...", "...YOYOY...", "..YYYYYYY..",
                     "..YOYOYOY..", ".YYYYYYYYY.", ".YOYOYOYOY.", "YYYYYYYYYYY"}},
        {"camel", {"....OO.....", "...OOOO.OO.", "..OOOOOOOOO", ".OOOOOOOOOO", "OO.OOOOOOO.", "O...O...O..",
                   "....O...O..", "....O...O..", "YYYYYYYYYYY"}},
        {"snowflake", {".....C.....", "..C..C..C..", "...C.C.C...", "....CCC....", "CCCCCBCCCCC", "....CCC....",
                       "...C.C.C...", "..C..C..C..", ".....C....."}},
        {"penguin", {"...BBBBB...", "..BBBBBBB..", "..BCBBBCB..", "..BBBOBBB..", ".BBCCCCCBB.", "BBBCCCCCBBB",
                     ".BBCCCCCBB.", ".BBCCCCCBB.", "..BCCCCCB..", "...OO.OO..."}},
        {"crystal", {"....CCC....", "...CCBCC...", "..CCBBBCC..", ".CCBBPBBCC.", "CCBBPPPBBCC", ".CCBBPBBCC.",
                     "..CCBBBCC..", "...CCBCC...", "....CCC...."}},
        {"owl", {".P.......P.", ".PP.....PP.", ".PPPPPPPPP.", "PPYYPPPYYPP", "PYBYPPPYBYP", "PPYYPOPYYPP",
                 ".PPPPOPPPP.", ".PPKPPPKPP.", "..PPKPKPP..", "...PPPPP...", "...O...O..."}},
        {"leaf", {"......GGG..", "....GGGGG..", "...GGGGGGG.", "..GGGGGGYG.", ".GGGGGYGGG.", ".GGGGYGGGG.",
                  ".GGGYGGGG..", "..GYGGGG...", ".Y.GGG.....", "Y.........."}},
        {"skull", {"...OOOOO...", "..OOOOOOO..", ".OOOOOOOOO.", ".OO##O##OO.", ".OO##O##OO.", ".OOOOOOOOO.",
                   "..OOO#OOO..", "...OOOOO...", "...O.O.O...", "...OOOOO..."}},
        {"flame", {".....R.....", "....RR.....", "....RRR.R..", "...RRORR...", "..RRROORR..", ".RROOYOORR.",
                   ".RROYYYORR.", ".ROOYYYOOR.", "..ROOYOOR..", "...RRRRR..."}},
        {"volcano", {"..R..O..R..", "...R.O.R...", "....ROR....", "....OOO....", "...OO#OO...", "...O###O...",
                     "..OO###OO..", "..O#####O..", ".OO#####OO.", "OO#######OO"}},
        {"invader", {"..G.....G..", "...G...G...", "..GGGGGGG..", ".GG.GGG.GG.", "GGGGGGGGGGG", "G.GGGGGGG.G",
                     "G.G.....G.G", "...GG.GG..."}},
        {"robot", {".....R.....", "..BBBBBBB..", "..BYBBBYB..", "..BBBBBBB..", "..B.RRR.B..", "...BBBBB...",
                   ".CBBBBBBBC.", "C.BBPPPBB.C", "..BBBBBBB..", "..BB...BB..", ".BBB...BBB."}},
        {"chip", {".C.C.C.C.C.", ".C.C.C.C.C.", "CPPPPPPPPPC", ".PBBBBBBBP.", "CPBKKKKKBPC", ".PBKYYYKBP.",
                  "CPBKKKKKBPC", ".PBBBBBBBP.", "CPPPPPPPPPC", ".C.C.C.C.C."}},
        {"ghost", {"...KKKKK...", "..KKKKKKK..", ".KKKKKKKKK.", ".KBBKKKBBKK", ".KBBKKKBBKK", ".KKKKKKKKK.",
                   ".KKKKKKKKK.", ".KKKKKKKKK.", ".KK.KKK.KK.", ".K...K...K."}},
        {"castle", {"#.#.....#.#", "###.....###", "#a#.#.#.#a#", "###########", "#aaaaaaaaa#", "#aa#aaa#aa#",
                    "#aaaaaaaaa#", "#aaa...aaa#", "#aa.....aa#", "###.....###"}},
        {"crown", {"Y....Y....Y", "YY..YYY..YY", "YYY.YRY.YYY", "YYYYYYYYYYY", "YRYYBYBYYRY", "YYYYYYYYYYY",
                   ".OOOOOOOOO.", ".OOOOOOOOO."}},
        {"sword", {".....C.....", "....CCC....", "....CCC....", "....CCC....", "....CCC....", "....CCC....",
                   "....CCC....", "..OOOOOOO..", "....RRR....", "....RRR....", "....YYY...."}},
        {"shield", {"BBBBBBBBBBB", "BYYYYYYYYYB", "BYYRRRRRYYB", "BYYRRRRRYYB", ".BYYRRRYYB.", ".BYYYRYYYB.",
                    "..BYYYYYB..", "...BYYYB...", "....BYB....", ".....B....."}},
        {"key", {"...YYYYY...", "..YY...YY..", "..YY...YY..", "...YYYYY...", ".....Y.....", ".....Y.....",
                 ".....YYY...", ".....Y.....", ".....YYY...", ".....Y....."}},
        {"rocket", {".....R.....", "....RRR....", "....BBB....", "...BBCBB...", "...BBBBB...", "...BBCBB...",
                    "...BBBBB...", "..RBBBBBR..", ".RRB.B.BRR.", ".R.O.O.O.R.", "...Y.Y.Y..."}},
        {"planet", {"......Y....", "...PPPPP...", "..PPPPPPP..", "OOPPKKKPPOO", ".OOOOOOOOO.", "..PPKKKPP..",
                    "..PPPPPPP..", "...PPPPP...", "Y.........Y"}},
        {"ufo", {"....CCC....", "...CCCCC...", "..BBBBBBB..", ".BYBBYBBYB.", "BBBBBBBBBBB", ".BBBBBBBBB.",
                 "..Y..Y..Y..", ".Y...Y...Y."}},
        {"star", {".....Y.....", ".....Y.....", "....YYY....", "YYYYYOYYYYY", ".YYYOOOYYY.", "..YYYOYYY..",
                  "..YYY.YYY..", ".YY.....YY.", ".Y.......Y."}},
        {"eye", {"...PPPPP...", ".PP.....PP.", "P...BBB...P", "P..BB#BB..P", "P..BB#BB..P", "P...BBB...P",
                 ".PP.....PP.", "...PPPPP..."}},
        {"spiral", {"aaaaaaaaaaa", "a.........a", "a.aaaaaaa.a", "a.a.....a.a", "a.a.aaa.a.a", "a.a.a.a.a.a",
                    "a.a...a.a.a", "a.aaaaa.a.a", "a.......a.a", "aaaaaaaaa.a"}},
        {"hourglass", {"OOOOOOOOOOO", ".YYYYYYYYY.", "..YYYYYYY..", "...YYYYY...", "....YYY....", ".....Y.....",
                       "....YYY....", "...YYYYY...", "..YYYYYYY..", ".YYYYYYYYY.", "OOOOOOOOOOO"}},
    };
    // The caller gets the list itself and not a copy. Its order is the order written above, so a
    // caller that picks by index would get other pictures after an entry is put in the middle;
    // adding at the end leaves the existing indices alone.
    return all;
}

// The result points into the list held by Pictures, so the caller must not delete it and may keep
// it for as long as the program runs. An unknown or empty name gives null, which the caller has to
// test for before reading the rows.
const Picture* FindPicture(std::string_view name) {
    // The comparison is by content and exact, so "heart" is found and "Heart" is not. The first
    // match wins, which means a second picture under the same name would be out of reach here. The
    // loop variable has to be a reference: the address of a copy would be useless after the
    // return.
    for (const Picture& p : Pictures())
        if (p.name == name) return &p;
    return nullptr;
}

}  // namespace levels

// The terminal backend's pure parts: input bytes to PC key codes and mouse
// reports, the page to terminal output, and the speaker's samples.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "cp437.h"
#include "terminal_input.h"
#include "speaker_wave.h"
#include "terminal_render.h"

namespace {

// ---- input --------------------------------------------------------------------

// One event as text: K13 a key, E72 an extended key, B a break, M10,5,L- a
// mouse report at column 10, row 5 with the left button down.
std::string describe(const InputEvent& e) {
    // There is no default label, and the return below the switch is reached only by a kind outside
    // the four cases. Such an event shows up as "?" in a failed comparison instead of passing for
    // a known one.
    switch (e.kind) {
    case InputKind::Key: return "K" + std::to_string(e.code);
    case InputKind::Extended: return "E" + std::to_string(e.code);
    case InputKind::Break: return "B";
    case InputKind::Mouse:
        return "M" + std::to_string(e.column) + "," + std::to_string(e.row) + "," + (e.left ? "L" : "-") +
               (e.right ? "R" : "-");
    }
    return "?";
}

// Joins the events with single spaces, so "ab" reads "K97 K98". No events give the empty string,
// which is how the tables say that input was consumed and nothing came out.
std::string describe(const std::vector<InputEvent>& events) {
    std::string s;
    for (const InputEvent& e : events) {
        if (!s.empty()) s += ' ';
        s += describe(e);
    }
    return s;
}

// Feeds the bytes in one call to a fresh decoder and never lets a wait run out, so a case must be
// complete in itself. The check on waiting is not fatal: the events found so far are still
// returned and compared by the caller.
std::string decode(const std::string& bytes) {
    InputDecoder d;
    std::vector<InputEvent> out;
    input_feed(d, bytes, out);
    EXPECT_FALSE(input_waiting(d)) << "left unfinished: " << testing::PrintToString(bytes);
    return describe(out);
}

// The bytes are a std::string so that they can hold NUL. A plain literal would stop at its first
// NUL, so such cases are built with an explicit length, as in std::string("\0", 1).
struct KeyCase {
    const char* name;
    std::string bytes;
    const char* events;
};

// In the mouse reports the first number is the button, with 32 added for motion: 32 is a drag with
// the left button, 35 is 32 + 3, motion with none held. The byte form adds 32 to every value, so
// char(42) is column 10 and char(37) row 5. A literal is cut in two after a hex escape, as in
// "\x80" "a", because the escape would otherwise swallow the hex digit that follows.
const KeyCase KEY_CASES[] = {
    {"up CSI", "\x1b[A", "E72"},          {"up SS3", "\x1bOA", "E72"},
    {"down CSI", "\x1b[B", "E80"},        {"down SS3", "\x1bOB", "E80"},
    {"right CSI", "\x1b[C", "E77"},       {"right SS3", "\x1bOC", "E77"},
    {"left CSI", "\x1b[D", "E75"},        {"left SS3", "\x1bOD", "E75"},
    {"ctrl up", "\x1b[1;5A", "E72"},
    {"home CSI", "\x1b[H", "E71"},        {"home SS3", "\x1bOH", "E71"},
    {"home vt220", "\x1b[1~", "E71"},     {"home rxvt", "\x1b[7~", "E71"},
    {"end CSI", "\x1b[F", "E79"},         {"end SS3", "\x1bOF", "E79"},
    {"end vt220", "\x1b[4~", "E79"},      {"end rxvt", "\x1b[8~", "E79"},
    {"page up", "\x1b[5~", "E73"},        {"page down", "\x1b[6~", "E81"},
    {"insert", "\x1b[2~", "E82"},         {"delete", "\x1b[3~", "E83"},
    {"F1 SS3", "\x1bOP", "E59"},          {"F2 SS3", "\x1bOQ", "E60"},
    {"F3 SS3", "\x1bOR", "E61"},          {"F4 SS3", "\x1bOS", "E62"},
    {"F1 vt220", "\x1b[11~", "E59"},      {"F2 vt220", "\x1b[12~", "E60"},
    {"F3 vt220", "\x1b[13~", "E61"},      {"F4 vt220", "\x1b[14~", "E62"},
    {"F1 console", "\x1b[[A", "E59"},     {"F5 console", "\x1b[[E", "E63"},
    {"shift F1", "\x1b[1;2P", "E59"},
    {"F5", "\x1b[15~", "E63"},            {"F6", "\x1b[17~", "E64"},
    {"F7", "\x1b[18~", "E65"},            {"F8", "\x1b[19~", "E66"},
    {"F9", "\x1b[20~", "E67"},            {"F10", "\x1b[21~", "E68"},
    {"F11", "\x1b[23~", "E133"},          {"F12", "\x1b[24~", "E134"},
    {"shift tab", "\x1b[Z", "E15"},
    {"enter CR", "\r", "K13"},            {"enter LF", "\n", "K13"},
    {"keypad enter", "\x1bOM", "K13"},
    {"backspace DEL", "\x7f", "K8"},      {"backspace BS", "\x08", "K8"},
    {"tab", "\t", "K9"},
    {"letters", "aZ5 ", "K97 K90 K53 K32"},
    {"e acute", "\xc3\xa9", "K130"},      {"u umlaut", "\xc3\xbc", "K129"},
    {"one half", "\xc2\xbd", "K171"},     {"pound", "\xc2\xa3", "K156"},
    {"box corner", "\xe2\x95\x94", "K201"},
    {"no such character", "\xe2\x82\xac", ""},
    {"four-byte character", "\xf0\x9f\x98\x80", ""},
    {"stray continuation", "\x80" "a", "K97"},
    {"ctrl c", "\x03", "B"},
    {"ctrl space dropped", std::string("\0", 1), ""},
    {"two escapes then up", "\x1b\x1b[A", "K27 E72"},
    {"alt x", "\x1bx", "K27 K120"},
    {"keys around an arrow", "ab\x1b[Bc", "K97 K98 E80 K99"},
    {"unknown CSI dropped", "\x1b[99~" "a", "K97"},
    {"focus report dropped", "\x1b[I", ""},
    {"bracketed paste marks dropped", "\x1b[200~x\x1b[201~", "K120"},
    {"mouse press", "\x1b[<0;10;5M", "M10,5,L-"},
    {"mouse press release", "\x1b[<0;10;5M\x1b[<0;10;5m", "M10,5,L- M10,5,--"},
    {"mouse motion no button", "\x1b[<35;12;7M", "M12,7,--"},
    {"mouse drag", "\x1b[<32;11;5M", "M11,5,L-"},
    {"mouse right", "\x1b[<2;3;4M\x1b[<2;3;4m", "M3,4,-R M3,4,--"},
    {"mouse middle ignored", "\x1b[<1;3;4M", "M3,4,--"},
    {"mouse wheel moves only", "\x1b[<64;30;20M", "M30,20,--"},
    {"mouse beyond the screen at its edge", "\x1b[<35;200;60M", "M80,25,--"},
    {"mouse byte form", std::string("\x1b[M") + char(32) + char(42) + char(37), "M10,5,L-"},
    {"mouse byte form release", std::string("\x1b[M") + char(32) + char(42) + char(37) + "\x1b[M" + char(35) +
                                    char(42) + char(37),
     "M10,5,L- M10,5,--"},
};

TEST(TerminalInput, KeyTable) {
    for (const KeyCase& c : KEY_CASES) EXPECT_EQ(decode(c.bytes), c.events) << c.name;
}

TEST(TerminalInput, ByteByByteGivesTheSame) {
    for (const KeyCase& c : KEY_CASES) {
        InputDecoder d;
        std::vector<InputEvent> out;
        // One byte for each call makes the decoder carry every sequence over in its own state. The
        // length given to std::string keeps a NUL byte as input, where a C string would be empty.
        for (char b : c.bytes) input_feed(d, std::string(1, b), out);
        if (input_waiting(d)) input_timeout(d, out);  // only "alt x" style pairs wait
        EXPECT_EQ(describe(out), c.events) << c.name;
    }
}

TEST(TerminalInput, SequenceSplitAcrossReadsWaits) {
    InputDecoder d;
    std::vector<InputEvent> out;
    input_feed(d, "\x1b[", out);
    EXPECT_TRUE(input_waiting(d));
    EXPECT_TRUE(out.empty());
    input_feed(d, "1;5", out);
    EXPECT_TRUE(out.empty());
    // This byte completes Esc [ 1;5 B, an arrow with a modifier. The modifier is dropped, so the
    // event is the same E80 as for the plain down arrow.
    input_feed(d, "B", out);
    EXPECT_FALSE(input_waiting(d));
    EXPECT_EQ(describe(out), "E80");

    out.clear();
    // C3 announces a two-byte UTF-8 character, so it has to be held back. With A9 it makes U+00E9,
    // which is code 130 in code page 437.
    input_feed(d, "\xc3", out);
    EXPECT_TRUE(input_waiting(d));
    input_feed(d, "\xa9", out);
    EXPECT_EQ(describe(out), "K130");
}

// Here events is what input_timeout gives, not what input_feed gives: the bytes themselves must
// leave the decoder waiting with nothing out.
struct TimeoutCase {
    const char* name;
    std::string bytes;
    const char* events;
};

TEST(TerminalInput, WhatAWaitThatRunsOutGives) {
    // The cases fall in two groups. Short beginnings that a person could have typed come back as
    // the keys they are, Esc first. Cut mouse reports, half characters, sequences led by the 8-bit
    // CSI and strings or fields thousands of bytes long are dropped without an event.
    const TimeoutCase cases[] = {
        {"lone escape", "\x1b", "K27"},
        {"escape and bracket", "\x1b[", "K27 K91"},
        {"escape and O", "\x1bO", "K27 K79"},
        {"mouse report cut short", "\x1b[<35;10", ""},
        {"half a character", "\xc3", ""},
        {"escape and ]", "\x1b]", "K27 K93"},
        {"escape and P", "\x1bP", "K27 K80"},
        {"string never ended reads as typed", "\x1b]ab", "K27 K93 K97 K98"},
        {"string ending in Esc reads as typed", "\x1bPq\x1b", "K27 K80 K113 K27"},
        {"long string never ended", "\x1b]" + std::string(6000, 'a'), ""},
        {"long field never ended", "\x1b[<35;" + std::string(6000, '1'), ""},
        {"8-bit CSI alone", "\x9b", ""},
        {"8-bit CSI cut short", "\x9b<35;10", ""},
    };
    for (const TimeoutCase& c : cases) {
        InputDecoder d;
        std::vector<InputEvent> out;
        input_feed(d, c.bytes, out);
        EXPECT_TRUE(input_waiting(d)) << c.name;
        // Checked before the timeout, since out is not cleared in between: an event given too
        // early would otherwise be taken for one of the timeout's.
        EXPECT_TRUE(out.empty()) << c.name;
        input_timeout(d, out);
        EXPECT_FALSE(input_waiting(d)) << c.name;
        EXPECT_EQ(describe(out), c.events) << c.name;
    }
}

TEST(TerminalInput, ButtonsCarryOverReads) {
    // One decoder serves all four reads, so the button state has to last between calls. The second
    // report, 32, is motion with the left button, and the release in the third must hold for the
    // fourth.
    InputDecoder d;
    std::vector<InputEvent> out;
    input_feed(d, "\x1b[<0;5;5M", out);
    input_feed(d, "\x1b[<32;6;5M", out);   // dragging
    input_feed(d, "\x1b[<0;6;5m", out);    // released
    input_feed(d, "\x1b[<35;7;5M", out);   // moving, nothing held
    EXPECT_EQ(describe(out), "M5,5,L- M6,5,L- M6,5,-- M7,5,--");
}

TEST(TerminalInput, KeysOfTheTerminalsDescription) {
    InputDecoder d;
    // Registers sequences at run time on this decoder alone. The first two come out as extended
    // keys, E59 and E60, while the third is refused and x stays the ordinary key K120.
    input_add_sequence(d, "\x1b[200z", SCAN_F1);
    input_add_sequence(d, "\x1bOw", SCAN_F1 + 1);
    input_add_sequence(d, "x", SCAN_F1 + 2);  // not led by Esc: ignored
    std::vector<InputEvent> out;
    // These bytes begin both the added Esc [ 200z and the built-in F9, Esc [ 20~, so nothing can
    // be decided yet. The next read settles it with "0z".
    input_feed(d, "\x1b[20", out);
    EXPECT_TRUE(input_waiting(d));
    input_feed(d, "0z", out);
    input_feed(d, "\x1bOw" "x", out);
    EXPECT_EQ(describe(out), "E59 E60 K120");
    out.clear();
    input_feed(d, "\x1b[A", out);  // the built-in forms still hold
    EXPECT_EQ(describe(out), "E72");

    // A start of one of them that goes no further, then the wait runs out.
    out.clear();
    input_feed(d, "\x1bO", out);
    EXPECT_TRUE(input_waiting(d));
    input_timeout(d, out);
    // Unlike Esc O above, this start gives no keys when its wait runs out, so the expected text
    // goes straight from K79 to K120. The final x shows that no half-matched sequence is left to
    // swallow the next key.
    input_feed(d, "\x1b[20", out);
    input_timeout(d, out);
    input_feed(d, "x", out);
    EXPECT_EQ(describe(out), "K27 K79 K120");
}

// Foreign, malformed and wild input: each is consumed whole, and only what
// the program knows comes out. A trailing key shows nothing was left behind.
const KeyCase MALFORMED_CASES[] = {
    {"button field past 32 bits", "\x1b[<4294967331;3;4M" "x", "K120"},
    {"empty and negative fields", "\x1b[<35;;-1;99999m" "x", "K120"},
    {"four fields and zero cells", "\x1b[<67;0;0;9999M" "x", "K120"},
    {"report without fields", "\x1b[<m" "x", "K120"},
    {"negative column", "\x1b[<35;-1;5M" "x", "K120"},
    {"two fields", "\x1b[<0;5M" "x", "K120"},
    {"zero row", "\x1b[<0;5;0M" "x", "K120"},
    {"button past 255", "\x1b[<256;5;5M" "x", "K120"},
    {"column wider than any terminal", "\x1b[<35;70000;5M" "x", "K120"},
    {"corner cells", "\x1b[<35;80;25M\x1b[<35;1;1M", "M80,25,-- M1,1,--"},
    {"leading zeros", "\x1b[<0;0010;05M", "M10,5,L-"},
    {"hundreds of digits", "\x1b[<35;" + std::string(300, '9') + ";12M" "x", "K120"},
    {"hundreds of zeros", "\x1b[<35;" + std::string(300, '0') + "40;12M", "M40,12,--"},
    {"report at 2^63", "\x1b[<0;9223372036854775813;5M" "x", "K120"},
    {"6000 parameter bytes", "\x1b[" + [] {
         // Three thousand times two bytes makes the 6000, far more than the decoder may hold. The
         // closing "5~" would be page up on its own, so this also shows that the tail of an
         // overlong sequence is not read as a new one.
         std::string p;
         for (int i = 0; i < 3000; ++i) p += "1;";
         return p;
     }() + "5~" "x",
     "K120"},
    {"parameter 2^31", "\x1b[2147483648~" "x", "K120"},
    {"parameter 2^63", "\x1b[9223372036854775808~" "x", "K120"},
    {"parameter 10^23", "\x1b[100000000000000000000000~" "x", "K120"},
    {"three parameters on an arrow", "\x1b[1;5;7A" "x", "K120"},
    {"parameter after an intermediate", "\x1b[1$2~" "x", "K120"},
    {"terminal's attributes answer", "\x1b[?62;22c" "x", "K120"},
    {"byte form with control bytes", std::string("\x1b[M\x01\x02\x03", 6) + "x", "K120"},
    {"byte form column 0", "\x1b[M" + std::string{char(32), char(32), char(37)} + "x", "K120"},
    {"byte form button below 32", std::string("\x1b[M\x1f*%") + "x", "K120"},
    {"byte form beyond the screen", "\x1b[M" + std::string{char(32), char(255), char(100)}, "M80,25,L-"},
    {"console bracket then a report", "\x1b[[\x1b[<0;10;5M", "M10,5,L-"},
    {"console bracket then a key", "\x1b[[x", "K120"},
    {"OSC ended by ST", "\x1b]11;rgb:0000/0000/0000\x1b\\" "x", "K120"},
    {"OSC ended by BEL", "\x1b]0;title\x07" "x", "K120"},
    {"OSC with UTF-8 text", "\x1b]2;\xe2\x95\x9b\xc3\xa9\x1b\\" "x", "K120"},
    {"DCS ended by ST", "\x1bP1$r0m\x1b\\" "x", "K120"},
    {"DCS ended by BEL", "\x1bP>|term 1.0\x07" "x", "K120"},
    {"string cut by an arrow reads as typed", "\x1b]ab\x1b[A", "K27 K93 K97 K98 E72"},
    {"long OSC ended by ST", "\x1b]" + std::string(6000, 'a') + "\x1b\\" "x", "K120"},
    {"long string cut by an arrow", "\x1bP" + std::string(6000, 'a') + "\x1b[A", "E72"},
    {"8-bit CSI report", "\x9b<0;10;5M", "M10,5,L-"},
    {"8-bit CSI arrow", "\x9b" "A", "E72"},
    {"8-bit CSI unknown", "\x9b?1;2c" "x", "K120"},
    {"character ending in 9B", "\xe2\x95\x9b", "K190"},
    {"CSI cut by Esc", "\x1b[12\x1b[A", "E72"},
    {"CSI cut by Enter", "\x1b[12\r", "K13"},
    {"SS3 cut by Enter", "\x1bO\r", "K13"},
    {"SS3 with thousands of digits", "\x1bO" + std::string(6000, '1') + "x" "y", "K121"},
    {"overlong slash", "\xc0\xaf" "x", "K120"},
    {"overlong three bytes", "\xe0\x80\xaf" "x", "K120"},
    {"surrogate", "\xed\xa0\x80" "x", "K120"},
    {"past U+10FFFF", "\xf4\x90\x80\x80" "x", "K120"},
    {"F5 to FF", "\xf5\x80\x80\x80\xf8\xfe\xff" "x", "K120"},
    {"character cut short", "\xe2\x95" "x", "K120"},
    {"NUL run", std::string(1000, '\0') + "x", "K120"},
};

// Several numbers are picked to turn into valid ones if they wrap. 4294967331 is 2^32 + 35, which
// cut to 32 bits would be plain motion, and 9223372036854775813 is 2^63 + 5. Leading zeros are no
// error: 300 of them before 40 still mean column 40. Through decode each case must also end with
// nothing waiting.
TEST(TerminalInput, MalformedTable) {
    for (const KeyCase& c : MALFORMED_CASES) EXPECT_EQ(decode(c.bytes), c.events) << c.name;
}

// No unfinished sequence, however long, keeps more than this.
constexpr size_t PENDING_BOUND = 1024;

// Every case of both tables is cut in two at each possible place, with no timeout between the
// halves. A new case is covered here as soon as it is added to either table.
TEST(TerminalInput, SplitAnywhereGivesTheSame) {
    std::vector<const KeyCase*> all;
    for (const KeyCase& c : KEY_CASES) all.push_back(&c);
    for (const KeyCase& c : MALFORMED_CASES) all.push_back(&c);
    for (const KeyCase* c : all) {
        // The cut runs from 0 up to and including the size, so an empty first or second piece is
        // tried too and must change nothing.
        for (size_t cut = 0; cut <= c->bytes.size(); ++cut) {
            InputDecoder d;
            std::vector<InputEvent> out;
            input_feed(d, std::string_view(c->bytes).substr(0, cut), out);
            // Measured between the two feeds, while a sequence may be unfinished. The cases of
            // 6000 bytes are the ones that would exceed the bound if the decoder simply stored
            // what it got.
            ASSERT_LE(d.pending.size(), PENDING_BOUND) << c->name << " cut at " << cut;
            input_feed(d, std::string_view(c->bytes).substr(cut), out);
            EXPECT_FALSE(input_waiting(d)) << c->name << " cut at " << cut;
            ASSERT_EQ(describe(out), c->events) << c->name << " cut at " << cut;
        }
    }
}

TEST(TerminalInput, MalformedByteByByte) {
    for (const KeyCase& c : MALFORMED_CASES) {
        InputDecoder d;
        std::vector<InputEvent> out;
        // The bound is checked after every byte, so a buffer that grows and is emptied again at
        // the end of the sequence is caught as well. No timeout is needed, because each case in
        // this table ends complete.
        for (char b : c.bytes) {
            input_feed(d, std::string(1, b), out);
            ASSERT_LE(d.pending.size(), PENDING_BOUND) << c.name;
        }
        EXPECT_EQ(describe(out), c.events) << c.name;
    }
}

// Bursts of hostile input: random bytes, broken UTF-8, escapes cut short or
// thousands of bytes long, huge parameters, wild mouse reports, NUL runs.
std::string hostile_burst(std::mt19937& rng) {
    // Gives 0 to n - 1, and n must not be 0. The generator is captured by reference, so each draw
    // advances the caller's sequence, and an added or removed draw changes every burst after it.
    auto pick = [&](int n) { return int(rng() % unsigned(n)); };
    // The sizes of these three tables are repeated as plain numbers in the draws below: pick(10),
    // pick(6) and pick(9). An entry added here is not used until its number grows, and one removed
    // would let the index run past the end.
    static const char* const broken_utf8[] = {"\xc0\xaf", "\xe0\x80\xaf", "\xed\xa0\x80", "\xf5", "\xff",
                                              "\xc3",     "\xe2\x95",     "\xf0\x9f",     "\x9b", "\x80"};
    static const char* const huge[] = {"2147483648", "9223372036854775808", "100000000000000000000000",
                                       "4294967331", "-1", ""};
    static const char* const heads[] = {"\x1b", "\x1b[", "\x1bO", "\x1b]", "\x1bP", "\x1b[<", "\x1b[M", "\x9b", "\x1b[["};
    std::string s;
    switch (pick(7)) {
    case 0:
        for (int i = pick(64) + 1; i > 0; --i) s += char(rng());
        break;
    case 1:
        for (int i = pick(8) + 1; i > 0; --i) s += broken_utf8[pick(10)];
        break;
    case 2: {  // an escape, cut short or overlong
        s = heads[pick(9)];
        const char params[] = "0123456789;<?-$:";
        // One burst in four may run to 5999 parameter bytes, and the others stay at 11 or fewer.
        // The draw of 16 matches the 16 characters of params and leaves out its closing NUL.
        for (int i = pick(4) == 0 ? pick(6000) : pick(12); i > 0; --i) s += params[pick(16)];
        // Half of the sequences get no ending byte and stay open for whatever follows them. The
        // eight choices include BEL and Esc, which can end or cut a string.
        if (pick(2)) s += "~AMmc\\\x07\x1b"[pick(8)];
        break;
    }
    case 3:
        s = std::string("\x1b[") + huge[pick(6)] + (pick(2) ? ";" + std::string(huge[pick(6)]) : "") + "~ABM"[pick(4)];
        break;
    case 4:
        s = "\x1b[<";
        // Each of the 0 to 5 fields is a huge number, "-1" or nothing, sometimes with 0 to 299
        // appended. When the empty entry meets an appended number the field has an ordinary value,
        // so plausible fields mix with absurd ones.
        for (int i = pick(6); i > 0; --i) s += std::string(huge[pick(6)]) + (pick(2) ? std::to_string(pick(300)) : "") + ";";
        s += pick(2) ? "M" : "m";
        break;
    case 5:
        s.assign(size_t(pick(2000) + 1), '\0');
        break;
    case 6:
        s = "\x1b[M";
        // The three bytes stand for button, column and row and can have any value, control bytes
        // and cells far beyond the screen included.
        for (int i = 0; i < 3; ++i) s += char(rng());
        break;
    }
    return s;
}

TEST(TerminalInput, HostileInputSeeds) {
    struct RealKey {
        const char* bytes;
        const char* events;
    };
    const RealKey keys[] = {{"x", "K120"}, {"\r", "K13"}, {"\x1b[A", "E72"}};
    for (unsigned seed : {1u, 2u, 3u, 4u, 5u}) {
        std::mt19937 rng(seed);
        std::string stream;
        // This decoder is kept for all 300 bursts of a seed, so harm done to its state by one
        // burst would still show in the keys after later ones.
        InputDecoder after;  // garbage, the wait running out, then a real key
        for (int burst = 0; burst < 300; ++burst) {
            std::string b = hostile_burst(rng);
            stream += b;
            std::vector<InputEvent> out;
            input_feed(after, b, out);
            ASSERT_LE(after.pending.size(), PENDING_BOUND) << "seed " << seed << " burst " << burst;
            // Ends whatever the burst left open. Without it the real key below could be taken as
            // the rest of a cut sequence, as "A" would be after Esc [.
            input_timeout(after, out);
            ASSERT_FALSE(input_waiting(after));
            // What the burst itself produced does not matter here, so it is thrown away. Only the
            // real key must follow, exactly once and with nothing before it.
            out.clear();
            const RealKey& k = keys[burst % 3];
            input_feed(after, k.bytes, out);
            ASSERT_EQ(describe(out), k.events) << "seed " << seed << " burst " << burst;
        }

        // The whole stream at once and in random pieces: the same events,
        // every cell on the screen.
        InputDecoder whole, pieces;
        std::vector<InputEvent> once, cut;
        // No timeout happens in this part, so a sequence left open by one burst runs on into the
        // next. Both decoders see the same joined stream, and only the places where it is cut
        // differ.
        input_feed(whole, stream, once);
        for (size_t at = 0; at < stream.size();) {
            // Pieces are 1 to 97 bytes, and the last is shortened to what is left. A piece is
            // never empty, so the loop always moves on.
            size_t n = std::min(stream.size() - at, size_t(rng() % 97 + 1));
            input_feed(pieces, std::string_view(stream).substr(at, n), cut);
            ASSERT_LE(pieces.pending.size(), PENDING_BOUND) << "seed " << seed;
            at += n;
        }
        EXPECT_EQ(describe(cut), describe(once)) << "seed " << seed;
        // Checking one of the two lists is enough, since their descriptions, cells included, were
        // just compared.
        for (const InputEvent& e : once)
            if (e.kind == InputKind::Mouse) {
                ASSERT_GE(e.column, 1) << "seed " << seed;
                ASSERT_LE(e.column, 80) << "seed " << seed;
                ASSERT_GE(e.row, 1) << "seed " << seed;
                ASSERT_LE(e.row, 25) << "seed " << seed;
            }
    }
}

// ---- output ------------------------------------------------------------------------

// A small terminal: understands what the renderer may send (cursor
// position, erase display, SGR, cursor shown/hidden, UTF-8 text) and fails
// on anything else.
struct ModelTerminal {
    // Each cell keeps its character as UTF-8 and the whole colour sequence in force when it was
    // written. The state lives on between calls of apply, so an update can be laid over the
    // picture sent before it.
    std::string glyph[25][80];
    std::string sgr[25][80];
    std::string current_sgr = "\x1b[0m";
    int row = 0, col = 0;
    bool cursor_shown = true;
    // Counts every character written, also one equal to what was there, and is never reset. A test
    // that wants the cost of one update takes the difference before and after.
    int cells_written = 0;
    std::vector<std::string> order;  // "?25l", "H", "J", "m", "text", "?25h" as they came

    ModelTerminal() {
        // Marks cells that were never touched. An erased cell becomes a space, and an untouched
        // one also has an empty sgr, so it cannot match any expected cell, not even a real
        // question mark.
        for (auto& r : glyph)
            for (auto& g : r) g = "?";
    }

    // The ASSERT macros return from the enclosing function, which must therefore be void. A
    // failure ends only this call and the test that made it goes on. A sequence has to be complete
    // within one call, since nothing is kept of a partial one.
    void apply(const std::string& bytes) {
        size_t i = 0;
        while (i < bytes.size()) {
            unsigned char b = static_cast<unsigned char>(bytes[i]);
            if (b == 0x1b) {
                ASSERT_LT(i + 1, bytes.size());
                ASSERT_EQ(bytes[i + 1], '[');
                size_t j = i + 2;
                while (j < bytes.size() && ((bytes[j] >= '0' && bytes[j] <= '9') || bytes[j] == ';' || bytes[j] == '?'))
                    ++j;
                ASSERT_LT(j, bytes.size());
                std::string params = bytes.substr(i + 2, j - i - 2);
                char final = bytes[j];
                std::string whole = bytes.substr(i, j - i + 1);
                if (final == 'H') {
                    int r = 0, c = 0;
                    // Both numbers must be present. The short form Esc [ H, which real terminals
                    // take as the top left corner, fails here.
                    ASSERT_EQ(std::sscanf(params.c_str(), "%d;%d", &r, &c), 2) << whole;
                    ASSERT_GE(r, 1);
                    ASSERT_LE(r, 25);
                    ASSERT_GE(c, 1);
                    ASSERT_LE(c, 80);
                    row = r - 1;
                    col = c - 1;
                    order.push_back("H");
                } else if (final == 'J') {
                    ASSERT_EQ(params, "2");
                    // Erased cells take the colours in force at that moment and the cursor stays
                    // where it is, so the order of colour and erase matters to the result.
                    for (int r = 0; r < 25; ++r)
                        for (int c = 0; c < 80; ++c) {
                            glyph[r][c] = " ";
                            sgr[r][c] = current_sgr;
                        }
                    order.push_back("J");
                } else if (final == 'm') {
                    // The new sequence replaces the old one and is not added to it. That is right
                    // as long as each one starts with the reset 0, as all those expected in the
                    // Colours test do.
                    current_sgr = whole;
                    order.push_back("m");
                } else if (final == 'l' || final == 'h') {
                    ASSERT_EQ(params, "?25") << whole;
                    cursor_shown = final == 'h';
                    order.push_back(final == 'h' ? "?25h" : "?25l");
                } else {
                    FAIL() << "unexpected sequence " << testing::PrintToString(whole);
                }
                i = j + 1;
                continue;
            }
            ASSERT_GE(b, 0x20) << "control byte " << int(b);
            // The lead byte tells the length of the character: E2, for example, has the top bits
            // 1110 and so starts one of three bytes. b is unsigned, so bytes from 80 up also pass
            // the control check above.
            size_t n = b < 0x80 ? 1 : (b & 0xE0) == 0xC0 ? 2 : (b & 0xF0) == 0xE0 ? 3 : 4;
            // After the last column col is 80 and there is no wrapping. The renderer must send a
            // new position before it writes on the next row.
            ASSERT_LT(col, 80) << "written past the last column";
            glyph[row][col] = bytes.substr(i, n);
            sgr[row][col] = current_sgr;
            ++cells_written;
            ++col;
            // A run of characters makes one entry, however long. That keeps order short and lets
            // the tests look at the steps around the text.
            if (order.empty() || order.back() != "text") order.push_back("text");
            i += n;
        }
    }
};

TerminalPicture blank_picture(uint8_t attr = 0x07) {
    TerminalPicture p{};
    // The page is pairs of bytes, character then attribute, row after row, hence the step of 2.
    for (size_t i = 0; i < TEXT_PAGE_BYTES; i += 2) {
        p.page[i] = ' ';
        p.page[i + 1] = attr;
    }
    p.cursor_visible = true;
    return p;
}

// Columns and rows count from 0 here, while the terminal's sequences count from 1. Column 39 of
// row 11 is cell 11 * 80 + 39 = 919, at byte 1838. Nothing checks the range, so callers must stay
// within 80 by 25.
void set_cell(TerminalPicture& p, int col0, int row0, uint8_t ch, uint8_t attr) {
    p.page[(row0 * 80 + col0) * 2] = ch;
    p.page[(row0 * 80 + col0) * 2 + 1] = attr;
}

// The expected text and colours come from the renderer's own helpers, so this proves that the
// right cell reached the right place. Whether the helpers give the right values is left to the
// tests on code page 437 and on colours.
void expect_shows(const ModelTerminal& t, const TerminalPicture& p, ColorMode mode) {
    for (int r = 0; r < 25; ++r)
        for (int c = 0; c < 80; ++c) {
            const uint8_t* cell = &p.page[(r * 80 + c) * 2];
            ASSERT_EQ(t.glyph[r][c], cp437_to_utf8(cell[0])) << "column " << c + 1 << " row " << r + 1;
            ASSERT_EQ(t.sgr[r][c], render_attribute(cell[1], mode)) << "column " << c + 1 << " row " << r + 1;
        }
    // The position is compared only for a visible cursor, because a hidden one may be left
    // wherever the drawing ended.
    if (p.cursor_visible) {
        EXPECT_TRUE(t.cursor_shown);
        EXPECT_EQ(t.row, p.cursor_row);
        EXPECT_EQ(t.col, p.cursor_column);
    } else {
        EXPECT_FALSE(t.cursor_shown);
    }
}

TEST(TerminalRender, FirstPictureClearsAndSendsEveryCell) {
    TerminalPicture p = blank_picture(0x17);
    // Puts each of the 256 codes on the page as both character and attribute: three full rows and
    // 16 cells of the fourth. Control codes such as 0x1B are among them and must not reach the
    // terminal raw.
    for (int i = 0; i < 256; ++i) set_cell(p, i % 80, i / 80, uint8_t(i), uint8_t(i));
    p.cursor_column = 79;
    p.cursor_row = 24;
    ModelTerminal t;
    // A null previous picture means that nothing is known of the screen. All 80 * 25 = 2000 cells
    // are then expected, the blanks included.
    std::string out = render_update(nullptr, p, ColorMode::TrueColor);
    t.apply(out);
    EXPECT_EQ(t.order.front(), "?25l");
    EXPECT_EQ(t.cells_written, 2000);
    expect_shows(t, p, ColorMode::TrueColor);
    EXPECT_EQ(t.order.back(), "?25h");
}

TEST(TerminalRender, AllOfCodePage437ShowsAsItsCharacters) {
    TerminalPicture p = blank_picture();
    for (int i = 0; i < 256; ++i) set_cell(p, i % 80, i / 80, uint8_t(i), 0x07);
    ModelTerminal t;
    t.apply(render_update(nullptr, p, ColorMode::Palette16));
    EXPECT_EQ(t.glyph[0][0], " ");               // 0 is a blank
    EXPECT_EQ(t.glyph[0][1], "\u263A");          // 1 the smiling face
    EXPECT_EQ(t.glyph[0][65], "A");
    EXPECT_EQ(t.glyph[1][130 - 80], "\u00E9");   // é
    EXPECT_EQ(t.glyph[2][201 - 160], "\u2554");  // ╔
    EXPECT_EQ(t.glyph[2][205 - 160], "\u2550");  // ═
    EXPECT_EQ(t.glyph[2][176 - 160], "\u2591");  // ░
    EXPECT_EQ(t.glyph[3][254 - 240], "\u25A0");  // ■
    EXPECT_EQ(t.glyph[3][255 - 240], "\u00A0");  // the last code, a no-break space
    for (int i = 1; i < 256; ++i) EXPECT_NE(cp437_to_unicode(uint8_t(i)), 0u) << i;
}

TEST(TerminalRender, NothingChangedSendsNothing) {
    TerminalPicture p = blank_picture(0x1F);
    p.cursor_column = 3;
    p.cursor_row = 4;
    // The same picture stands on both sides, so not even the cursor may be hidden and shown again.
    // The second call asks the same with the cursor hidden.
    EXPECT_EQ(render_update(&p, p, ColorMode::TrueColor), "");
    p.cursor_visible = false;
    EXPECT_EQ(render_update(&p, p, ColorMode::TrueColor), "");
}

TEST(TerminalRender, OnlyTheChangedCellsAreSent) {
    TerminalPicture a = blank_picture(0x17);
    a.cursor_column = 0;
    a.cursor_row = 0;
    TerminalPicture b = a;
    set_cell(b, 39, 11, 'X', 0x1E);
    set_cell(b, 5, 20, 205, 0x17);
    ModelTerminal t;
    t.apply(render_update(nullptr, a, ColorMode::TrueColor));
    int before = t.cells_written;
    std::string out = render_update(&a, b, ColorMode::TrueColor);
    t.apply(out);
    EXPECT_EQ(t.cells_written - before, 2);
    expect_shows(t, b, ColorMode::TrueColor);
    // Searching backwards from position 0 can match only at the very start, so this tests the
    // prefix.
    EXPECT_EQ(out.rfind("\x1b[?25l", 0), 0u) << "cursor hidden first";
    EXPECT_LT(out.size(), 120u);
}

TEST(TerminalRender, ShortGapsAreWrittenOverLongOnesJumped) {
    TerminalPicture a = blank_picture(0x17);
    a.cursor_visible = false;
    TerminalPicture b = a;
    set_cell(b, 10, 3, 'a', 0x17);
    set_cell(b, 12, 3, 'b', 0x17);  // one unchanged blank between: rewritten
    set_cell(b, 60, 3, 'c', 0x17);  // far away: jumped to
    std::string out = render_update(&a, b, ColorMode::Palette16);
    // With the cursor hidden in both pictures no cursor sequences are mixed in, and the output can
    // be compared exactly. Row 3 and column 10 are sent as 4;11, and column 60 as 61. The colours
    // are sent once, since 0x17 still holds after the jump.
    EXPECT_EQ(out, "\x1b[4;11H\x1b[0;37;44ma b\x1b[4;61Hc");
    ModelTerminal t;
    t.apply(render_update(nullptr, a, ColorMode::Palette16));
    t.apply(out);
    expect_shows(t, b, ColorMode::Palette16);
}

TEST(TerminalRender, RandomChangesAlwaysLeaveTheRightPicture) {
    std::mt19937 rng(7);
    for (ColorMode mode : {ColorMode::TrueColor, ColorMode::Palette16, ColorMode::Monochrome}) {
        TerminalPicture p = blank_picture(0x07);
        ModelTerminal t;
        t.apply(render_update(nullptr, p, mode));
        for (int round = 0; round < 60; ++round) {
            // Each round starts from the picture of the round before, on the same terminal. A cell
            // left wrong by one update stays wrong until it is changed again, so errors are not
            // wiped by a fresh start.
            TerminalPicture q = p;
            // This may be 0, and then only the cursor can differ.
            int changes = int(rng() % 40);
            for (int k = 0; k < changes; ++k) {
                int col = int(rng() % 80), row = int(rng() % 25);
                int len = 1 + int(rng() % 12);
                uint8_t attr = uint8_t(rng());
                // A run has one attribute and changing characters, and it stops at the right edge.
                // Without the limit on the column, set_cell would go on into the next row or, from
                // the last row, past the page.
                for (int j = 0; j < len && col + j < 80; ++j) set_cell(q, col + j, row, uint8_t(rng()), attr);
            }
            q.cursor_visible = rng() % 3 != 0;
            q.cursor_column = int(rng() % 80);
            q.cursor_row = int(rng() % 25);
            t.apply(render_update(&p, q, mode));
            // A fatal failure in expect_shows returns only from that function. This wrapper stops
            // the test as well, so one wrong picture does not repeat itself through the remaining
            // rounds.
            ASSERT_NO_FATAL_FAILURE(expect_shows(t, q, mode)) << "round " << round;
            p = q;
        }
    }
}

TEST(TerminalRender, CursorHiddenWhileDrawingAndShownWhereItStands) {
    TerminalPicture a = blank_picture();
    a.cursor_column = 79;
    a.cursor_row = 24;
    TerminalPicture b = a;
    set_cell(b, 0, 0, 'Q', 0x07);
    b.cursor_column = 1;
    b.cursor_row = 0;
    std::string out = render_update(&a, b, ColorMode::TrueColor);
    ModelTerminal t;
    t.apply(out);
    // Must come before the look at the last entry but one, which needs at least two entries to
    // exist.
    ASSERT_GE(t.order.size(), 4u);
    EXPECT_EQ(t.order.front(), "?25l");
    // After the last character the terminal's cursor stands behind it, so the position has to be
    // sent again before the cursor is shown.
    EXPECT_EQ(t.order[t.order.size() - 2], "H");
    EXPECT_EQ(t.order.back(), "?25h");

    // A parked cursor stays hidden: a box is open.
    TerminalPicture c = b;
    c.cursor_visible = false;
    set_cell(c, 30, 10, 201, 0x20);
    out = render_update(&b, c, ColorMode::TrueColor);
    EXPECT_EQ(out.find("\x1b[?25h"), std::string::npos);
    EXPECT_EQ(out.rfind("\x1b[?25l", 0), 0u);
    // Drawing again while it is parked does not hide it again.
    TerminalPicture d = c;
    set_cell(d, 31, 10, 205, 0x20);
    out = render_update(&c, d, ColorMode::TrueColor);
    // The search text is the common start of the show and the hide sequence, so it rules out both.
    EXPECT_EQ(out.find("\x1b[?25"), std::string::npos);
    // The cursor alone moving: one position, no drawing.
    TerminalPicture e = b;
    e.cursor_column = 40;
    EXPECT_EQ(render_update(&b, e, ColorMode::TrueColor), "\x1b[1;41H");
}

// In an attribute byte the low four bits are the foreground, the next three the background, and
// the top bit is blinking. 0x9E is therefore yellow, 14, on blue, 1, blinking.
struct AttributeCase {
    uint8_t attr;
    ColorMode mode;
    const char* sgr;
};

TEST(TerminalRender, Colours) {
    const AttributeCase cases[] = {
        // The exact VGA colours: light grey on blue, yellow on blue, brown (not dark yellow).
        {0x17, ColorMode::TrueColor, "\x1b[0;38;2;170;170;170;48;2;0;0;170m"},
        {0x1E, ColorMode::TrueColor, "\x1b[0;38;2;255;255;85;48;2;0;0;170m"},
        {0x06, ColorMode::TrueColor, "\x1b[0;38;2;170;85;0;48;2;0;0;0m"},
        {0x60, ColorMode::TrueColor, "\x1b[0;38;2;0;0;0;48;2;170;85;0m"},
        {0x4F, ColorMode::TrueColor, "\x1b[0;38;2;255;255;255;48;2;170;0;0m"},
        {0x9E, ColorMode::TrueColor, "\x1b[0;5;38;2;255;255;85;48;2;0;0;170m"},
        // The 16 colours, PC order turned into ANSI order: PC 1 blue is ANSI 4, PC 4 red ANSI 1.
        {0x17, ColorMode::Palette16, "\x1b[0;37;44m"},
        {0x1E, ColorMode::Palette16, "\x1b[0;93;44m"},
        {0x41, ColorMode::Palette16, "\x1b[0;34;41m"},
        {0x2F, ColorMode::Palette16, "\x1b[0;97;42m"},
        {0x63, ColorMode::Palette16, "\x1b[0;36;43m"},
        {0x70, ColorMode::Palette16, "\x1b[0;30;47m"},
        {0x0C, ColorMode::Palette16, "\x1b[0;91;40m"},
        {0x8A, ColorMode::Palette16, "\x1b[0;5;92;40m"},
        // No colour: bright is bold, foreground 1 underlined, background 7 reversed.
        {0x07, ColorMode::Monochrome, "\x1b[0m"},
        {0x0F, ColorMode::Monochrome, "\x1b[0;1m"},
        {0x01, ColorMode::Monochrome, "\x1b[0;4m"},
        {0x09, ColorMode::Monochrome, "\x1b[0;1;4m"},
        {0x70, ColorMode::Monochrome, "\x1b[0;7m"},
        {0x87, ColorMode::Monochrome, "\x1b[0;5m"},
        {0x1F, ColorMode::Monochrome, "\x1b[0;1m"},
    };
    // Every expected string begins with 0, which clears what the previous attribute set. A blink
    // or bold would otherwise carry over to the cells that follow.
    for (const AttributeCase& c : cases)
        EXPECT_EQ(render_attribute(c.attr, c.mode), c.sgr) << "attribute " << int(c.attr) << " mode " << int(c.mode);
}

TEST(TerminalRender, VgaValues) {
    // Bits 2, 1 and 0 of the index give red, green and blue at AA, and bit 3 adds 55 to all three.
    // Index 6 is the exception: the rule would give AAAA00, but its green is 55, which makes
    // brown.
    const uint32_t expected[16] = {0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
                                   0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF};
    for (int i = 0; i < 16; ++i) EXPECT_EQ(vga_rgb(uint8_t(i)), expected[i]) << i;
}

TEST(TerminalRender, BlinkingCellsBlink) {
    TerminalPicture a = blank_picture(0x17);
    TerminalPicture b = a;
    set_cell(b, 2, 2, '*', 0x9C);  // bright red blinking on blue
    for (ColorMode mode : {ColorMode::TrueColor, ColorMode::Palette16, ColorMode::Monochrome}) {
        std::string out = render_update(&a, b, mode);
        EXPECT_NE(out.find(render_attribute(0x9C, mode)), std::string::npos);
        EXPECT_NE(render_attribute(0x9C, mode).find(";5"), std::string::npos);
        // 0x1C is the same colour pair without the top bit, so the blink must come from that bit
        // alone.
        EXPECT_EQ(render_attribute(0x1C, mode).find(";5;"), std::string::npos);
    }
}

TEST(TerminalRender, FullScreenCostsAFewKilobytes) {
    // The title frame's kind of screen: one colour pair almost everywhere.
    TerminalPicture p = blank_picture(0x17);
    for (int c = 1; c < 79; ++c) {
        set_cell(p, c, 0, 205, 0x17);
        set_cell(p, c, 24, 205, 0x17);
    }
    std::string out = render_update(nullptr, p, ColorMode::TrueColor);
    // The limit adds one byte for each of the 2000 cells, 12 for a position on each of 25 rows,
    // 200 for the rest, and 2 extra for each of the 156 line characters, which take three bytes in
    // UTF-8. That is 2812 bytes and leaves no room for colours sent with every cell.
    EXPECT_LT(out.size(), 2000u + 25 * 12 + 200 + 2 * 78 * 2);
}

// ---- speaker --------------------------------------------------------------------

struct Interval {
    // A frequency of 0 is silence that still lasts its ms.
    unsigned hz, ms;
};

// Renders the waits one after another as the backend does.
std::vector<int16_t> render(SquareWave& w, const std::vector<Interval>& steps, std::vector<size_t>* counts = nullptr) {
    std::vector<int16_t> all;
    for (const Interval& s : steps) {
        w.hz = s.hz;
        size_t n = wave_samples_for(w, s.ms);
        if (counts) counts->push_back(n);
        size_t at = all.size();
        all.resize(at + n);
        // The address is taken after the resize, which may have moved the samples.
        wave_render(w, all.data() + at, n);
    }
    return all;
}

// Compares neighbours inside the range from to to - 1, so a change exactly at its start is not
// counted. Silence counts as not positive, the same as the lower half of the wave.
int sign_changes(const std::vector<int16_t>& s, size_t from, size_t to) {
    int n = 0;
    for (size_t i = from + 1; i < to; ++i)
        if ((s[i] > 0) != (s[i - 1] > 0)) ++n;
    return n;
}

TEST(Speaker, ChimeHasItsThreeFrequenciesAndExactLengths) {
    SquareWave w;  // 48000 a second
    std::vector<size_t> counts;
    std::vector<int16_t> s = render(w, {{1000, 80}, {2000, 80}, {4000, 80}, {0, 0}}, &counts);
    ASSERT_EQ(counts.size(), 4u);
    EXPECT_EQ(counts[0], 3840u);  // 80 ms * 48 samples
    EXPECT_EQ(counts[1], 3840u);
    EXPECT_EQ(counts[2], 3840u);
    EXPECT_EQ(s.size(), 11520u);
    // A square wave of f Hz changes sign 2f times a second: 160, 320 and 640
    // times in 80 ms (one fewer inside an interval that starts on a change).
    EXPECT_NEAR(sign_changes(s, 0, 3840), 160, 1);
    EXPECT_NEAR(sign_changes(s, 3840, 7680), 320, 1);
    EXPECT_NEAR(sign_changes(s, 7680, 11520), 640, 1);
    // Only the two levels may occur. A zero or an in-between value at a change of frequency would
    // fail here.
    for (int16_t v : s) EXPECT_TRUE(v == w.amplitude || v == -w.amplitude);
}

TEST(Speaker, WaitsAreCountedWithoutLosingFractions) {
    SquareWave w;
    w.rate = 44100;  // 44.1 samples a millisecond
    size_t total = 0;
    for (int i = 0; i < 1000; ++i) {
        size_t n = wave_samples_for(w, 1);
        EXPECT_TRUE(n == 44 || n == 45);
        total += n;
    }
    // Each wait is 44 samples with 0.1 carried, and every tenth wait gives 45: 900 * 44 + 100 * 45
    // = 44100. The carry is then back to 0, which the sums below start from.
    EXPECT_EQ(total, 44100u);
    EXPECT_EQ(wave_samples_for(w, 138), 6085u);  // 138 * 44.1 = 6085.8, the .8 carried
    EXPECT_EQ(wave_samples_for(w, 1), 44u);       // 44.1 + .8 = 44.9: 44, .9 carried
    EXPECT_EQ(wave_samples_for(w, 1), 45u);       // 44.1 + .9 = 45.0
}

TEST(Speaker, RisingSweepLastsItsSumOfWaits) {
    // sound_rise with a middle wait of 1 ms: 9*5 + 11*3 + 30*1 + 10*3 = 138 ms.
    std::vector<Interval> steps;
    for (unsigned i = 1; i <= 60; ++i) {
        // Both frequency and wait depend on the step: step 20 is 2000 Hz for 3 ms and step 21 is
        // 2100 Hz for 1 ms.
        unsigned ms = i <= 9 ? 5 : i <= 20 ? 3 : i <= 50 ? 1 : 3;
        steps.push_back({100 * i, ms});
    }
    SquareWave w;
    std::vector<size_t> counts;
    std::vector<int16_t> s = render(w, steps, &counts);
    EXPECT_EQ(s.size(), 138u * 48);
    // At 48000 a second each millisecond is exactly 48 samples, so no fraction is carried and each
    // step can be checked by itself.
    for (size_t i = 0; i < counts.size(); ++i) EXPECT_EQ(counts[i], steps[i].ms * 48u) << "step " << i + 1;
    // The first step, 100 Hz for 5 ms: half a cycle of 240 samples up, so it
    // has not yet changed sign.
    EXPECT_EQ(sign_changes(s, 0, 240), 0);
}

TEST(Speaker, AFrequencyChangeKeepsThePhase) {
    SquareWave w;
    // 300 Hz for 1 ms: 48 samples of its 80-sample positive half; the wave
    // is 0.3 of a cycle on. 600 Hz goes on from there: 16 more samples to
    // reach the half (9600 of 24000 left at 600 a sample). Started afresh it
    // would hold the positive half for 40 samples.
    std::vector<int16_t> s = render(w, {{300, 1}, {600, 2}});
    size_t run = 0;
    while (run < s.size() && s[run] > 0) ++run;
    // 48 samples of the first tone and 16 of the second. A phase reset at the change would give 48
    // + 40 = 88.
    EXPECT_EQ(run, 64u);
    // Silence is zero, and the phase waits for the next tone.
    SquareWave q;
    std::vector<int16_t> t = render(q, {{0, 2}});
    for (int16_t v : t) EXPECT_EQ(v, 0);
}

}  // namespace

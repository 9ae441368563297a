// The four speaker sounds on the virtual clock. Built once per mid-sweep
// wait (1 and 2 ms), as the deliverables link them.
#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "platform/platform.h"
#include "platform/scripted.h"
#include "popwin/popwin.h"

// One suite name per build, so the two runs are told apart.
#if POPWIN_SWEEP_MID_DELAY_MS == 1
#define SOUNDS SoundsSweep1
#else
#define SOUNDS SoundsSweep2
#endif

// Found by the vector comparisons, so not in the unnamed namespace.
bool operator==(const ToneEvent& a, const ToneEvent& b) { return a.at_ms == b.at_ms && a.hz == b.hz; }

namespace {

constexpr unsigned MID = POPWIN_SWEEP_MID_DELAY_MS;
static_assert(MID == 1 || MID == 2);

// 9 x 5 + 11 x 3 + 30 x MID + 10 x 3 and 10 x 3 + 30 x MID + 11 x 3 + 9 x 2.
constexpr uint64_t RISE_MS = MID == 1 ? 138 : 168;
constexpr uint64_t FALL_MS = MID == 1 ? 111 : 141;

unsigned rise_wait(int step) {
    if (step <= 9) return 5;
    if (step <= 20) return 3;
    if (step <= 50) return MID;
    return 3;
}

unsigned fall_wait(int step) {
    if (step >= 51) return 3;
    if (step >= 21) return MID;
    if (step >= 10) return 3;
    return 2;
}

std::vector<ToneEvent> rise_expected() {
    std::vector<ToneEvent> v;
    uint64_t t = 0;
    for (int i = 1; i <= 60; ++i) {
        v.push_back({t, unsigned(100 * i)});
        t += rise_wait(i);
    }
    v.push_back({t, 0});
    return v;
}

std::vector<ToneEvent> fall_expected() {
    std::vector<ToneEvent> v;
    uint64_t t = 0;
    for (int i = 60; i >= 1; --i) {
        v.push_back({t, unsigned(100 * i)});
        t += fall_wait(i);
    }
    v.push_back({t, 0});
    return v;
}

enum class Effect { Click, Chime, Rise, Fall };

void play(Effect e) {
    switch (e) {
    case Effect::Click: sound_click(); break;
    case Effect::Chime: sound_chime(); break;
    case Effect::Rise: sound_rise(); break;
    case Effect::Fall: sound_fall(); break;
    }
}

const char* name(Effect e) {
    switch (e) {
    case Effect::Click: return "click";
    case Effect::Chime: return "chime";
    case Effect::Rise: return "rise";
    case Effect::Fall: return "fall";
    }
    return "";
}

struct Played {
    std::vector<ToneEvent> tones;  // times from the start of the effect
    uint64_t length_ms;
};

// Plays one effect a while into the run, so that times are not all from 0.
Played play_alone(Effect e) {
    script_reset();
    uint64_t start = 0, end = 0;
    run_program([&] {
        popwin_init();
        clk_delay(1000);
        start = script_now_ms();
        play(e);
        end = script_now_ms();
    });
    Played p{{}, end - start};
    for (const ToneEvent& t : script_tones()) p.tones.push_back({t.at_ms - start, t.hz});
    return p;
}

void print_tones(const std::vector<ToneEvent>& tones, std::ostream& out) {
    for (const ToneEvent& t : tones) out << t.at_ms << ":" << t.hz << " ";
}

}  // namespace

TEST(SOUNDS, TheLinkedMidSweepWaitIsTheDeliverables) { EXPECT_EQ(unsigned(SWEEP_MID_DELAY_MS), MID); }

TEST(SOUNDS, ClickIs200HzFor10Ms) {
    Played p = play_alone(Effect::Click);
    EXPECT_EQ(p.tones, (std::vector<ToneEvent>{{0, 200}, {10, 0}}));
    EXPECT_EQ(p.length_ms, 10u);
}

TEST(SOUNDS, ChimeIsThreeNotesOf80Ms) {
    Played p = play_alone(Effect::Chime);
    EXPECT_EQ(p.tones, (std::vector<ToneEvent>{{0, 1000}, {80, 2000}, {160, 4000}, {240, 0}}));
    EXPECT_EQ(p.length_ms, 240u);
}

TEST(SOUNDS, RiseSteps100To6000Hz) {
    Played p = play_alone(Effect::Rise);
    std::vector<ToneEvent> want = rise_expected();
    EXPECT_EQ(p.tones, want) << [&] {
        std::ostringstream s;
        print_tones(p.tones, s);
        return s.str();
    }();
    EXPECT_EQ(want.back().at_ms, RISE_MS);
    EXPECT_EQ(p.length_ms, RISE_MS);
    // Spot checks of the table's boundaries: steps 9/10, 20/21, 50/51.
    ASSERT_EQ(p.tones.size(), 61u);
    EXPECT_EQ(p.tones[9].at_ms, 45u);                  // step 10 starts after nine of 5 ms
    EXPECT_EQ(p.tones[20].at_ms, 45u + 33u);           // step 21 after eleven of 3 ms
    EXPECT_EQ(p.tones[50].at_ms, 78u + 30u * MID);     // step 51
    EXPECT_EQ(p.tones[59].hz, 6000u);
}

TEST(SOUNDS, FallSteps6000To100HzAndEndsFasterThanTheRiseStarts) {
    Played p = play_alone(Effect::Fall);
    std::vector<ToneEvent> want = fall_expected();
    EXPECT_EQ(p.tones, want) << [&] {
        std::ostringstream s;
        print_tones(p.tones, s);
        return s.str();
    }();
    EXPECT_EQ(want.back().at_ms, FALL_MS);
    EXPECT_EQ(p.length_ms, FALL_MS);
    ASSERT_EQ(p.tones.size(), 61u);
    EXPECT_EQ(p.tones[0].hz, 6000u);
    EXPECT_EQ(p.tones[10].at_ms, 30u);                 // step 50 after ten of 3 ms
    EXPECT_EQ(p.tones[40].at_ms, 30u + 30u * MID);     // step 20
    EXPECT_EQ(p.tones[51].at_ms, 63u + 30u * MID);     // step 9: the last nine wait 2 ms
    EXPECT_EQ(p.tones[59].hz, 100u);
}

TEST(SOUNDS, EachEndsSilentWithNoGapBefore) {
    for (Effect e : {Effect::Click, Effect::Chime, Effect::Rise, Effect::Fall}) {
        SCOPED_TRACE(name(e));
        Played p = play_alone(e);
        ASSERT_GE(p.tones.size(), 2u);
        EXPECT_EQ(p.tones.back().hz, 0u);
        EXPECT_EQ(p.tones.back().at_ms, p.length_ms) << "silence comes when the effect ends";
        for (size_t i = 0; i + 1 < p.tones.size(); ++i) EXPECT_NE(p.tones[i].hz, 0u) << "gap at " << i;
    }
}

TEST(SOUNDS, NothingAtAllWithSoundOff) {
    for (Effect e : {Effect::Click, Effect::Chime, Effect::Rise, Effect::Fall}) {
        SCOPED_TRACE(name(e));
        script_reset();
        uint64_t before = 0, after = 1;
        run_program([&] {
            popwin_init();
            popwin.sound_on = 0;
            before = script_now_ms();
            play(e);
            after = script_now_ms();
        });
        EXPECT_TRUE(script_tones().empty());
        EXPECT_EQ(after, before) << "no wait either";
        popwin.sound_on = 1;
    }
}

TEST(SOUNDS, KeysTypedMeanwhileStayPending) {
    script_reset();
    script_key_during_next_wait('x');
    script_extended_during_next_wait(72);
    std::vector<int> keys;
    run_program([&] {
        popwin_init();
        sound_rise();
        while (kbd_key_pressed()) keys.push_back(kbd_read_key());
    });
    EXPECT_EQ(keys, (std::vector<int>{'x', 0, 72}));
}

TEST(SOUNDS, EffectsPlayBackToBack) {
    script_reset();
    run_program([] {
        popwin_init();
        sound_rise();
        sound_fall();
        sound_chime();
        sound_click();
    });
    const auto& tones = script_tones();
    ASSERT_EQ(tones.size(), 61u + 61u + 4u + 2u);
    EXPECT_EQ(tones[61].at_ms, RISE_MS);
    EXPECT_EQ(tones[61].hz, 6000u);
    EXPECT_EQ(tones[122].at_ms, RISE_MS + FALL_MS);
    EXPECT_EQ(tones[122].hz, 1000u);
    EXPECT_EQ(tones[126].at_ms, RISE_MS + FALL_MS + 240u);
    EXPECT_EQ(tones[126].hz, 200u);
    EXPECT_EQ(script_now_ms(), RISE_MS + FALL_MS + 250u);
}

// The four speaker sounds on the virtual clock. Built once with each
// mid-sweep wait (1 and 2 ms); the sweeps are checked against the steps of
// the wait this build links.
#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "platform.h"
#include "scripted.h"
#include "popwin.h"

// Found by the vector comparisons, so not in the unnamed namespace.
bool operator==(const ToneEvent& a, const ToneEvent& b) { return a.at_ms == b.at_ms && a.hz == b.hz; }

namespace {

// Steps `first` to `last` of a sweep (step i sounds 100 x i Hz), each
// followed by a wait of `wait_ms`.
struct StepRun {
    int first, last;
    unsigned wait_ms;
};

// The sweeps' steps with each mid-sweep wait, and how long each sweep lasts.
struct Sweeps {
    int mid_delay_ms;
    std::vector<StepRun> rise;
    uint64_t rise_ms;
    std::vector<StepRun> fall;
    uint64_t fall_ms;
};

const Sweeps SWEEPS_WITH_WAIT[] = {
    {1, {{1, 9, 5}, {10, 20, 3}, {21, 50, 1}, {51, 60, 3}}, 138, {{60, 51, 3}, {50, 21, 1}, {20, 10, 3}, {9, 1, 2}}, 111},
    {2, {{1, 9, 5}, {10, 20, 3}, {21, 50, 2}, {51, 60, 3}}, 168, {{60, 51, 3}, {50, 21, 2}, {20, 10, 3}, {9, 1, 2}}, 141},
};

// The sweeps of the wait this build links.
const Sweeps& linked_sweeps() {
    for (const Sweeps& s : SWEEPS_WITH_WAIT)
        if (s.mid_delay_ms == SWEEP_MID_DELAY_MS) return s;
    ADD_FAILURE() << "no sweeps for a mid-sweep wait of " << SWEEP_MID_DELAY_MS << " ms";
    return SWEEPS_WITH_WAIT[0];
}

// The tones of a sweep, from its start: one per step, then silence.
std::vector<ToneEvent> tones_of(const std::vector<StepRun>& runs) {
    std::vector<ToneEvent> v;
    uint64_t t = 0;
    for (const StepRun& run : runs) {
        int direction = run.last >= run.first ? 1 : -1;
        for (int step = run.first; step != run.last + direction; step += direction) {
            v.push_back({t, unsigned(100 * step)});
            t += run.wait_ms;
        }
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

TEST(Sounds, ClickIs200HzFor10Ms) {
    Played p = play_alone(Effect::Click);
    EXPECT_EQ(p.tones, (std::vector<ToneEvent>{{0, 200}, {10, 0}}));
    EXPECT_EQ(p.length_ms, 10u);
}

TEST(Sounds, ChimeIsThreeNotesOf80Ms) {
    Played p = play_alone(Effect::Chime);
    EXPECT_EQ(p.tones, (std::vector<ToneEvent>{{0, 1000}, {80, 2000}, {160, 4000}, {240, 0}}));
    EXPECT_EQ(p.length_ms, 240u);
}

TEST(Sounds, RiseSteps100To6000Hz) {
    const Sweeps& s = linked_sweeps();
    const unsigned mid = unsigned(s.mid_delay_ms);
    Played p = play_alone(Effect::Rise);
    std::vector<ToneEvent> want = tones_of(s.rise);
    EXPECT_EQ(p.tones, want) << [&] {
        std::ostringstream out;
        print_tones(p.tones, out);
        return out.str();
    }();
    EXPECT_EQ(want.back().at_ms, s.rise_ms);
    EXPECT_EQ(p.length_ms, s.rise_ms);
    // Spot checks where the sweep's steps change their wait: steps 9/10, 20/21, 50/51.
    ASSERT_EQ(p.tones.size(), 61u);
    EXPECT_EQ(p.tones[9].at_ms, 45u);                  // step 10 starts after nine of 5 ms
    EXPECT_EQ(p.tones[20].at_ms, 45u + 33u);           // step 21 after eleven of 3 ms
    EXPECT_EQ(p.tones[50].at_ms, 78u + 30u * mid);     // step 51
    EXPECT_EQ(p.tones[59].hz, 6000u);
}

TEST(Sounds, FallSteps6000To100HzAndEndsFasterThanTheRiseStarts) {
    const Sweeps& s = linked_sweeps();
    const unsigned mid = unsigned(s.mid_delay_ms);
    Played p = play_alone(Effect::Fall);
    std::vector<ToneEvent> want = tones_of(s.fall);
    EXPECT_EQ(p.tones, want) << [&] {
        std::ostringstream out;
        print_tones(p.tones, out);
        return out.str();
    }();
    EXPECT_EQ(want.back().at_ms, s.fall_ms);
    EXPECT_EQ(p.length_ms, s.fall_ms);
    ASSERT_EQ(p.tones.size(), 61u);
    EXPECT_EQ(p.tones[0].hz, 6000u);
    EXPECT_EQ(p.tones[10].at_ms, 30u);                 // step 50 after ten of 3 ms
    EXPECT_EQ(p.tones[40].at_ms, 30u + 30u * mid);     // step 20
    EXPECT_EQ(p.tones[51].at_ms, 63u + 30u * mid);     // step 9: the last nine wait 2 ms
    EXPECT_EQ(p.tones[59].hz, 100u);
}

TEST(Sounds, EachEndsSilentWithNoGapBefore) {
    for (Effect e : {Effect::Click, Effect::Chime, Effect::Rise, Effect::Fall}) {
        SCOPED_TRACE(name(e));
        Played p = play_alone(e);
        ASSERT_GE(p.tones.size(), 2u);
        EXPECT_EQ(p.tones.back().hz, 0u);
        EXPECT_EQ(p.tones.back().at_ms, p.length_ms) << "silence comes when the effect ends";
        for (size_t i = 0; i + 1 < p.tones.size(); ++i) EXPECT_NE(p.tones[i].hz, 0u) << "gap at " << i;
    }
}

TEST(Sounds, NothingAtAllWithSoundOff) {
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

TEST(Sounds, KeysTypedMeanwhileStayPending) {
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

TEST(Sounds, EffectsPlayBackToBack) {
    const Sweeps& s = linked_sweeps();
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
    EXPECT_EQ(tones[61].at_ms, s.rise_ms);
    EXPECT_EQ(tones[61].hz, 6000u);
    EXPECT_EQ(tones[122].at_ms, s.rise_ms + s.fall_ms);
    EXPECT_EQ(tones[122].hz, 1000u);
    EXPECT_EQ(tones[126].at_ms, s.rise_ms + s.fall_ms + 240u);
    EXPECT_EQ(tones[126].hz, 200u);
    EXPECT_EQ(script_now_ms(), s.rise_ms + s.fall_ms + 250u);
}

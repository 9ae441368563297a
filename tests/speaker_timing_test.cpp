// The stream the speaker's device plays when the process wakes late from
// its waits, as on a busy machine, and when the program pauses between
// sounds. The clock is the test's.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "speaker_wave.h"

namespace {

constexpr int64_t MS = 1000000;
// 50000 samples a second, 20 us each: every time below is a whole number
// of samples, so what is heard can be compared sample for sample.
constexpr unsigned RATE = 50000;
constexpr int64_t SAMPLE_NS = 20000;

// A device that plays what it is given in real time, and nothing while it
// has nothing.
struct Device {
    std::vector<int16_t> heard;
    bool started = false;
    int64_t plays_until = 0;

    bool running(int64_t now) const { return started && plays_until > now; }
    size_t queued(int64_t now) const { return running(now) ? size_t((plays_until - now) / SAMPLE_NS) : 0; }
    void give(const std::vector<int16_t>& s, int64_t now) {
        if (started && plays_until < now) heard.resize(heard.size() + size_t((now - plays_until) / SAMPLE_NS), 0);
        if (!running(now)) plays_until = now;
        started = true;
        heard.insert(heard.end(), s.begin(), s.end());
        plays_until += int64_t(s.size()) * SAMPLE_NS;
    }
};

// The backend's use of the timeline, on a clock that moves only when the
// program works, sleeps or wakes late.
struct BusyMachine {
    SquareWave wave;
    SpeakerTimeline timeline;
    Device device;
    int64_t clock = 1000 * MS;
    int restarts = 0;

    BusyMachine() { wave.rate = RATE; }
    void queue(const TimedSound& sound) {
        if (!device.running(clock) || sound.restart) {
            restarts += sound.restart;
            size_t lead = sound.lead_ns > 0 ? size_t(sound.lead_ns / SAMPLE_NS) : 0;
            size_t queued = device.queued(clock);
            if (queued < lead) device.give(std::vector<int16_t>(lead - queued, 0), clock);
        }
        std::vector<int16_t> s(sound.samples);
        wave_render(wave, s.data(), s.size());
        device.give(s, clock);
    }
    void tone(unsigned hz) {
        TimedSound pause = timeline_pause(timeline, wave, clock);
        if (pause.samples > 0) queue(pause);
        wave.hz = hz;
    }
    // Sleeps to the wait's deadline and wakes `late_ns` after it; a deadline
    // already past is no sleep at all.
    void wait(unsigned ms, int64_t late_ns) {
        TimedSound w = timeline_wait(timeline, wave, clock, ms);
        queue(w);
        if (w.deadline_ns > clock) clock = w.deadline_ns + late_ns;
        timeline_back(timeline, clock);
    }
    void work(int64_t ns) { clock += ns; }
};

// The program's waits and pauses back to back, as the PC's speaker sounds
// them, behind the cushion's silence.
struct Ideal {
    SquareWave wave;
    std::vector<int16_t> stream;
    Ideal() {
        wave.rate = RATE;
        sound(0, SpeakerTimeline{}.cushion_ns);
    }
    void sound(unsigned hz, int64_t ns) {
        wave.hz = hz;
        size_t n = wave_samples_for_ns(wave, uint64_t(ns));
        size_t at = stream.size();
        stream.resize(at + n);
        wave_render(wave, stream.data() + at, n);
    }
};

// Wakes up to 25 ms late, a different lateness each time, within the cushion.
struct Lateness {
    uint32_t state = 12345;
    int64_t next() {
        state = state * 1103515245u + 12345u;
        return int64_t((state >> 8) % 1250) * SAMPLE_NS;
    }
};

unsigned fall_wait(int step) { return step >= 51 ? 3 : step >= 21 ? 2 : step >= 10 ? 3 : 2; }

// Where the stream first differs from the ideal one, in samples (-1: the same).
long first_difference(const std::vector<int16_t>& got, const std::vector<int16_t>& want) {
    size_t n = std::min(got.size(), want.size());
    for (size_t i = 0; i < n; ++i)
        if (got[i] != want[i]) return long(i);
    return got.size() == want.size() ? -1 : long(n);
}

TEST(SpeakerTiming, LateWakesLeaveTheClickAndTheFallExactToTheSample) {
    struct Case {
        const char* name;
        int64_t drawing_ns;  // the program's work between the two sounds
        int64_t step_ns;     // its work between two steps of the sweep
    };
    const Case cases[] = {
        {"straight after", 0, 0},
        {"a screen drawn between", 7 * MS, 0},
        {"some work in every step", 7 * MS, 1 * MS},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BusyMachine m;
        Lateness late;
        m.tone(200);
        m.wait(10, late.next());
        m.tone(0);
        m.work(c.drawing_ns);
        for (int step = 60; step >= 1; --step) {
            m.tone(100u * unsigned(step));
            m.wait(fall_wait(step), late.next());
            m.work(c.step_ns);
        }
        m.tone(0);

        Ideal want;
        want.sound(200, 10 * MS);
        want.sound(0, c.drawing_ns);
        for (int step = 60; step >= 1; --step) want.sound(100u * unsigned(step), fall_wait(step) * MS);
        EXPECT_EQ(first_difference(m.device.heard, want.stream), -1);
        EXPECT_EQ(m.device.heard.size(), size_t(30 + 10 + c.drawing_ns / MS + 141) * 50);
        EXPECT_EQ(m.restarts, 1) << "one stream from the click to the end";
    }
}

TEST(SpeakerTiming, APauseSoundsTheToneInForce) {
    BusyMachine m;
    Lateness late;
    m.tone(1000);
    m.wait(80, late.next());
    m.work(12 * MS);  // drawing, the tone still on
    m.tone(2000);
    m.wait(80, late.next());
    m.tone(0);
    m.work(20 * MS);  // drawing in silence
    m.tone(4000);
    m.wait(80, late.next());
    m.tone(0);

    Ideal want;
    want.sound(1000, 92 * MS);
    want.sound(2000, 80 * MS);
    want.sound(0, 20 * MS);
    want.sound(4000, 80 * MS);
    EXPECT_EQ(first_difference(m.device.heard, want.stream), -1);
}

// The device runs dry; the sound after is put where it belongs, or, when
// the process woke later than the cushion, as soon as it can be.
TEST(SpeakerTiming, ADeviceThatRanDryStartsAgainInPlace) {
    struct Case {
        const char* name;
        int64_t late_ns, work_ns;  // after the first sound
        int64_t heard_gap_ns;
    };
    const Case cases[] = {
        {"a key wait between two sounds", 3 * MS, 2000 * MS, 2000 * MS},
        {"a screen drawn, a wake late", 20 * MS, 15 * MS, 15 * MS},
        {"a wake later than the cushion", 40 * MS, 0, 40 * MS},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BusyMachine m;
        m.tone(200);
        m.wait(10, c.late_ns);
        m.tone(0);
        m.work(c.work_ns);
        m.tone(200);
        m.wait(10, 0);
        m.tone(0);
        Ideal want;
        want.sound(200, 10 * MS);
        want.sound(0, c.heard_gap_ns);
        want.sound(200, 10 * MS);
        EXPECT_EQ(first_difference(m.device.heard, want.stream), -1);
        EXPECT_EQ(m.restarts, 2);
    }
}

TEST(SpeakerTiming, TheClockMakesUpForALateWake) {
    BusyMachine m;
    m.tone(300);
    m.wait(5, 4 * MS);  // woke 4 ms late: the next waits take no time
    for (int i = 0; i < 10; ++i) m.wait(1, 0);
    EXPECT_EQ(m.clock, 1000 * MS + 15 * MS);
    Ideal want;
    want.sound(300, 15 * MS);
    EXPECT_EQ(first_difference(m.device.heard, want.stream), -1);
}

}  // namespace

// The PC speaker through ALSA, and the clock.
//
// A wait lasts its length on the clock (absolute deadlines, so back-to-back
// waits do not gather the sleep's lateness) and as exactly that many samples
// of the tone in force. Without an audio device the waits keep their timing
// and nothing sounds.
#include <alsa/asoundlib.h>
#include <errno.h>
#include <time.h>

#include <algorithm>
#include <vector>

#include "backend.h"
#include "terminal_parts.h"

namespace {

constexpr unsigned RATE = 48000;
constexpr unsigned BUFFER_US = 250000;
// Sound queued ahead of playback when a sound starts, so that each next
// step is in the device before the one before it has played out.
constexpr unsigned CUSHION_MS = 30;
// Waits that follow one another this closely are one run of sound.
constexpr long CHAIN_SLACK_NS = 2000000;

struct Speaker {
    snd_pcm_t* pcm = nullptr;
    bool tried = false;
    SquareWave wave;
    timespec deadline{};
    bool chained = false;
    std::vector<int16_t> samples;
} spk;

void quiet(const char*, int, const char*, int, const char*, ...) {}

long long ns_of(const timespec& t) { return (long long)t.tv_sec * 1000000000LL + t.tv_nsec; }

timespec timespec_of(long long ns) {
    timespec t;
    t.tv_sec = time_t(ns / 1000000000LL);
    t.tv_nsec = long(ns % 1000000000LL);
    return t;
}

void open_device() {
    spk.tried = true;
    snd_lib_error_set_handler(quiet);  // no device is no error worth a line on the screen
    snd_pcm_t* pcm = nullptr;
    if (snd_pcm_open(&pcm, "default", SND_PCM_STREAM_PLAYBACK, SND_PCM_NONBLOCK) < 0) return;
    if (snd_pcm_set_params(pcm, SND_PCM_FORMAT_S16, SND_PCM_ACCESS_RW_INTERLEAVED, 1, RATE, 1, BUFFER_US) < 0) {
        snd_pcm_close(pcm);
        return;
    }
    snd_pcm_sw_params_t* sw = nullptr;
    if (snd_pcm_sw_params_malloc(&sw) == 0) {
        if (snd_pcm_sw_params_current(pcm, sw) == 0) {
            snd_pcm_sw_params_set_start_threshold(pcm, sw, 1);
            snd_pcm_sw_params(pcm, sw);
        }
        snd_pcm_sw_params_free(sw);
    }
    spk.pcm = pcm;
    spk.wave.rate = RATE;
}

// Sends n frames; an underrun starts the stream again behind a fresh cushion.
void send(const int16_t* frames, size_t n) {
    while (n > 0) {
        snd_pcm_sframes_t r = snd_pcm_writei(spk.pcm, frames, n);
        if (r > 0) {
            frames += r;
            n -= size_t(r);
        } else if (r == -EAGAIN) {
            return;  // the device is full: it is far ahead, drop the rest
        } else if (r == -EPIPE || r == -ESTRPIPE) {
            if (snd_pcm_recover(spk.pcm, int(r), 1) < 0) return;
        } else if (r < 0 && snd_pcm_recover(spk.pcm, int(r), 1) < 0) {
            return;
        }
    }
}

void send_silence(size_t n) {
    std::vector<int16_t> zero(n, 0);
    send(zero.data(), n);
}

// Queues the samples of one wait. `gap_ns` is the time since the last wait
// ended when this one does not follow it directly (-1 when it does).
void queue_wait(size_t n, long long gap_ns) {
    snd_pcm_state_t state = snd_pcm_state(spk.pcm);
    bool running = state == SND_PCM_STATE_RUNNING;
    if (!running) {
        if (state != SND_PCM_STATE_PREPARED) snd_pcm_prepare(spk.pcm);
        SquareWave counter = spk.wave;
        send_silence(wave_samples_for(counter, CUSHION_MS));
    } else if (gap_ns > 0) {
        // Still playing the last sound's tail: keep the pause between them.
        SquareWave counter = spk.wave;
        long long gap_ms = std::min<long long>(gap_ns / 1000000, CUSHION_MS);
        send_silence(wave_samples_for(counter, unsigned(gap_ms)));
    }
    spk.samples.resize(n);
    wave_render(spk.wave, spk.samples.data(), n);
    send(spk.samples.data(), n);
}

}  // namespace

void speaker_prepare() {
    if (!spk.tried) open_device();
}

void speaker_finish(bool play_out) {
    if (!spk.pcm) return;
    if (play_out) {
        snd_pcm_nonblock(spk.pcm, 0);
        snd_pcm_drain(spk.pcm);
    } else {
        snd_pcm_drop(spk.pcm);
    }
    snd_pcm_close(spk.pcm);
    spk.pcm = nullptr;
    snd_config_update_free_global();
}

void be_tone(unsigned hz) {
    if (hz != 0 && !spk.tried) open_device();
    spk.wave.hz = hz;
}

void be_delay(unsigned ms) {
    if (ms == 0) return;
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    long long now_ns = ns_of(now), last_end = ns_of(spk.deadline);
    bool follows = spk.chained && now_ns <= last_end + CHAIN_SLACK_NS;
    long long start = follows ? last_end : now_ns;
    long long end = start + (long long)ms * 1000000LL;
    spk.deadline = timespec_of(end);
    spk.chained = true;

    size_t n = wave_samples_for(spk.wave, ms);
    if (spk.pcm) queue_wait(n, follows ? -1 : now_ns - last_end);

    // Ctrl+C is noted by its handler meanwhile; the wait itself goes on.
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &spk.deadline, nullptr) == EINTR) {
    }
}

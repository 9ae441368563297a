// The PC speaker through ALSA, and the clock.
//
// The device plays the program's waits back to back, each exactly its
// length of samples of the tone in force; where the program's own work
// leaves time between two waits, the tone in force fills it. A wait lasts
// its length on the clock (absolute deadlines, so back-to-back waits do not
// gather the sleep's lateness). Without an audio device the waits keep their
// timing and nothing sounds.
#include <alsa/asoundlib.h>
#include <errno.h>
#include <time.h>

#include <vector>

#include "backend.h"
#include "terminal_parts.h"

namespace {

constexpr unsigned RATE = 48000;
constexpr unsigned BUFFER_US = 250000;

struct Speaker {
    snd_pcm_t* pcm = nullptr;
    bool tried = false;
    SquareWave wave;
    SpeakerTimeline timeline;
    std::vector<int16_t> samples;
} spk;

void quiet(const char*, int, const char*, int, const char*, ...) {}

long long now_ns() {
    timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return (long long)t.tv_sec * 1000000000LL + t.tv_nsec;
}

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

// Queues samples of the tone in force. A device that has nothing left to
// play (a new stream, a pause it ran dry in) is first given the silence
// that puts them in their place.
void queue_tone(const TimedSound& sound) {
    snd_pcm_state_t state = snd_pcm_state(spk.pcm);
    bool running = state == SND_PCM_STATE_RUNNING;
    if (!running || sound.restart) {
        snd_pcm_sframes_t queued = 0;
        if (!running) {
            if (state != SND_PCM_STATE_PREPARED) snd_pcm_prepare(spk.pcm);
        } else if (snd_pcm_delay(spk.pcm, &queued) != 0 || queued < 0) {
            queued = 0;
        }
        SquareWave counter = spk.wave;
        size_t lead = sound.lead_ns > 0 ? wave_samples_for_ns(counter, uint64_t(sound.lead_ns)) : 0;
        if (size_t(queued) < lead) send_silence(lead - size_t(queued));
    }
    spk.samples.resize(sound.samples);
    wave_render(spk.wave, spk.samples.data(), sound.samples);
    send(spk.samples.data(), sound.samples);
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
    // The program's time since its last wait sounded the old tone.
    TimedSound pause = timeline_pause(spk.timeline, spk.wave, now_ns());
    if (pause.samples > 0 && spk.pcm) queue_tone(pause);
    spk.wave.hz = hz;
}

void be_delay(unsigned ms) {
    if (ms == 0) return;
    TimedSound w = timeline_wait(spk.timeline, spk.wave, now_ns(), ms);
    if (spk.pcm) queue_tone(w);

    // Ctrl+C is noted by its handler meanwhile; the wait itself goes on.
    timespec deadline = timespec_of(w.deadline_ns);
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &deadline, nullptr) == EINTR) {
    }
    timeline_back(spk.timeline, now_ns());
}

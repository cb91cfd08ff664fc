// Reads a score written in scale degrees, and plays it on the General MIDI sound font.

#include <fluidsynth.h>
#include <array>
#include <sstream>

#include "tools/content/sound/Samples.h"

namespace builder {
namespace {

using engine::Value;
using Bar = std::vector<std::string>;

constexpr const char* kSoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";
// General MIDI keeps its tenth channel for percussion, and that is number 9 when counted from 0.
constexpr int kDrumChannel = 9;
constexpr float kTailSeconds = 3;
// Semitones above the tonic for the seven degrees of each scale.
constexpr std::array kMajor{0, 2, 4, 5, 7, 9, 11}, kMinor{0, 2, 3, 5, 7, 8, 10};

// Times are in bars. A velocity of 0 ends the note.
struct NoteEvent {
    double time;
    int channel, key, velocity;
};

// Bars are parted by a "|" that stands as a word of its own: "1 3 | 5" gives {1, 3} and {5}. Empty
// text and a leading, trailing or doubled "|" leave a bar without words and fail. The callers rely
// on this, since they divide by the number of words in a bar.
std::vector<Bar> SplitBars(const Value& text) {
    std::vector<Bar> bars(1);
    std::istringstream words(text.AsText());
    for (std::string word; words >> word;) word == "|" ? (void)bars.emplace_back() : bars.back().push_back(word);
    if (std::ranges::any_of(bars, &Bar::empty)) text.Fail("a bar is empty");
    return bars;
}

// Turns tracks and drums into one list of timed events. They are appended track by track, so the
// list has to be sorted by time before it is played.
class Score {
public:
    explicit Score(const Value& source)
        : tonic_(source.At("tonic").AsInt()),
          scale_(source.Has("minor") && source["minor"].AsBool() ? kMinor : kMajor),
          chords_(SplitBars(source.At("chords"))) {}

    int bars() const { return static_cast<int>(chords_.size()); }

    // The span counts bars from 1 and includes its last one; without it the track lasts the whole
    // tune. Text shorter than the span repeats: two written bars over the span 3 to 6 play as
    // first, second, first, second.
    void AddTrack(const Value& track, int channel) {
        const engine::Vec2 span = track.Has("bars") ? track["bars"].AsVec2() : engine::Vec2(1, bars());
        const int octave = track.Has("octave") ? track["octave"].AsInt() : 0;
        const bool followsChords = track.Has("pattern");
        const Value& text = followsChords ? track["pattern"] : track.At("notes");
        const std::vector<Bar> written = SplitBars(text);
        std::vector<int> sounding;
        // Ends whatever sounds, a hundredth of a bar early, so that after sorting the end of a key
        // comes before a new stroke of the same key. Emptying the list keeps a note from being
        // ended twice.
        const auto release = [&](double time) {
            for (const int key : std::exchange(sounding, {})) events.push_back({time - 0.01, channel, key, 0});
        };
        const int first = static_cast<int>(span.x) - 1;
        // The last bar counted from 1 equals the exclusive end counted from 0, so only the start
        // needs the 1 taken off.
        for (int bar = first; bar < span.y; ++bar) {
            const Bar& words = written[(bar - first) % written.size()];
            for (size_t i = 0; i < words.size(); ++i) {
                // The words share their bar evenly: four words in bar 2 begin at 2, 2.25, 2.5 and
                // 2.75.
                const double time = bar + static_cast<double>(i) / static_cast<double>(words.size());
                // A "-" holds the notes before it, even over a bar line, so it must be skipped
                // before the release. A "." releases them and starts nothing.
                if (words[i] == "-") continue;
                release(time);
                if (words[i] == ".") continue;
                // A pattern's degrees count from the chord that holds at this moment, those of
                // plain notes from the tonic.
                for (const int step : Steps(words[i], followsChords ? Root(time) : 0, text)) {
                    // An octave is 7 here because these are scale steps; Key makes semitones of
                    // them. A closing # raises every note of the word by one semitone.
                    sounding.push_back(Key(step + 7 * octave) + (words[i].ends_with('#') ? 1 : 0));
                    events.push_back({time, channel, sounding.back(), i == 0 ? 100 : i % 2 == 0 ? 90 : 80});
                }
            }
        }
        // Without this, notes still held in the last bar would have no end.
        release(span.y);
    }

    // Each character is an equal part of a bar, and the whole string repeats in every bar. A "."
    // is silent, an X is a strong hit, and any other character a soft one. Hits get no ending
    // event.
    void AddDrum(int key, const std::string& hits) {
        for (int bar = 0; bar < bars(); ++bar) {
            for (size_t i = 0; i < hits.size(); ++i) {
                const double time = bar + static_cast<double>(i) / static_cast<double>(hits.size());
                if (hits[i] != '.') events.push_back({time, kDrumChannel, key, hits[i] == 'X' ? 92 : 58});
            }
        }
    }

    std::vector<NoteEvent> events;

private:
    // The chord's root in steps above the tonic, kept near it so that the accompaniment does not leap.
    int Root(double time) const {
        // Chords start over when a track runs past the last of them. Within a bar they share the
        // time evenly: at 4.75, a bar of two chords gives index 0.75 * 2 = 1.5, so the second one.
        const Bar& bar = chords_[static_cast<size_t>(time) % chords_.size()];
        const int root =
            std::stoi(bar[static_cast<size_t>((time - std::floor(time)) * static_cast<double>(bar.size()))]) - 1;
        // Chord 4 stays 3 steps above the tonic, while chord 5 becomes 4 - 7, which is 3 steps
        // below.
        return root > 3 ? root - 7 : root;
    }

    // Each digit is a degree above the root; ' and , move the one before by an octave.
    static std::vector<int> Steps(const std::string& word, int root, const Value& place) {
        // With root 0, "135" gives 0, 2, 4 and "15," gives 0, -3. An octave mark with no digit
        // before it fails. A # is let through because AddTrack deals with it.
        std::vector<int> steps;
        for (const char c : word) {
            if (c >= '1' && c <= '9') {
                steps.push_back(root + c - '1');
            } else if ((c == '\'' || c == ',') && !steps.empty()) {
                steps.back() += c == ',' ? -7 : 7;
            } else if (c != '#') {
                place.Fail("\"" + word + "\" is not a note");
            }
        }
        return steps;
    }

    int Key(int step) const {
        // Rounding down keeps the index into the scale from 0 to 6 below the tonic too. Step -1 is
        // octave -1 and index 6, in major 11 - 12, one semitone under the tonic.
        const int octave = static_cast<int>(std::floor(step / 7.0));
        return tonic_ + 12 * octave + scale_[step - 7 * octave];
    }

    int tonic_;
    std::array<int, 7> scale_;
    // The number of bars here is also the length of the tune.
    std::vector<Bar> chords_;
};

}  // namespace

Samples RenderScore(const Value& source) {
    source.AllowKeys({"tempo", "beats", "tonic", "minor", "chords", "tracks", "drums"});
    // The synthesizer warns about one of its own default modulators at every start; its errors still print.
    fluid_set_log_function(FLUID_WARN, nullptr, nullptr);
    // The synthesizer uses these settings while it lives, so they are declared first and thus
    // destroyed last.
    const std::unique_ptr<fluid_settings_t, decltype(&delete_fluid_settings)> settings(new_fluid_settings(),
                                                                                       delete_fluid_settings);
    fluid_settings_setnum(settings.get(), "synth.sample-rate", kSampleRate);
    fluid_settings_setint(settings.get(), "synth.lock-memory", 0);
    const std::unique_ptr<fluid_synth_t, decltype(&delete_fluid_synth)> synth(new_fluid_synth(settings.get()),
                                                                              delete_fluid_synth);
    if (fluid_synth_sfload(synth.get(), kSoundFont, 1) == FLUID_FAILED)
        source.Fail(std::string("cannot read ") + kSoundFont);

    Score score(source);
    int channel = 0;
    for (const Value& track : source.At("tracks").Items()) {
        track.AllowKeys({"instrument", "volume", "pan", "octave", "bars", "notes", "pattern"});
        // Tracks take the channels from 0 up, so a tenth one would land on the drums.
        if (channel == kDrumChannel) track.Fail("too many tracks");
        constexpr int kVolume = 7, kPan = 10, kReverb = 91;
        // Scores number instruments from 1, MIDI programs start at 0.
        fluid_synth_program_change(synth.get(), channel, track.At("instrument").AsInt() - 1);
        fluid_synth_cc(synth.get(), channel, kVolume, track.Has("volume") ? track["volume"].AsInt() : 100);
        // Pan is written as an offset from the centre, which is 64 in MIDI.
        fluid_synth_cc(synth.get(), channel, kPan, 64 + (track.Has("pan") ? track["pan"].AsInt() : 0));
        fluid_synth_cc(synth.get(), channel, kReverb, 60);
        score.AddTrack(track, channel++);
    }
    for (const auto& [key, hits] : source["drums"].Members()) score.AddDrum(std::stoi(key), hits.AsText());
    // Rendering only moves forward, so events must come in order of time. The stable sort keeps
    // simultaneous ones in the order they were added.
    std::ranges::stable_sort(score.events, {}, &NoteEvent::time);

    // Frames in one bar: at tempo 120 with 4 beats, 44100 * 60 * 4 / 120 = 88200, or two seconds.
    const double barFrames =
        kSampleRate * 60.0 * (source.Has("beats") ? source["beats"].AsInt() : 4) / source.At("tempo").AsDouble();
    const auto length = static_cast<size_t>(score.bars() * barFrames),
               tail = static_cast<size_t>(kTailSeconds * kSampleRate);
    Samples samples{2, std::vector<float>(2 * (length + tail))};
    size_t done = 0;
    // Renders from where the last call stopped up to this frame, left and right interleaved.
    // Events that share a frame render nothing between them and so sound together.
    const auto renderTo = [&](size_t frame) {
        if (frame <= done) return;
        float* out = &samples.values[2 * done];
        fluid_synth_write_float(synth.get(), static_cast<int>(frame - done), out, 0, 2, out, 1, 2);
        done = frame;
    };
    for (const NoteEvent& event : score.events) {
        // Clamped to the bars of the tune, so that even the last releases take effect before the
        // tail is rendered.
        renderTo(std::min(length, static_cast<size_t>(std::max(0.0, event.time) * barFrames)));
        fluid_synth_noteon(synth.get(), event.channel, event.key, event.velocity);
    }
    renderTo(length + tail);

    // What rings on after the last bar sounds under the first, so that the tune loops without a seam.
    for (size_t i = 0; i < 2 * tail; ++i) samples.values[i % (2 * length)] += samples.values[2 * length + i];
    // The tail now lies in the beginning and is cut off. Its index wraps, so a tune shorter than
    // the tail takes it in over several rounds.
    samples.values.resize(2 * length);
    return samples;
}

}  // namespace builder

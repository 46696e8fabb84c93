#include "assets/SoundArt.h"

#include "assets/ArtRandom.h"
#include "assets/Easel.h"
#include "assets/MusicArt.h"
#include "assets/Synth.h"
#include "assets/Workshop.h"
#include "engine/AudioClip.h"
#include "engine/IPlayedForm.h"
#include "engine/MappedFile.h"
#include "engine/Resources.h"
#include "framework/Log.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <span>
#include <string>

namespace Game::Assets {

namespace {

using Timbre = Synth::Timbre;
using Tone = Synth::Tone;
using Noise = Synth::Noise;

// Sounds sit well under full scale: the game plays several at once.
constexpr float EffectPeak = 0.55f;
constexpr float JinglePeak = 0.6f;

std::vector<float> Finish(Synth& synth, float peak) {
    synth.FadeEnd(0.03f);
    synth.Normalize(peak);
    return synth.Take();
}

Tone Bell(float start, int midi, float decay, float gain) {
    return {start, decay * 6.0f, Synth::Note(midi),    Synth::Note(midi),
            gain,  Timbre::Bell, {0.003f, 0.0f, decay}};
}

// Clicks of bright noise, spread over `length` seconds and thinning out.
void Crackle(Synth& synth, float start, float length, int count, std::uint32_t seed) {
    ArtRandom random(seed);
    for (int i = 0; i < count; ++i) {
        const float at = start + length * random.Value() * random.Value();
        Noise click;
        click.Start = at;
        click.Length = random.Range(0.004f, 0.012f);
        click.From = click.To = random.Range(3500.0f, 7000.0f);
        click.Width = 0.6f;
        click.Gain = random.Range(0.4f, 1.0f);
        click.Seed = seed + static_cast<std::uint32_t>(i) * 31u;
        click.Shape = {0.0005f, 0.0f, 0.003f};
        synth.Add(click);
    }
}

std::vector<float> HouseDeleted() {
    // A whoosh falling into the can, and the soft bump of the lid.
    Synth s(0.45f);
    s.Add(Noise{0.0f, 0.4f, 2600.0f, 380.0f, 0.7f, 0.6f, 0.0f, 0.0f, 11, {0.09f, 0.05f, 0.09f}});
    s.Add(Tone{0.3f, 0.15f, 110.0f, 55.0f, 0.5f, Timbre::Sine, {0.004f, 0.0f, 0.04f}});
    return Finish(s, EffectPeak);
}

std::vector<float> CoinsReceived() {
    // Two small coins touching.
    Synth s(0.34f);
    s.Add(Bell(0.0f, 96, 0.05f, 0.35f));
    s.Add(Bell(0.06f, 100, 0.07f, 0.3f));
    return Finish(s, EffectPeak * 0.8f);
}

std::vector<float> BusCoinsReceived() {
    // The drawer's click and the register's bell.
    Synth s(0.46f);
    s.Add(Noise{0.0f, 0.025f, 3500.0f, 2500.0f, 0.8f, 0.6f, 0.0f, 0.0f, 21, {0.001f, 0.0f, 0.008f}});
    s.Add(Bell(0.04f, 91, 0.09f, 0.35f));
    s.Add(Bell(0.04f, 98, 0.07f, 0.2f));
    s.Add(Bell(0.16f, 103, 0.05f, 0.15f));
    return Finish(s, EffectPeak);
}

std::vector<float> BoxOpened() {
    // A pop: a quick falling blip with a puff of air and a glint.
    Synth s(0.24f);
    s.Add(Tone{0.0f, 0.1f, 560.0f, 190.0f, 0.6f, Timbre::Sine, {0.002f, 0.0f, 0.035f}});
    s.Add(Noise{0.0f, 0.04f, 1600.0f, 900.0f, 1.0f, 0.35f, 0.0f, 0.0f, 31, {0.001f, 0.0f, 0.012f}});
    s.Add(Bell(0.05f, 93, 0.04f, 0.12f));
    return Finish(s, EffectPeak);
}

std::vector<float> OnAchieve() {
    // A quick rising sparkle.
    Synth s(0.48f);
    const std::array<int, 4> notes = {84, 88, 91, 96};
    for (std::size_t i = 0; i < notes.size(); ++i) {
        s.Add(Bell(0.065f * static_cast<float>(i), notes[i], i + 1 == notes.size() ? 0.09f : 0.05f, 0.3f));
    }
    return Finish(s, EffectPeak);
}

std::vector<float> ButtonClick() {
    Synth s(0.06f);
    s.Add(Tone{0.0f, 0.05f, 1500.0f, 950.0f, 0.5f, Timbre::Sine, {0.001f, 0.0f, 0.01f}});
    s.Add(Noise{0.0f, 0.01f, 3000.0f, 3000.0f, 0.8f, 0.2f, 0.0f, 0.0f, 41, {0.0005f, 0.0f, 0.003f}});
    return Finish(s, EffectPeak * 0.8f);
}

std::vector<float> Merge() {
    // The rising two-note chime: a fifth below, then the note.
    Synth s(0.5f);
    s.Add(Bell(0.0f, 79, 0.1f, 0.4f));
    s.Add(Bell(0.12f, 84, 0.14f, 0.45f));
    s.Add(Bell(0.12f, 96, 0.05f, 0.08f));
    return Finish(s, EffectPeak);
}

std::vector<float> Purchase() {
    // Two mallet notes up and a coin on top.
    Synth s(0.48f);
    s.Add(Tone{0.0f, 0.3f, Synth::Note(76), Synth::Note(76), 0.45f, Timbre::Pluck, {0.003f, 0.0f, 0.07f}});
    s.Add(Tone{0.09f, 0.35f, Synth::Note(81), Synth::Note(81), 0.45f, Timbre::Pluck, {0.003f, 0.0f, 0.09f}});
    s.Add(Bell(0.18f, 100, 0.05f, 0.18f));
    return Finish(s, EffectPeak);
}

std::vector<float> BoxDropped() {
    // A soft thud on the ground.
    Synth s(0.26f);
    s.Add(Tone{0.0f, 0.22f, 150.0f, 58.0f, 0.7f, Timbre::Sine, {0.002f, 0.0f, 0.05f}});
    s.Add(Noise{0.0f, 0.1f, 420.0f, 200.0f, 0.9f, 0.45f, 0.0f, 0.0f, 51, {0.001f, 0.0f, 0.025f}});
    return Finish(s, EffectPeak);
}

std::vector<float> Typing() {
    // A few key taps, unevenly spaced.
    Synth s(0.38f);
    const std::array<float, 4> taps = {0.0f, 0.085f, 0.2f, 0.3f};
    for (std::size_t i = 0; i < taps.size(); ++i) {
        s.Add(Noise{taps[i],
                    0.02f,
                    2800.0f + 300.0f * static_cast<float>(i % 2),
                    2200.0f,
                    0.5f,
                    0.5f,
                    0.0f,
                    0.0f,
                    61 + static_cast<std::uint32_t>(i),
                    {0.0005f, 0.0f, 0.005f}});
        s.Add(Tone{taps[i], 0.015f, 1900.0f, 1500.0f, 0.12f, Timbre::Sine, {0.0005f, 0.0f, 0.004f}});
    }
    return Finish(s, EffectPeak * 0.7f);
}

Tone Horn(float start, float hz, float hold, float gain) {
    return {start, hold + 0.12f, hz * 0.97f, hz, gain, Timbre::Horn, {0.05f, hold, 0.04f}};
}

std::vector<float> Boat1() {
    // A small boat's cheerful toot, two short blasts.
    Synth s(0.48f);
    s.Add(Horn(0.0f, 330.0f, 0.1f, 0.4f));
    s.Add(Horn(0.24f, 330.0f, 0.1f, 0.4f));
    return Finish(s, EffectPeak);
}

std::vector<float> Boat2() {
    // An air horn: two tones a minor third apart.
    Synth s(0.5f);
    s.Add(Horn(0.0f, 277.0f, 0.32f, 0.35f));
    s.Add(Horn(0.0f, 330.0f, 0.32f, 0.3f));
    return Finish(s, EffectPeak);
}

std::vector<float> Boat3() {
    // The big ship's foghorn, low and round.
    Synth s(0.5f);
    s.Add(Horn(0.0f, 98.0f, 0.34f, 0.5f));
    s.Add(Horn(0.0f, 147.0f, 0.34f, 0.2f));
    return Finish(s, EffectPeak);
}

std::vector<float> ShipUnload() {
    // A quiet, happy murmur of people coming ashore.
    Synth s(0.5f);
    s.Add(Noise{0.0f, 0.5f, 700.0f, 800.0f, 0.9f, 0.15f, 0.0f, 0.0f, 71, {0.1f, 0.25f, 0.1f}});
    ArtRandom random(72);
    for (int i = 0; i < 14; ++i) {
        const float at = random.Range(0.0f, 0.38f);
        const float vowel = random.Range(500.0f, 1400.0f);
        s.Add(Noise{at,
                    random.Range(0.06f, 0.12f),
                    vowel,
                    vowel * random.Range(0.8f, 1.3f),
                    0.15f,
                    0.35f,
                    0.0f,
                    0.0f,
                    73u + static_cast<std::uint32_t>(i),
                    {0.015f, 0.02f, 0.03f}});
    }
    return Finish(s, EffectPeak * 0.6f);
}

std::vector<float> ShipMoving() {
    // A motor's chug, fading in and out.
    Synth s(0.5f);
    s.Add(Noise{0.0f, 0.5f, 180.0f, 200.0f, 0.6f, 0.9f, 13.0f, 0.85f, 81, {0.1f, 0.25f, 0.1f}});
    s.Add(Tone{0.0f, 0.5f, 55.0f, 58.0f, 0.25f, Timbre::Pluck, {0.1f, 0.25f, 0.1f}});
    return Finish(s, EffectPeak * 0.7f);
}

Tone Brass(float start, int midi, float hold, float gain) {
    return {start, hold + 0.25f,  Synth::Note(midi),   Synth::Note(midi),
            gain,  Timbre::Brass, {0.02f, hold, 0.08f}};
}

std::vector<float> XStart() {
    // The speed-up's fanfare: three pickups and a held chord.
    Synth s(1.2f);
    s.Add(Brass(0.0f, 67, 0.06f, 0.35f));
    s.Add(Brass(0.12f, 72, 0.06f, 0.35f));
    s.Add(Brass(0.24f, 76, 0.06f, 0.35f));
    s.Add(Brass(0.36f, 79, 0.5f, 0.4f));
    s.Add(Brass(0.36f, 72, 0.5f, 0.2f));
    s.Add(Brass(0.36f, 76, 0.5f, 0.18f));
    return Finish(s, JinglePeak);
}

std::vector<float> VIPTouristsPopup() {
    // Two soft glassy notes, up a sixth.
    Synth s(0.45f);
    s.Add(Tone{0.0f, 0.3f, Synth::Note(81), Synth::Note(81), 0.35f, Timbre::Sine, {0.01f, 0.0f, 0.08f}});
    s.Add(Tone{0.11f, 0.34f, Synth::Note(88), Synth::Note(88), 0.35f, Timbre::Sine, {0.01f, 0.0f, 0.1f}});
    s.Add(Bell(0.11f, 100, 0.04f, 0.06f));
    return Finish(s, EffectPeak * 0.8f);
}

std::vector<float> OnLevelUp() {
    // An arpeggio up to a ringing chord with a little sparkle on top.
    Synth s(1.4f);
    const std::array<int, 4> run = {72, 76, 79, 84};
    for (std::size_t i = 0; i < run.size(); ++i) {
        s.Add(Tone{0.09f * static_cast<float>(i),
                   0.4f,
                   Synth::Note(run[i]),
                   Synth::Note(run[i]),
                   0.35f,
                   Timbre::Pluck,
                   {0.003f, 0.0f, 0.1f}});
    }
    for (const int note : {72, 76, 79, 84}) {
        s.Add(Tone{
            0.42f, 0.95f, Synth::Note(note), Synth::Note(note), 0.2f, Timbre::Bell, {0.005f, 0.05f, 0.28f}});
    }
    Crackle(s, 0.45f, 0.5f, 10, 91);
    return Finish(s, JinglePeak);
}

std::vector<float> CityCompleted() {
    // A fanfare over a cheering crowd.
    Synth s(1.8f);
    s.Add(Brass(0.0f, 72, 0.05f, 0.32f));
    s.Add(Brass(0.1f, 72, 0.05f, 0.32f));
    s.Add(Brass(0.2f, 72, 0.05f, 0.32f));
    s.Add(Brass(0.32f, 79, 0.18f, 0.36f));
    for (const int note : {72, 76, 79, 84}) {
        s.Add(Brass(0.66f, note, 0.7f, 0.18f));
    }
    s.Add(Noise{0.2f, 1.55f, 900.0f, 1200.0f, 1.1f, 0.22f, 7.0f, 0.35f, 101, {0.25f, 0.5f, 0.3f}});
    return Finish(s, JinglePeak);
}

std::vector<float> LevelUpConfeti() {
    // Confetti: a short shower of tiny crackles.
    Synth s(0.5f);
    Crackle(s, 0.0f, 0.48f, 36, 111);
    return Finish(s, EffectPeak * 0.7f);
}

std::vector<float> CityCompletedFireworks() {
    // Two rockets bursting, each trailing crackle.
    Synth s(1.5f);
    for (const float at : {0.0f, 0.5f}) {
        s.Add(Tone{at, 0.4f, 90.0f, 38.0f, 0.6f, Timbre::Sine, {0.003f, 0.0f, 0.09f}});
        s.Add(Noise{at,
                    0.35f,
                    600.0f,
                    150.0f,
                    1.2f,
                    0.5f,
                    0.0f,
                    0.0f,
                    121u + static_cast<std::uint32_t>(at * 10.0f),
                    {0.002f, 0.0f, 0.08f}});
        Crackle(s, at + 0.1f, 0.8f, 26, 131u + static_cast<std::uint32_t>(at * 10.0f));
    }
    return Finish(s, JinglePeak);
}

std::vector<float> AwayWeGo60() {
    return MusicArt::AwayWeGo();
}

struct Recipe {
    std::string_view Name;
    std::vector<float> (*Make)();
    bool Jingle;
};

constexpr std::array<Recipe, 22> Recipes = {{
    {"HouseDeleted", HouseDeleted, false},
    {"CoinsReceived", CoinsReceived, false},
    {"BusCoinsReceived", BusCoinsReceived, false},
    {"BoxOpened", BoxOpened, false},
    {"OnAchieve", OnAchieve, false},
    {"ButtonClick", ButtonClick, false},
    {"Merge", Merge, false},
    {"Purchase", Purchase, false},
    {"BoxDropped", BoxDropped, false},
    {"AwayWeGo60", AwayWeGo60, true},
    {"Typing", Typing, false},
    {"Boat1", Boat1, false},
    {"Boat2", Boat2, false},
    {"Boat3", Boat3, false},
    {"ShipUnload", ShipUnload, false},
    {"ShipMoving", ShipMoving, false},
    {"XStart", XStart, true},
    {"VIPTouristsPopup", VIPTouristsPopup, false},
    {"OnLevelUp", OnLevelUp, true},
    {"CityCompleted", CityCompleted, true},
    {"LevelUpConfeti", LevelUpConfeti, false},
    {"CityCompletedFireworks", CityCompletedFireworks, true},
}};

// The form Synth makes its samples in.
constexpr Engine::AudioFormat Made{Synth::SampleRate, 1, Engine::AudioFormat::Sample::Float32};

// The made floats in the played form, let go of as soon as converted, so a
// launch never holds every clip twice. A clip SDL cannot convert is left
// silent (as the output would have left it).
void Shape(SoundArt::Clip& clip, const Engine::IPlayedForm& form) {
    std::optional<std::vector<std::uint8_t>> played = form.FromFloats(clip.Samples, Made);
    std::vector<float>().swap(clip.Samples);
    if (!played) {
        Utils::Log::Error("[SoundArt] '" + clip.Name + "' could not be made as " + form.Format().Describe() +
                          "; it stays silent");
        return;
    }
    clip.Played = Engine::PixelBuffer(std::move(*played));
}

// The size of the clip's played form, converted and thrown away a piece at
// a time; 0 when it cannot be converted.
void Measure(SoundArt::Clip& clip, const Engine::IPlayedForm& form) {
    std::size_t size = 0;
    const bool converted =
        form.FromFloatsInPieces(clip.Samples, Made, [&size](std::span<const std::uint8_t> piece) {
            size += piece.size();
            return true;
        });
    clip.PlayedSize = converted ? size : 0;
}

// The clip's played form made again straight into picture `index` of the
// kept set, which has room for exactly what Measure found, and written to
// the file without being mapped: the music alone is megabytes. False when
// the conversion does not fill it to the byte or the file cannot be written.
bool ShapeInto(const SoundArt::Clip& clip, const Engine::IPlayedForm& form, ArtCache::Keeping& keeping,
               std::size_t index) {
    std::size_t at = 0;
    const bool converted =
        form.FromFloatsInPieces(clip.Samples, Made, [&](std::span<const std::uint8_t> piece) {
            if (!keeping.Write(index, at, piece.data(), piece.size())) {
                return false;
            }
            at += piece.size();
            return true;
        });
    return converted && at == clip.PlayedSize;
}

const Recipe* Find(std::string_view name) {
    const auto it =
        std::find_if(Recipes.begin(), Recipes.end(), [name](const Recipe& r) { return r.Name == name; });
    return it != Recipes.end() ? &*it : nullptr;
}

} // namespace

bool SoundArt::IsKnown(std::string_view name) {
    return Find(name) != nullptr;
}

bool SoundArt::IsJingle(std::string_view name) {
    const Recipe* recipe = Find(name);
    return recipe != nullptr && recipe->Jingle;
}

bool SoundArt::IsMusic(std::string_view name) {
    return name == "AwayWeGo60";
}

std::vector<float> SoundArt::Make(std::string_view name) {
    if (const Recipe* recipe = Find(name)) {
        return recipe->Make();
    }
    Utils::Log::Warning("[SoundArt] no sound made for '" + std::string(name) + "'; it plays a soft blip");
    Synth s(0.12f);
    s.Add(Tone{0.0f, 0.12f, 880.0f, 880.0f, 0.3f, Timbre::Sine, {0.004f, 0.0f, 0.03f}});
    return Finish(s, EffectPeak * 0.6f);
}

SoundArt::Clips SoundArt::Queue(const std::vector<AssetManifest::Sound>& sounds, Workshop& workshop,
                                const Form& form) {
    Clips clips;
    for (const AssetManifest::Sound& sound : sounds) {
        if (sound.Resource.empty()) {
            continue;
        }
        Clip& clip = clips.emplace_back(Clip{sound.Name, sound.Resource, {}, {}, {}});
        workshop.Add([&clip, form] {
            clip.Samples = Make(clip.Name);
            if (form && clip.ShapeWhenPlaced) {
                Measure(clip, *form);
            } else if (form) {
                Shape(clip, *form);
            }
        });
    }
    return clips;
}

void SoundArt::Register(Clips& clips, Engine::Resources& resources, const Form& form) {
    for (Clip& clip : clips) {
        resources.Register<Engine::AudioClip>(
            clip.Resource,
            form
                ? std::make_shared<const Engine::AudioClip>(
                      clip.Name, Engine::AudioClip::PlayedBytes{std::move(clip.Played), std::move(clip.File)},
                      form->Format())
                : std::make_shared<const Engine::AudioClip>(clip.Name, std::move(clip.Samples),
                                                            Synth::SampleRate));
    }
    clips.clear();
}

void SoundArt::RegisterPainting(Clips& clips, Engine::Resources& resources,
                                const std::shared_ptr<Easel>& easel, std::size_t firstJob,
                                const std::shared_ptr<const void>& owner, const Form& form, bool together) {
    const std::size_t count = clips.size();
    for (std::size_t i = 0; i < count; ++i) {
        Clip& clip = clips[i];
        if (form) {
            // Shared with the set being kept: the clip's bytes are never copied.
            auto pending = [&clip, easel, job = firstJob + i, firstJob, count, together,
                            owner]() -> Engine::AudioClip::PlayedBytes {
                easel->Await(job);
                for (std::size_t other = firstJob; together && other < firstJob + count; ++other) {
                    easel->Await(other);
                }
                return {clip.Played, clip.File};
            };
            resources.Register<Engine::AudioClip>(
                clip.Resource, std::make_shared<const Engine::AudioClip>(
                                   clip.Name, Engine::AudioClip::PendingBytes(pending), form->Format()));
            continue;
        }
        // Copied while the set may still be kept from it; once it is, moved.
        auto pending = [&clip, easel, job = firstJob + i, owner]() -> std::vector<float> {
            easel->Await(job);
            return easel->Finished() ? std::move(clip.Samples) : clip.Samples;
        };
        resources.Register<Engine::AudioClip>(
            clip.Resource, std::make_shared<const Engine::AudioClip>(
                               clip.Name, Engine::AudioClip::PendingSamples(pending), Synth::SampleRate));
    }
}

bool SoundArt::Fill(Clips& clips, std::vector<ArtCache::Picture> kept, const Form& form) {
    if (kept.size() != clips.size()) {
        return false;
    }
    for (std::size_t i = 0; i < kept.size(); ++i) {
        if (kept[i].Name != clips[i].Name || kept[i].Height > 1 ||
            (form && kept[i].Pixels.size() % form->Format().BytesPerFrame() != 0)) {
            return false;
        }
    }
    if (form) {
        for (std::size_t i = 0; i < kept.size(); ++i) {
            clips[i].Played = std::move(kept[i].Pixels);
            clips[i].File = std::move(kept[i].File);
        }
        return true;
    }
    for (std::size_t i = 0; i < kept.size(); ++i) {
        std::vector<float>& samples = clips[i].Samples;
        samples.resize(kept[i].Pixels.size() / sizeof(float));
        std::memcpy(samples.data(), kept[i].Pixels.data(), samples.size() * sizeof(float));
        // The kept bytes go as soon as they are copied: the music alone is
        // megabytes, and the start-up's peak is what a player's machine feels.
        kept[i].Pixels = {};
    }
    return true;
}

std::vector<ArtCache::PictureView> SoundArt::Kept(const Clips& clips, const Form& form) {
    static_assert(sizeof(float) == ArtCache::BytesPerUnit);
    std::vector<ArtCache::PictureView> kept;
    for (const Clip& clip : clips) {
        if (!form) {
            kept.push_back({clip.Name, static_cast<int>(clip.Samples.size()), 1, clip.Samples.data()});
        } else if (!clip.Played.empty() && clip.Played.size() % ArtCache::BytesPerUnit == 0) {
            kept.push_back({clip.Name, static_cast<int>(clip.Played.size() / ArtCache::BytesPerUnit), 1,
                            clip.Played.data()});
        } else {
            Utils::Log::Warning("[SoundArt] '" + clip.Name + "' is not in " + form->Format().Describe() +
                                "; the sounds are made again at the next launch");
            return {};
        }
    }
    return kept;
}

bool SoundArt::PlaceKept(Clips& clips, const ArtCache& cache, const std::string& version, std::uint64_t key,
                         const Form& form) {
    if (!form) {
        return false;
    }
    const bool placed = cache.Enabled() && !clips.empty() && WriteKept(clips, cache, version, key, *form);
    // Whatever is not in the file is brought into the form in memory, to
    // play from there and be kept by a plain store.
    for (Clip& clip : clips) {
        if (clip.Played.empty() && !clip.Samples.empty()) {
            Shape(clip, *form);
        }
    }
    return placed;
}

bool SoundArt::WriteKept(Clips& clips, const ArtCache& cache, const std::string& version, std::uint64_t key,
                         const Engine::IPlayedForm& form) {
    std::vector<ArtCache::Entry> entries;
    entries.reserve(clips.size());
    for (const Clip& clip : clips) {
        const std::size_t size = clip.PlayedSize;
        if (size == 0 || size % ArtCache::BytesPerUnit != 0) {
            Utils::Log::Warning("[SoundArt] '" + clip.Name + "' is not in " + form.Format().Describe() +
                                "; the sounds are made again at the next launch");
            return false;
        }
        entries.push_back({clip.Name, static_cast<int>(size / ArtCache::BytesPerUnit), 1});
    }
    const std::shared_ptr<ArtCache::Keeping> keeping = cache.BeginKeeping(version, key, std::move(entries));
    if (keeping == nullptr || keeping->Place(0) == nullptr) {
        return false;
    }
    for (std::size_t i = 0; i < clips.size(); ++i) {
        Clip& clip = clips[i];
        if (!ShapeInto(clip, form, *keeping, i)) {
            keeping->Spoil("'" + clip.Name + "' came out another size when made again");
            return false;
        }
        std::vector<float>().swap(clip.Samples);
        // From now on the clip plays from the file.
        clip.Played = keeping->Written(i);
        clip.File = keeping->File();
    }
    // Finishing checks the set and lets its whole file go, so only what
    // plays comes back.
    keeping->Finish();
    return true;
}

std::vector<std::string> SoundArt::Names(const Clips& clips) {
    std::vector<std::string> names;
    for (const Clip& clip : clips) {
        names.push_back(clip.Name);
    }
    return names;
}

} // namespace Game::Assets

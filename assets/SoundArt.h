#pragma once

#include "assets/ArtCache.h"
#include "assets/AssetManifest.h"
#include "engine/PixelBuffer.h"

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class IPlayedForm;
class MappedFile;
class Resources;
} // namespace Engine

namespace Game::Assets {

class Easel;
class Workshop;

// The game's sounds, synthesised: short and soft, each its own shape — a pop
// for a box, a rising two-note chime for a merge, a coin clink for income, a
// whoosh for the trash, a horn for each ship, a click for buttons, a typing
// tick. Only the jingles (level up, city completed, the speed-up fanfare,
// the fireworks) and the music run past half a second.
//
// A sound is made by the name it is played by (the sound table's Name: a
// SoundType or MusicType value name) and registered as an AudioClip under the
// row's resource path.
//
// Made for a sound output's played form, each clip is brought into that form
// as soon as it is made (its floats let go there and then), kept in it and
// played from it where it lies; with none, clips stay in floats. With a
// cache, the clips of a set made for a form wait in floats, measured, until
// the last is made; then each is brought into the form straight into the
// kept file (PlaceKept) and played from that file's mapping, as a later
// launch plays them: none is held in the game's memory.
class SoundArt {
public:
    // The longest a sound that is not a jingle may last, in seconds.
    static constexpr float ShortLimit = 0.5f;

    // The sounds being made: each row's samples, filled by its job, in the
    // played form when made for one (Played), else in floats (Samples).
    struct Clip {
        std::string Name;
        std::string Resource;
        std::vector<float> Samples;
        Engine::PixelBuffer Played;
        // The mapped file Played lies in, if it does.
        std::shared_ptr<const Engine::MappedFile> File;
        // Set before its job runs, for a set placed in its kept file once
        // all are made (PlaceKept): the job leaves the clip in floats and
        // only measures its played form (PlayedSize), which is then made
        // straight into the file. So no clip is held in both forms, nor
        // every clip in the played form, while the last is being made.
        bool ShapeWhenPlaced = false;
        std::size_t PlayedSize = 0;
    };
    using Form = std::shared_ptr<const Engine::IPlayedForm>;
    // A deque keeps each clip where its job will write.
    using Clips = std::deque<Clip>;

    // One workshop job per row with a resource path; run the workshop, then
    // Register the clips under their paths.
    static Clips Queue(const std::vector<AssetManifest::Sound>& sounds, Workshop& workshop,
                       const Form& form = nullptr);
    static void Register(Clips& clips, Engine::Resources& resources, const Form& form = nullptr);
    // In place of running the workshop and Register: registers every clip
    // while `easel` makes it, clip i by job `firstJob + i`; a clip's samples
    // are awaited where it is first played. `clips` and `easel` must outlive
    // the clips, which hold `owner` (holding both). With `together` (the
    // clips are placed in their kept file once all are made), a clip first
    // played awaits every clip's job, so it plays from the file.
    static void RegisterPainting(Clips& clips, Engine::Resources& resources,
                                 const std::shared_ptr<Easel>& easel, std::size_t firstJob,
                                 const std::shared_ptr<const void>& owner, const Form& form = nullptr,
                                 bool together = false);
    // Once every clip is made to be shaped when placed: brings each into
    // `form` straight into the file `cache` keeps the set of `key` in, and
    // has each clip's bytes be the file's (mapped, their pages let go), its
    // floats let go. False when there is no cache, a clip was not made or
    // the file cannot be made: every clip is then in `form` in memory.
    static bool PlaceKept(Clips& clips, const ArtCache& cache, const std::string& version, std::uint64_t key,
                          const Form& form);
    // The clips' samples from a kept set in place of making them; false,
    // taking none, when the set does not hold exactly these clips (in
    // `form`, whole frames of it). In a form, the clips share the kept
    // bytes where they lie; in floats, they are copied out.
    static bool Fill(Clips& clips, std::vector<ArtCache::Picture> kept, const Form& form = nullptr);
    // The made samples, to keep (ArtCache::Store); none (logged) when a
    // clip could not be made in `form`. And their names.
    static std::vector<ArtCache::PictureView> Kept(const Clips& clips, const Form& form = nullptr);
    static std::vector<std::string> Names(const Clips& clips);
    // Mono samples at Synth::SampleRate. A name it has no recipe for gets a
    // soft blip (logged), so a new table row is never silent.
    static std::vector<float> Make(std::string_view name);
    static bool IsKnown(std::string_view name);
    // The sounds allowed to run longer than ShortLimit.
    static bool IsJingle(std::string_view name);
    // The music: loops, so its clip ends where it begins.
    static bool IsMusic(std::string_view name);

private:
    // PlaceKept's file: false when it could not hold every clip.
    static bool WriteKept(Clips& clips, const ArtCache& cache, const std::string& version, std::uint64_t key,
                          const Engine::IPlayedForm& form);
};

} // namespace Game::Assets

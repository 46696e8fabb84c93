/*
 * Passes each call on to the easel that paints and the file that keeps the pictures; either may be
 * absent, and without an easel the work counts as finished.
 */
#include "assets/ArtInProgress.h"

#include "assets/Easel.h"
#include "assets/SpriteSink.h"

namespace Game::Assets {

ArtInProgress::ArtInProgress(AssetManifest manifest, ArtCache cache)
    : mManifest(std::move(manifest)), mCache(std::move(cache)) {}

ArtInProgress::~ArtInProgress() {
    Stop();
}

bool ArtInProgress::Finished() const {
    return mEasel == nullptr || mEasel->Finished();
}

void ArtInProgress::Begin() {
    if (mKeeping != nullptr) {
        // Before the painters start, since Place gives nothing until this call.
        mKeeping->Begin();
    }
    if (mEasel != nullptr) {
        mEasel->Begin();
    }
}

void ArtInProgress::AwaitAll() const {
    if (mKeeping != nullptr) {
        mKeeping->Begin();
    }
    if (mEasel != nullptr) {
        mEasel->AwaitAll();
    }
}

void ArtInProgress::Stop() {
    if (mEasel != nullptr) {
        mEasel->Stop();
    }
}

} // namespace Game::Assets

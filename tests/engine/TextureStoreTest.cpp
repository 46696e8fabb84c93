/*
 * Exercises a store that keeps images under ids and moves a version on when their pixels are
 * replaced or refined. A buffer that does not match its stated size is refused with a log line.
 * Replace also resets the units that sprites measure in, whereas Refine keeps them, so density is
 * pixels divided by units. RegisterPending gives out the id and size at once and collects the
 * pixels on the first Find.
 */
#include "engine/TextureStore.h"

#include "support/LogCapture.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

using Engine::TextureId;
using Engine::TextureStore;

// Builds a buffer of exactly the length the store expects, so a test can make a mismatch just by
// asking for another size: Pixels(2, 2) is 16 bytes, which does not fit a 3 by 3 image.
std::vector<std::uint8_t> Pixels(int width, int height, std::uint8_t value = 7) {
    return std::vector<std::uint8_t>(static_cast<std::size_t>(width * height * TextureStore::Channels),
                                     value);
}

TEST(TextureStoreTest, RegisteredImagesAreFoundByTheirOwnIds) {
    TextureStore store;
    const TextureId plot = store.Register("Plot", 2, 3, Pixels(2, 3, 1));
    const TextureId box = store.Register("Box", 4, 1, Pixels(4, 1, 2));
    ASSERT_TRUE(plot.IsSet());
    ASSERT_TRUE(box.IsSet());
    EXPECT_NE(plot, box);
    const TextureStore::Texture* found = store.Find(box);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->Name, "Box");
    EXPECT_EQ(found->Width, 4);
    EXPECT_EQ(found->Height, 1);
    EXPECT_EQ(found->Pixels, Pixels(4, 1, 2));
    EXPECT_EQ(found->Version, 1u);
    EXPECT_EQ(store.Find(TextureId{}), nullptr);
    EXPECT_EQ(store.Find(TextureId{99}), nullptr);
    EXPECT_EQ(store.Find(TextureId{-1}), nullptr);
}

TEST(TextureStoreTest, ImagesThatDoNotAddUpAreRefusedAndLogged) {
    Testing::LogCapture log;
    TextureStore store;
    EXPECT_FALSE(store.Register("Empty", 0, 4, {}).IsSet());
    // The buffer is made for 2 by 2 because a negative product cast to size_t would ask the vector
    // for a huge length before the store saw the bad size.
    EXPECT_FALSE(store.Register("Negative", -2, 2, Pixels(2, 2)).IsSet());
    // Three bytes a pixel is RGB, not RGBA.
    EXPECT_FALSE(store.Register("Short", 2, 2, std::vector<std::uint8_t>(12)).IsSet());
    EXPECT_EQ(store.Count(), 0u);
    EXPECT_EQ(log.Count("[TextureStore]"), 3);
}

TEST(TextureStoreTest, ReplacingPixelsMovesTheVersionOnAndKeepsTheId) {
    Testing::LogCapture log;
    TextureStore store;
    const TextureId id = store.Register("Sky", 1, 1, Pixels(1, 1, 0));
    ASSERT_TRUE(store.Replace(id, 2, 2, Pixels(2, 2, 9)));
    const TextureStore::Texture* sky = store.Find(id);
    ASSERT_NE(sky, nullptr);
    EXPECT_EQ(sky->Width, 2);
    EXPECT_EQ(sky->Version, 2u);
    EXPECT_EQ(sky->Pixels, Pixels(2, 2, 9));

    // A bad image leaves the old one in place; an unknown id changes nothing.
    EXPECT_FALSE(store.Replace(id, 3, 3, Pixels(2, 2)));
    EXPECT_EQ(store.Find(id)->Version, 2u);
    EXPECT_FALSE(store.Replace(TextureId{5}, 1, 1, Pixels(1, 1)));
    EXPECT_EQ(store.Count(), 1u);
}

// A picture drawn again finer keeps the size its sprites measure it in; a
// replaced one is measured anew.
TEST(TextureStoreTest, RefiningKeepsTheUnitsSpritesMeasureIn) {
    TextureStore store;
    const TextureId id = store.Register("Plot", 4, 2, Pixels(4, 2, 1));
    ASSERT_TRUE(store.Refine(id, 6, 3, Pixels(6, 3, 2)));
    const TextureStore::Texture* plot = store.Find(id);
    ASSERT_NE(plot, nullptr);
    EXPECT_EQ(plot->Width, 6);
    EXPECT_EQ(plot->Height, 3);
    EXPECT_EQ(plot->UnitWidth, 4);
    EXPECT_EQ(plot->UnitHeight, 2);
    // The picture went from 4 by 2 to 6 by 3 pixels while its units stayed 4 by 2, so the density
    // is 6 / 4 and 3 / 2.
    EXPECT_FLOAT_EQ(plot->DensityX(), 1.5f);
    EXPECT_FLOAT_EQ(plot->DensityY(), 1.5f);
    EXPECT_EQ(plot->Version, 2u);
    EXPECT_EQ(store.FindByName("Plot"), id);
    EXPECT_FALSE(store.FindByName("Box").IsSet());

    ASSERT_TRUE(store.Replace(id, 5, 5, Pixels(5, 5)));
    // The pointer from the earlier Find is read again here, so the test also relies on Replace
    // changing the entry where it lies.
    EXPECT_EQ(plot->UnitWidth, 5);
    EXPECT_FLOAT_EQ(plot->DensityY(), 1.0f);

    Testing::LogCapture log;
    EXPECT_FALSE(store.Refine(id, 8, 8, Pixels(2, 2)));
    EXPECT_EQ(plot->Width, 5);
    EXPECT_FALSE(store.Refine(TextureId{7}, 1, 1, Pixels(1, 1)));
    EXPECT_EQ(log.Count("[TextureStore]"), 2);
}

// Pixels still being painted when their texture is registered.
class Painted : public Engine::PendingPixels {
public:
    // The counter belongs to the test and is held by reference, so it has to outlive the store
    // that may still own this object.
    Painted(int width, int height, std::vector<std::uint8_t> pixels, int& awaited)
        : mFinished{width, height, std::move(pixels)}, mAwaited(awaited) {}
    Finished Await() override {
        // Counting the calls shows when the store collects the pixels, and that it does so once.
        ++mAwaited;
        return mFinished;
    }

private:
    Finished mFinished;
    int& mAwaited;
};

TEST(TextureStoreTest, APendingTextureHasItsSizeAtOnceAndItsPixelsWhenFirstFound) {
    Testing::LogCapture log;
    TextureStore store;
    int awaited = 0;
    const TextureId id =
        store.RegisterPending("Late", 2, 1, std::make_shared<Painted>(2, 1, Pixels(2, 1, 5), awaited));
    ASSERT_TRUE(id.IsSet());
    EXPECT_TRUE(store.IsPending(id));
    EXPECT_EQ(store.FindByName("Late"), id);
    EXPECT_EQ(awaited, 0);
    const TextureStore::Texture* late = store.Find(id);
    ASSERT_NE(late, nullptr);
    EXPECT_EQ(late->Pixels, Pixels(2, 1, 5));
    EXPECT_EQ(late->Version, 1u);
    // Looked up a second time just for the effect on the counter: the pixels are in place by now,
    // so it stays at 1.
    store.Find(id);
    EXPECT_EQ(awaited, 1);
    EXPECT_FALSE(store.IsPending(id));
    EXPECT_EQ(log.Count("[TextureStore]"), 0);
}

TEST(TextureStoreTest, APendingTexturePaintedAnotherSizeKeepsItsSpritesUnitsAndABadOneDrawsNothing) {
    Testing::LogCapture log;
    TextureStore store;
    int awaited = 0;
    const TextureId finer =
        store.RegisterPending("Finer", 2, 2, std::make_shared<Painted>(4, 4, Pixels(4, 4, 3), awaited));
    // The stated size agrees with the promised one, but the buffer holds one pixel where four are
    // needed.
    const TextureId bad =
        store.RegisterPending("Bad", 2, 2, std::make_shared<Painted>(2, 2, Pixels(1, 1), awaited));
    EXPECT_FALSE(store.RegisterPending("Nothing", 2, 2, nullptr).IsSet());

    const TextureStore::Texture* refined = store.Find(finer);
    ASSERT_NE(refined, nullptr);
    EXPECT_EQ(refined->Width, 4);
    EXPECT_EQ(refined->UnitWidth, 2);
    // Promised as 2 by 2 and painted as 4 by 4, it has two pixels to each unit.
    EXPECT_FLOAT_EQ(refined->DensityY(), 2.0f);
    const TextureStore::Texture* clear = store.Find(bad);
    ASSERT_NE(clear, nullptr);
    EXPECT_EQ(clear->Width, 2);
    // Zero in all channels is fully transparent, so a sprite using the failed picture keeps its
    // size and shows nothing.
    EXPECT_EQ(clear->Pixels, Pixels(2, 2, 0));
    EXPECT_EQ(log.Count("[TextureStore]"), 3);
}

} // namespace

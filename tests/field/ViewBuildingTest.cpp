/*
 * Checks how a single building view behaves on a small started board: how a box opens with or
 * without an upgrade offer, how a pooled view comes back reset, and what dragging, payouts, badges
 * and merges show. The tests put buildings on plots, drive the view by a click on its plot or by a
 * direct call, then read the recorded events and the view's own sprites, texts and animator
 * triggers. Events are cleared after the set-up where only the consequences of the click should
 * count.
 */
#include "FieldFixture.h"

#include "engine/Material.h"

#include <gmock/gmock.h>

namespace FieldTesting {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class BuildingViewTest : public FieldFixture {
protected:
    void SetUp() override {
        // Three open plots and a plot count of 3, so none of them starts locked.
        Build({FieldState::Available, FieldState::Available, FieldState::Available}, 3);
        Start();
    }

    ViewBuilding* Box(int plot, int buildingLevel) { return Put(plot, buildingLevel, true); }
};

TEST_F(BuildingViewTest, ABoxWithoutAnOfferOpensAtOnceAndCountsOnce) {
    ViewBuilding* box = Box(0, 1);
    EXPECT_EQ(BadgeText(0), "hidden");
    EXPECT_EQ(box->SpritePacking()->GetSprite()->Name(), "Packing_01");
    EXPECT_EQ(box->BoxOpenFxRenderer()->GetMaterial()->Name(), "Packing_01");
    events.clear();

    plots[0]->Click();
    EXPECT_TRUE(box->IsUnpacked());
    EXPECT_TRUE(box->GetAnimator()->IsTriggerSet("Unpack"));
    EXPECT_EQ(Board(), (Events{"plugin.OnUnpacked(1@Field0)", "task.Box"}));

    // A click, DoUnpack and Upgrade can each open a box; none may act on one already open, or the
    // task would count it twice.
    plots[0]->Click();
    box->DoUnpack();
    box->Upgrade();
    EXPECT_EQ(Board().size(), 2u) << "an opened building opens no more";

    // The badge shows once the opening animation has played.
    EXPECT_EQ(BadgeText(0), "hidden");
    // Level 1 shows as "2", since the badge counts from one.
    backend.Advance(0.6);
    EXPECT_EQ(BadgeText(0), "2");
}

TEST_F(BuildingViewTest, WithAnOfferTheBoxWaitsForTheWindowAndOpensAsTheUpgrade) {
    upgrade->Offer = world->Ladder[3];
    ViewBuilding* box = Box(1, 1);
    events.clear();

    plots[1]->Click();
    EXPECT_FALSE(box->IsUnpacked());
    EXPECT_FALSE(box->GetAnimator()->IsTriggerSet("Unpack"));
    ASSERT_TRUE(box->UpgradedModel().has_value());
    EXPECT_EQ(Board(), (Events{"popups.ShowUpgrade(1@Field1 box)"}));

    scene.Resolve(windows->Offered)->Upgrade();
    EXPECT_TRUE(box->IsUnpacked());
    EXPECT_EQ(box->Model().Level, 3);
    EXPECT_EQ(box->SpriteBuilding()->GetSprite()->Name(), "house_3");
    EXPECT_EQ(box->SpritePacking()->GetSprite(), nullptr);
    EXPECT_EQ(box->BoxOpenFxRenderer()->GetMaterial(), nullptr);
    // What the plugins are told is what the building earns with from now on.
    EXPECT_THAT(plugin->UnpackedLevels, ElementsAre(3));
    // The state lists occupied plots only, so index 0 is the building on Field1.
    EXPECT_EQ(level->GetState()[0].BuildingLevel, 3);
}

TEST_F(BuildingViewTest, ClosingTheOfferOpensTheBoxAsItWas) {
    upgrade->Offer = world->Ladder[3];
    ViewBuilding* box = Box(0, 1);
    plots[0]->Click();
    // Cancelling refuses the offered level 3 but still opens the box, at its own level 1.
    box->CancelUpgrade();
    EXPECT_TRUE(box->IsUnpacked());
    EXPECT_EQ(box->Model().Level, 1);
    EXPECT_THAT(plugin->UnpackedLevels, ElementsAre(1));
}

TEST_F(BuildingViewTest, AnOfferNoBetterThanTheBoxIsNoOffer) {
    // Level 2 offered for a level 2 box is no gain, so the click opens it at once and asks for no
    // window.
    upgrade->Offer = world->Ladder[2];
    ViewBuilding* box = Box(0, 2);
    events.clear();
    plots[0]->Click();
    EXPECT_TRUE(box->IsUnpacked());
    EXPECT_EQ(box->Model().Level, 2);
    EXPECT_THAT(Lines("popups."), IsEmpty());
}

TEST_F(BuildingViewTest, AReusedViewStartsClean) {
    upgrade->Offer = world->Ladder[4];
    ViewBuilding* first = Box(0, 1);
    first->SetTouristsCount(Game::Utils::BigInteger(7));
    EXPECT_TRUE(first->SpriteTourists()->GetGameObject().ActiveSelf());
    first->Revenue()->GetGameObject().SetActive(true);
    first->AnimateDrag(true);
    plots[0]->Click(); // the offer stays open
    ASSERT_TRUE(first->UpgradedModel().has_value());
    const auto generation = first->Generation();

    // A city change pools the view in the middle of all this.
    level->SetState(*world->NewYork);
    upgrade->Offer.reset();
    ViewBuilding* reused = level->GenerateBuilding(world->Ladder[2], ModelPacking::None(), false);
    // The checks below mean something only if the pool hands back the very view that was left
    // dirty.
    ASSERT_EQ(reused, first);
    EXPECT_GT(reused->Generation(), generation);
    EXPECT_TRUE(reused->IsUnpacked());
    EXPECT_EQ(reused->TouristsCount(), Game::Utils::BigInteger(0));
    EXPECT_FALSE(reused->SpriteTourists()->GetGameObject().ActiveSelf());
    EXPECT_FALSE(reused->Revenue()->GetGameObject().ActiveSelf());
    EXPECT_FALSE(reused->SpritePacking()->GetGameObject().ActiveSelf());
    EXPECT_FALSE(reused->UpgradedModel().has_value());
    EXPECT_FALSE(reused->IsDimmed());
    EXPECT_TRUE(reused->EnableRevenueAnimation());
    EXPECT_FALSE(reused->GetAnimator()->GetBool("IsPacked"));
    // Had the dim flag survived the pool, lifting the drag here would fire Drop.
    reused->AnimateDrag(false);
    EXPECT_FALSE(reused->GetAnimator()->IsTriggerSet("Drop")) << "no stray drop from the old dim";
}

TEST_F(BuildingViewTest, DragDimsAndPayoutsFollowTheRevenueFlag) {
    ViewBuilding* b = Put(0, 1);
    b->AnimateDrag(false);
    EXPECT_FALSE(b->GetAnimator()->IsTriggerSet("Drop")) << "never dimmed";
    b->AnimateDrag(true);
    EXPECT_TRUE(b->GetAnimator()->IsTriggerSet("Drag"));
    b->InitRevenue(true);
    // The dim holds back only the animation; the enlarged scale is set all the same.
    EXPECT_EQ(b->RevenueFx()->GetTransform().LocalScale(), Engine::Vector3(1.3f, 1.3f, 1.0f));
    EXPECT_FALSE(b->GetAnimator()->IsTriggerSet("Rewenue")) << "no payout animation while dimmed";
    b->AnimateDrag(false);
    EXPECT_TRUE(b->GetAnimator()->IsTriggerSet("Drop"));
    b->InitRevenue(false);
    EXPECT_EQ(b->RevenueFx()->GetTransform().LocalScale(), Engine::Vector3::One());
    EXPECT_TRUE(b->GetAnimator()->IsTriggerSet("Rewenue"));
}

TEST_F(BuildingViewTest, TheBadgeCountsFromOneWithinTheCity) {
    Put(0, 0);
    EXPECT_EQ(BadgeText(0), "1");
    // ChangeCity loads whichever city is active, so Active has to be set first.
    world->Active = world->London.get();
    level->ChangeCity();
    // London begins at level 5, so level 5 shows as 5 - 5 + 1 = 1.
    Put(1, 5);
    EXPECT_EQ(BadgeText(1), "1") << "London's first level";
    EXPECT_EQ(BadgeText(2), "hidden");
}

TEST_F(BuildingViewTest, AMergeShowsBothSourcesOnTheNewBuilding) {
    // With the record already at the top, the merge does not count as a new best level.
    world->NewYork->UserBuildingLevelMax->SetValue(FakeWorld::NewYorkTop);
    Put(0, 2);
    Put(1, 2);
    ASSERT_TRUE(level->OnMerge(*plots[0], *plots[1]));
    // The merged building stands on the target plot, not on the one dragged from.
    ViewBuilding* merged = plots[1]->Building();
    EXPECT_EQ(merged->SpriteBuildingFrom()->GetSprite()->Name(), "house_2");
    EXPECT_EQ(merged->SpriteBuildingTo()->GetSprite()->Name(), "house_2");
    EXPECT_TRUE(merged->GetAnimator()->IsTriggerSet("Merge"));
    EXPECT_EQ(merged->SpriteBuilding()->GetSprite()->Name(), "house_3");
}

} // namespace
} // namespace FieldTesting

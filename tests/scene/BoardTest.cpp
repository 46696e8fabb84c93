/*
 * Checks the built board scene against the data it is meant to show: the plots against the default
 * field table, their places against the camera's view and the two bars, and the atlas against the
 * sprite names in the loaded configuration. The fixture supplies the scene, its content and the
 * resources, and the tests read positions and components straight from the game objects. Further
 * tests cover the set-up of drag and drop and the rounding of the art's resolution.
 */
#include "SceneFixture.h"
#include "core/config/ServiceConf.h"
#include "core/models/FieldState.h"
#include "core/models/ModelPacking.h"
#include "engine/BoxCollider2D.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Rect.h"
#include "engine/Sprite.h"
#include "engine/SpriteAtlas.h"
#include "engine/SpriteRenderer.h"
#include "engine/Transform.h"
#include "field/DragDrop.h"
#include "field/ViewBadge.h"
#include "field/ViewField.h"
#include "field/ViewLevel.h"
#include "scene/SceneLayout.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace {

using Game::Models::FieldState;
using Game::Scenes::SceneLayout;
using Game::Views::ViewField;

class BoardTest : public ::testing::Test, protected SceneTesting::SceneFixture {
protected:
    // The level's own object is the parent of the plots, so a child index here is also a plot
    // index.
    Engine::GameObject& Field() { return content.Field.Level->GetGameObject(); }

    // A plot's world rectangle, from its collider.
    Engine::Rect PlotRect(int index) {
        // The collider is taken as centred on the plot, so the corner lies half a size away: a
        // plot at (1, 2) of size (2, 1) gives x = 0, y = 1.5, width 2, height 1.
        const Engine::GameObject& plot = Field().GetChild(index);
        const Engine::Vector3 at = plot.GetTransform().Position();
        const Engine::Vector2 size = plot.GetComponent<Engine::BoxCollider2D>()->Size();
        return {at.x - size.x * 0.5f, at.y - size.y * 0.5f, size.x, size.y};
    }
};

TEST_F(BoardTest, TheFieldHoldsTheTablesPlotsInOrderWithTheirPartsAndStates) {
    Testing::LogCapture log;
    const std::vector<Game::Models::ModelField> table = Game::Services::ServiceConf::GetDefaultModelFields();
    // Must hold before the loop, which uses the child index to read the table.
    ASSERT_EQ(Field().ChildCount(), static_cast<int>(table.size()));
    // The board is initialised without its services: only the plots matter here.
    content.Field.Level->SetModelFields(table);
    content.Field.Level->SetAtlasMega(content.AtlasMega);
    // Comes after the table and the atlas are set, since the states and tile sprites checked below
    // are drawn from them.
    content.Field.Level->Initialize();

    for (int i = 0; i < Field().ChildCount(); ++i) {
        SCOPED_TRACE(table[static_cast<std::size_t>(i)].Name);
        Engine::GameObject& plot = Field().GetChild(i);
        EXPECT_EQ(plot.Name(), table[static_cast<std::size_t>(i)].Name);
        const ViewField* field = plot.GetComponent<ViewField>();
        ASSERT_NE(field, nullptr);
        EXPECT_EQ(field->State(), table[static_cast<std::size_t>(i)].State);
        EXPECT_NE(plot.GetComponent<Engine::BoxCollider2D>(), nullptr);
        // An empty plot has exactly its own child, the badge.
        EXPECT_EQ(plot.ChildCount(), 1);
        EXPECT_NE(plot.GetChild(0).GetComponent<Game::Views::ViewBadge>(), nullptr);
        EXPECT_FALSE(field->IsOccupied());
        // Its tile comes from the atlas by the state's sprite name.
        ASSERT_NE(field->SpriteField(), nullptr);
        // A null sprite here would mean that the state's sprite name was not found in the atlas.
        ASSERT_NE(field->SpriteField()->GetSprite(), nullptr);
    }
    EXPECT_EQ(content.Field.Level->ViewFields().size(), table.size());
}

TEST_F(BoardTest, UsablePlotsSitInsideTheBoardAreaAndNoPlotsOverlap) {
    backend.Step();
    const Engine::Camera* camera = Engine::Camera::Main(backend.GetScene());
    ASSERT_NE(camera, nullptr);
    // The orthographic size is half the view's height, so with the view centred on the origin the
    // edges lie at plus and minus these values.
    const float halfHeight = camera->OrthographicSize();
    const float halfWidth = halfHeight * camera->Aspect();
    // Between the bars, across the whole width.
    const float top = halfHeight - SceneLayout::ToWorld(SceneLayout::TopBarHeight);
    // The bar heights are layout units and the rest is in world units, hence the conversion before
    // they are taken off.
    const float bottom = -halfHeight + SceneLayout::ToWorld(SceneLayout::BottomBarHeight);
    // The usable plots come first in the child order and the edge plots after them, so
    // UsablePlotCount splits the two loops.
    for (int i = 0; i < SceneLayout::UsablePlotCount; ++i) {
        SCOPED_TRACE(i);
        const Engine::Rect r = PlotRect(i);
        EXPECT_GE(r.x, -halfWidth);
        EXPECT_LE(r.x + r.width, halfWidth);
        EXPECT_GE(r.y, bottom);
        EXPECT_LE(r.y + r.height, top);
    }
    for (int i = SceneLayout::UsablePlotCount; i < SceneLayout::PlotCount; ++i) {
        SCOPED_TRACE(i);
        // At the edges: partly on screen, reaching past its side.
        const Engine::Rect r = PlotRect(i);
        // With a half width of 5, a plot from 4 to 6 passes both checks: it reaches past 5 and
        // still starts inside. One from 5 to 7 fails the second, being wholly off screen.
        EXPECT_TRUE(r.x < -halfWidth || r.x + r.width > halfWidth);
        EXPECT_TRUE(r.x < halfWidth && r.x + r.width > -halfWidth);
    }
    for (int i = 0; i < SceneLayout::PlotCount; ++i) {
        for (int j = i + 1; j < SceneLayout::PlotCount; ++j) {
            const Engine::Rect overlap = PlotRect(i).Intersection(PlotRect(j));
            // Plots that merely touch have an intersection of zero width or height, which is
            // allowed.
            EXPECT_TRUE(overlap.width <= 0.0f || overlap.height <= 0.0f) << i << " and " << j;
        }
    }
}

TEST_F(BoardTest, LowerPlotsAreNearerTheCamera) {
    // The plots stand three to a row, so i + 3 is the plot one row below. A smaller z is nearer
    // the camera, which lets a lower row be drawn over the one above it.
    for (int i = 0; i + 3 < SceneLayout::UsablePlotCount; ++i) {
        const Engine::Vector3 upper = Field().GetChild(i).GetTransform().Position();
        const Engine::Vector3 lower = Field().GetChild(i + 3).GetTransform().Position();
        ASSERT_LT(lower.y, upper.y);
        EXPECT_LT(lower.z, upper.z) << i;
    }
}

TEST_F(BoardTest, TheAtlasCoversEveryPlotBuildingAndBoxSpriteOfTheTables) {
    // Reads the tables from the source tree, so the atlas is compared with the real data and not
    // with a test copy.
    Game::Services::TextResourceLoader loader = [](std::string_view path) {
        return Testing::SourceResources::LoadText(path);
    };
    Game::Services::ServiceConf::CreateResult conf =
        Game::Services::ServiceConf::Create(Game::Services::Environment::Production, 1, loader);
    // Stops here on failure, with the loader's error, because the configuration is dereferenced
    // below.
    ASSERT_TRUE(conf.Ok()) << conf.Error;
    const Engine::SpriteAtlas& atlas = *content.AtlasMega;
    for (const Game::Models::ModelField& field : conf.Conf->ModelFields()) {
        // Each plot can show one of three tiles, and a missing one would come to light only when a
        // plot reached that state.
        for (const std::string& name : {field.SpriteAvailable, field.SpriteLocked, field.SpriteUnavailable}) {
            EXPECT_TRUE(atlas.Contains(name)) << name;
        }
    }
    // With no buildings the loop below would pass without checking anything.
    ASSERT_FALSE(conf.Conf->ModelBuildings().empty());
    for (const Game::Models::ModelBuilding& building : conf.Conf->ModelBuildings()) {
        EXPECT_TRUE(atlas.Contains(building.SpriteBuilding)) << building.SpriteBuilding;
        EXPECT_TRUE(atlas.Contains(building.SpriteShadow)) << building.SpriteShadow;
    }
    EXPECT_TRUE(atlas.Contains(Game::Models::ModelPacking::SpritePackingUsual));
    EXPECT_TRUE(atlas.Contains(Game::Models::ModelPacking::SpritePackingShop));
    // Each city's background is a resource the board loads by path (a city
    // still in development may have none).
    for (const auto& city : conf.Conf->ModelCities()) {
        if (city->SpriteBackground.empty()) {
            continue;
        }
        EXPECT_NE(resources.Load<Engine::Sprite>("Sprites/" + city->SpriteBackground), nullptr)
            << city->SpriteBackground;
    }
}

TEST_F(BoardTest, DragAndDropAimsThroughTheMainCameraAndHasItsIcon) {
    const Game::Views::DragDrop* dragDrop = content.Field.DragDrop;
    ASSERT_NE(dragDrop, nullptr);
    EXPECT_EQ(dragDrop->TargetCamera(), Engine::Camera::Main(backend.GetScene()));
    ASSERT_NE(dragDrop->IconDrag(), nullptr);
    // The icon is drawn at the drag, so if it took raycasts it could catch the ones meant for what
    // lies beneath it.
    EXPECT_FALSE(dragDrop->IconDrag()->RaycastTarget());
    EXPECT_GT(dragDrop->DragRadius(), 1);
}

} // namespace

namespace {

TEST(SceneLayoutTest, TheArtKeepsTheNextQuarterAboveTheScreensShareOfTheReference) {
    // The rows fit a reference height of 2272. 1200 / 2272 is about 0.53 and goes up to 0.75,
    // while 1136 is exactly half and stays at 0.5. Taller screens are capped at 1, and a height of
    // 0 still gets the lowest step, 0.25.
    const std::pair<int, float> cases[] = {{2272, 1.0f},  {4000, 1.0f}, {1136, 0.5f}, {1024, 0.5f},
                                           {1200, 0.75f}, {400, 0.25f}, {0, 0.25f}};
    for (const auto& [height, resolution] : cases) {
        EXPECT_FLOAT_EQ(Game::Scenes::SceneLayout::ArtResolution(height), resolution) << height;
    }
}

} // namespace

/*
 * Checks the registry that hands out text files, registered assets and object templates by path.
 * The fixture lays out a small resources folder on disk with one file beside it, and tests load
 * from it or register assets in memory. A failed load gives null and a log line, so tests that
 * provoke failures read a log capture as well.
 */
#include "engine/Resources.h"

#include "engine/AudioClip.h"
#include "engine/GameObject.h"
#include "engine/Material.h"
#include "engine/Scene.h"
#include "support/LogCapture.h"
#include "tests/engine/TempFolder.h"

#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace Engine {
// Only declared here: the registry needs no more of a type than its name.
class Sprite;
} // namespace Engine

namespace {

namespace fs = std::filesystem;
using Engine::AudioClip;
using Engine::GameObject;
using Engine::Material;
using Engine::Resources;
using Engine::Scene;
using Engine::TextAsset;

// The folders have to be made first, since an ofstream does not create them and would fail without
// a word. The stream is a temporary, so the file is closed and complete when this returns.
void WriteFile(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path) << text;
}

class ResourcesTest : public ::testing::Test {
protected:
    // The order of these three matters: root is built from folder, and resources from root. The
    // root folder itself appears on disk only when SetUp writes its first file.
    Testing::TempFolder folder;
    fs::path root = fs::path(folder.Path()) / "resources";
    Resources resources{root};

    void SetUp() override {
        WriteFile(root / "Config" / "DefaultConfig.json", R"({"Version": 3})");
        WriteFile(root / "Texts" / "Credits.txt", "Made in Quayvale");
        // Lies next to the root, not in it, as a real target for the paths that try to climb out.
        WriteFile(fs::path(folder.Path()) / "secret.json", "outside");
    }
};

TEST_F(ResourcesTest, TextResourcesLoadByPathWithoutTheirExtension) {
    const std::shared_ptr<const TextAsset> config = resources.LoadText("Config/DefaultConfig");
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->Text(), R"({"Version": 3})");
    // The name is the whole path it was loaded by, not just the last part.
    EXPECT_EQ(config->Name(), "Config/DefaultConfig");
    ASSERT_NE(resources.Load<TextAsset>("Texts/Credits"), nullptr);
    EXPECT_EQ(resources.Load<TextAsset>("Texts/Credits")->Text(), "Made in Quayvale");
}

TEST_F(ResourcesTest, MissingPathsAndWrongTypesGiveNothing) {
    Testing::LogCapture capture;
    const auto clip = std::make_shared<const AudioClip>("Merge", 0.5f);
    resources.Register<AudioClip>("Sounds/Merge", clip);
    resources.Register<Material>("Materials/Packing_01", std::make_shared<const Material>("Packing_01"));

    // The registry hands out the very object that was registered, hence the comparison of
    // pointers.
    EXPECT_EQ(resources.Load<AudioClip>("Sounds/Merge"), clip);
    EXPECT_EQ(resources.Load<Material>("Materials/Packing_01")->Name(), "Packing_01");
    // A path belongs to one type: asking for it as another gives null and logs both types instead
    // of casting.
    EXPECT_EQ(resources.Load<Material>("Sounds/Merge"), nullptr);
    EXPECT_EQ(resources.Load<TextAsset>("Sounds/Merge"), nullptr);
    EXPECT_EQ(resources.Load<AudioClip>("Sounds/Missing"), nullptr);
    EXPECT_EQ(resources.Load<Engine::Sprite>("Sprites/Back/tokyo_back"), nullptr);
    EXPECT_EQ(resources.LoadText("Config/Missing"), nullptr);
    // Neither a path with its extension nor the name of a folder finds a text.
    EXPECT_EQ(resources.LoadText("Config/DefaultConfig.json"), nullptr);
    EXPECT_EQ(resources.LoadText("Config"), nullptr);
    EXPECT_TRUE(capture.Contains("[Resources] 'Sounds/Merge' holds AudioClip, not Material"));
    EXPECT_TRUE(capture.Contains("[Resources] No AudioClip at 'Sounds/Missing'"));
    EXPECT_TRUE(capture.Contains("[Resources] No TextAsset at 'Config/Missing'"));
    // The paths come back sorted, not in the order of registration, and failed loads leave no
    // entry behind.
    EXPECT_THAT(resources.RegisteredPaths(), ::testing::ElementsAre("Materials/Packing_01", "Sounds/Merge"));
}

TEST_F(ResourcesTest, APathNeverLeavesTheResourcesFolder) {
    Testing::LogCapture capture;
    // Needs the Config folder that SetUp has made. The path "Config/Link" looks ordinary, so it
    // can be refused only by following the link to its target.
    fs::create_symlink(fs::path(folder.Path()) / "secret.json", root / "Config" / "Link.json");
    // Some of these, such as "Config//DefaultConfig", would reach a real file if they were tidied
    // up. They are refused as written, so that a resource has one spelling.
    for (const char* path : {"../secret", "Config/../../secret", "/etc/passwd", "Config//DefaultConfig",
                             "./Config/DefaultConfig", "Config/./DefaultConfig", "Config\\DefaultConfig",
                             "Config/", "", "Config/Link"}) {
        SCOPED_TRACE(path);
        EXPECT_EQ(resources.LoadText(path), nullptr);
    }
    // Each of the ten paths is refused once, which also tells a refusal from a plain miss.
    EXPECT_EQ(capture.Count("[Resources] Load refused"), 10);
    EXPECT_TRUE(capture.Contains("'Config/Link': it leads outside the resources folder"));

    // Registering keeps to the same path rules: the asset is dropped, not stored under a cleaned
    // path.
    resources.Register<Material>("../Materials/Escape", std::make_shared<const Material>("Escape"));
    EXPECT_TRUE(resources.RegisteredPaths().empty());
}

TEST_F(ResourcesTest, TheAsyncLoadIsFinishedWhenItReturns) {
    Game::Utils::Task<std::shared_ptr<const TextAsset>> task =
        resources.LoadAsync<TextAsset>("Config/DefaultConfig");
    // The task is complete without a frame or a wait, and a missing asset completes it with null.
    ASSERT_TRUE(task.IsDone());
    ASSERT_NE(task.Result(), nullptr);
    EXPECT_EQ(task.Result()->Text(), R"({"Version": 3})");
    EXPECT_EQ(resources.LoadAsync<Material>("Materials/Missing").Result(), nullptr);
}

TEST_F(ResourcesTest, TemplatesBuildTheirSubtreeUnderTheParent) {
    // The return type has to be spelled out: a lambda's deduced type drops the reference and would
    // try to return the object by value.
    resources.Templates().Register("ViewBuilding", [](Scene& scene, GameObject* parent) -> GameObject& {
        GameObject& view = scene.CreateGameObject("ViewBuilding", parent);
        scene.CreateGameObject("Sprite", &view);
        return view;
    });
    Scene scene;
    GameObject& plot = scene.CreateGameObject("Plot");
    GameObject* view = resources.Instantiate("ViewBuilding", scene, &plot);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->Parent(), &plot);
    EXPECT_EQ(view->GetChild(0).Name(), "Sprite");
    EXPECT_EQ(resources.Instantiate("ViewShip", scene, &plot), nullptr);
    // The unknown template added nothing, so the plot still has just the one view.
    EXPECT_EQ(plot.ChildCount(), 1);
}

} // namespace

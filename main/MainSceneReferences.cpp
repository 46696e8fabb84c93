/*
 * Gathers what the composition root needs into one MainReferences, building no game object of its
 * own. Of starts from OfRuntime's result and lays the scene's windows, board and art over it, so
 * the runtime's part is filled in a single place whether or not there is a scene. Members that
 * neither function sets keep the struct's defaults, for instance the 10.0 seconds of
 * AnalyticsTimeoutSeconds, until the caller changes them.
 */
#include "main/MainSceneReferences.h"

#include "engine/Runtime.h"
#include "field/DragDrop.h"
#include "field/IDragDropControl.h"
#include "scene/SceneContent.h"

namespace Game {

MainReferences MainSceneReferences::Of(Engine::Runtime& runtime, const Scenes::SceneContent& content,
                                       Engine::IPreferenceStore& preferences,
                                       const Engine::Resources& resources) {
    MainReferences references = OfRuntime(runtime, preferences, resources);
    references.UILoad = content.UILoad;
    references.LoadWindow = content.LoadWindow;
    references.Hud = content.Hud.Window;
    references.Earnings = content.Earnings.Window;
    references.LevelUp = content.LevelUp.Window;
    references.Shop = content.Shop.Window;
    references.Speed = content.Speed.Window;
    references.Settings = content.Settings.Window;
    references.Tasks = content.Tasks.Window;
    references.Claim = content.Claim.Window;
    references.Upgrade = content.Upgrade.Window;
    references.NotEnoughCoins = content.NotEnoughCoins.Window;
    references.Map = content.Map.Window;
    references.NewCityReward = content.NewCityReward.Window;
    references.PremiumTourists = content.PremiumTourists.Window;
    references.CityCompleted = content.CityCompleted.Window;
    references.ConfirmClose = content.ConfirmClose.Window;
    references.Messages = content.Toast.Messages;
    references.AdOverlay = content.AdOverlay.Overlay;
    references.ViewLevel = content.Field.Level;
    references.AtlasMega = content.AtlasMega;
    // The drag-and-drop object is dereferenced here, so the scene must have built it before Of is
    // called. The window pointers above are only copied, and a null one reaches Main as "no such
    // window".
    references.DragDrop = content.Field.DragDrop->Control();
    return references;
}

MainReferences MainSceneReferences::OfRuntime(Engine::Runtime& runtime, Engine::IPreferenceStore& preferences,
                                              const Engine::Resources& resources) {
    MainReferences references;
    references.Device = &runtime.Device();
    references.Clock = &runtime.GetClock();
    references.Preferences = &preferences;
    references.Resources = &resources;
    references.Frames = &runtime.Routines();
    return references;
}

} // namespace Game

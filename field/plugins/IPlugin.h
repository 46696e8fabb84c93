#pragma once

namespace Game::Views {
class ViewBuilding;
class ViewLevel;
} // namespace Game::Views

namespace Game::Plugins {

// Everything that reacts to the board is a plugin: income, experience, the
// box generator, sounds, ads, hints, analytics, the ship's pay-outs,
// vibration. The board reports each event once to its ContainerPlugin, which
// forwards it to every plugin in registration order. Every operation does
// nothing unless a plugin overrides it.
//
// Buildings are the board's pooled views: a reference is good for the call.
// A plugin that keeps something per building across frames keys it by handle
// (Engine::Scene::HandleOf) and drops it at OnMerged, OnTrashed or
// OnDisposed, because the view is reused for another building afterwards.
class IPlugin {
public:
    virtual ~IPlugin() = default;

    // What pausing means is each plugin's own affair; the container never
    // reads a plugin's flag.
    virtual void SetIsPaused(bool isPaused) { (void)isPaused; }
    // At board start (twice: before and after the first city load) and after
    // every city change, so it must bear repeats.
    virtual void Initialize(Views::ViewLevel& level) { (void)level; }
    // A building or box was placed (also by a restore or as a merge's result).
    virtual void OnCreated(Views::ViewBuilding& building) { (void)building; }
    // A box was opened. The building's Model is now the one it earns with:
    // after an accepted upgrade offer that is the upgraded model, not the one
    // OnCreated saw, so a plugin holding per-building figures rebuilds them
    // here.
    virtual void OnUnpacked(Views::ViewBuilding& building) { (void)building; }
    // A drag started (true) or ended or a tap was reported (false).
    virtual void OnDragged(bool isDragged, Views::ViewBuilding& sourceBuilding) {
        (void)isDragged;
        (void)sourceBuilding;
    }
    // Two buildings are about to be merged; both still stand on their plots.
    virtual void OnMerged(Views::ViewBuilding& from, Views::ViewBuilding& to) {
        (void)from;
        (void)to;
    }
    // A building went into the trash, or was cleared at a city load; it has
    // left its plot.
    virtual void OnTrashed(Views::ViewBuilding& building) { (void)building; }
    // A merged-away building has left its plot and is back in the pool.
    virtual void OnDisposed(Views::ViewBuilding& building) { (void)building; }
    // A plot with a building was tapped.
    virtual void OnClick(Views::ViewBuilding& building) { (void)building; }
    // Once per frame, with the frame's delta in seconds.
    virtual void OnUpdate(float deltaTime) { (void)deltaTime; }
};

} // namespace Game::Plugins

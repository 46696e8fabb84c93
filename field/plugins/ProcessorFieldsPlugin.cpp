/*
 * Links the board at Initialize and answers each later event it handles with the same publication,
 * which does nothing once the board is gone.
 */
#include "field/plugins/ProcessorFieldsPlugin.h"

#include "field/ViewLevel.h"

namespace Game::Plugins::ViewLevel {

void ProcessorFieldsPlugin::Publish() const {
    if (Views::ViewLevel* level = mLevel.Get()) {
        level->PublishFields();
    }
}

void ProcessorFieldsPlugin::Initialize(Views::ViewLevel& level) {
    // The link comes first: Publish reaches the board only through it.
    mLevel.Set(level);
    Publish();
}

void ProcessorFieldsPlugin::OnCreated(Views::ViewBuilding& building) {
    (void)building;
    Publish();
}

void ProcessorFieldsPlugin::OnMerged(Views::ViewBuilding& from, Views::ViewBuilding& to) {
    (void)from;
    (void)to;
    Publish();
}

void ProcessorFieldsPlugin::OnTrashed(Views::ViewBuilding& building) {
    (void)building;
    Publish();
}

void ProcessorFieldsPlugin::OnDisposed(Views::ViewBuilding& building) {
    (void)building;
    Publish();
}

} // namespace Game::Plugins::ViewLevel

#pragma once

namespace Game::Views {

// The analytics events the board and its plots report.
class IFieldAnalytics {
public:
    virtual ~IFieldAnalytics() = default;

    // "box_dropped": a box was placed with its appear animation.
    virtual void OnBoxDropped() = 0;
    // "building_removed": a building went into the trash; its level counted
    // from 1.
    virtual void OnBuildingRemoved(int buildingLevel) = 0;
};

} // namespace Game::Views

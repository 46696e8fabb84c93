#pragma once

#include "engine/Component.h"
#include "engine/ComponentHandle.h"
#include "engine/ObjectHandle.h"
#include "engine/Vector2.h"
#include "engine/Vector3.h"
#include "field/DropTargetMarker.h"
#include "field/IMergeProcessor.h"
#include "framework/Easings.h"
#include "framework/scene/InputController.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Engine {
class Camera;
class DeviceInfo;
class GameObject;
class Image;
class PointerSampler;
class Runtime;
class Screen;
} // namespace Engine

namespace Game::Views {

class DragDropControl;
class IDragDropControl;
class ViewBuilding;
class ViewField;

// Turns the pointer into the board's four operations: an opened building is
// picked under the finger, dragged, and dropped on a plot (OnMerge) or on a
// tagged target such as the trash (OnTag); a touch that stays within
// DragRadius is a tap on the plot under it (OnClick). The board keeps every
// rule; this component only moves the picked building, shows its copy on the
// HUD layer (IconDrag) and slides buildings to their plot's centre.
//
// Picks are point tests against the 2D colliders, which only the plots and
// the drop targets carry (a building has none, so the dragged one never hides
// the plot under it).
//
// The drag states reach OnDrag only when they differ from the last one
// reported, and only for a gesture that began on an opened building.
//
// While disabled (the board's freeze, and the windows that cover the field)
// the pointer is not even read. A gesture that is under way when it is
// disabled is called off at once: its building slides home, Ended is
// reported if Started was, and the touch is ignored until the finger lifts
// and comes down again, so nothing is merged, moved or tapped by it.
class DragDrop : public Engine::Component {
public:
    // What the game calls DragDrop.Marker: a drop target that is not a plot.
    using Marker = DropTargetMarker;

    // The pointer and the device belong to the Runtime, which outlives the
    // scene.
    DragDrop(const Engine::PointerSampler& pointer, const Engine::DeviceInfo& device);
    explicit DragDrop(Engine::Runtime& runtime);
    ~DragDrop() override;

    // A radius for a real screen: 2 % of its short side, at least one pixel.
    // The default of one pixel turns a finger's jitter into drags, and a box
    // tapped that way would not open.
    static int DragRadiusFor(const Engine::Screen& screen);

    // The control the board and the windows are given. It outlives this
    // component harmlessly: once the component is gone its calls do nothing.
    std::shared_ptr<IDragDropControl> Control();

    // The screen-space copy of the dragged building; hidden at Start.
    Engine::Image* IconDrag() const;
    void SetIconDrag(Engine::Image* image);
    // The slide of a dropped building to its plot's centre.
    float ReturnTime() const { return mReturnTime; }
    void SetReturnTime(float seconds) { mReturnTime = seconds; }
    Utils::Easings::Ease ReturnEasing() const { return mReturnEasing; }
    void SetReturnEasing(Utils::Easings::Ease ease) { mReturnEasing = ease; }
    // Screen pixels; a movement at or below it is a tap.
    int DragRadius() const { return mDragRadius; }
    void SetDragRadius(int pixels) { mDragRadius = pixels; }
    // Converts between screen and world points; without it nothing is picked.
    Engine::Camera* TargetCamera() const;
    void SetTargetCamera(Engine::Camera* camera);
    // The receiver; the board sets itself at its initialisation and clears
    // itself when it goes.
    IMergeProcessor* OnMerge() const { return mOnMerge; }
    void SetOnMerge(IMergeProcessor* receiver) { mOnMerge = receiver; }

    bool IsEnabled() const { return mIsEnabled; }
    // Turning it off calls off a gesture under way (from inside one of this
    // component's own calls to the board, at the end of that frame's step).
    void SetIsEnabled(bool enabled);

    // The last state reported to OnDrag.
    MergeProcessorDragState DragState() const { return mDragState; }
    // A touch went down while enabled and has not lifted or been called off.
    bool IsGestureActive() const { return mIsTouching; }

protected:
    void Awake() override;
    void Start() override;
    void Update(float deltaTime) override;

private:
    class Slide;

    // One frame's reading of the pointer, and what it does.
    void Step();
    void OnTouchDown(Engine::Vector2 screen);
    void OnTouchHold(Engine::Vector2 screen);
    void OnTouchUp(Engine::Vector2 screen);
    void OnDrop(ViewField& from, Engine::Vector2 screen);
    void OnTap(Engine::Vector2 screen);
    void CancelGesture();
    void EndGesture();

    bool IsBeyondRadius(Engine::Vector2 screen) const;
    Engine::GameObject* Pick(Engine::Vector2 screen) const;
    Engine::Vector3 ToWorld(Engine::Vector2 screen) const;
    ViewField* FieldFrom() const;
    // The building picked at touch-down while it still stands on its plot.
    ViewBuilding* PickedBuilding() const;
    void PrepareIcon(const ViewBuilding& building);
    void PlaceIcon(const ViewBuilding& building);
    void HideIcon();
    void SetDragState(MergeProcessorDragState state);
    // Slides the building to (0, 0, 0) in its plot, replacing a slide of it
    // still running.
    void SlideHome(ViewBuilding& building);
    void StopSlide(const ViewBuilding& building);

    Engine::ComponentHandle<ViewField> mFieldFrom;
    Engine::ComponentHandle<ViewField> mFieldTo;
    Engine::Vector2 mClickCoord;
    Engine::Vector3 mTouchOffset;
    Utils::InputController mInput;
    Engine::ComponentHandle<Engine::Image> mIconDrag;
    float mReturnTime = 1.0f;
    Utils::Easings::Ease mReturnEasing = Utils::Easings::Ease::Linear;
    int mDragRadius = 1;
    Engine::ComponentHandle<Engine::Camera> mTargetCamera;
    // Not owned: the board, which clears it before it goes.
    IMergeProcessor* mOnMerge = nullptr;
    bool mIsEnabled = true;
    MergeProcessorDragState mDragState = MergeProcessorDragState::Unknown;

    // The gesture's own book-keeping: the building picked (a pooled view is
    // told apart from its next use by its generation), whether it has left
    // its place, and whether a touch is being followed at all.
    Engine::ComponentHandle<ViewBuilding> mPicked;
    std::uint64_t mPickedGeneration = 0;
    bool mIsDragging = false;
    bool mIsTouching = false;
    bool mInUpdate = false;
    mutable bool mWarnedNoCamera = false;

    // The running slides, one per building at most: a building picked again
    // mid-slide drops its slide rather than being pulled both ways.
    std::vector<std::shared_ptr<Slide>> mSlides;
    std::shared_ptr<DragDropControl> mControl;
};

} // namespace Game::Views

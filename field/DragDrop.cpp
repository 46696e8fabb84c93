#include "field/DragDrop.h"

#include "engine/BoxCollider2D.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Physics2D.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/Screen.h"
#include "engine/SpriteRenderer.h"
#include "engine/Transform.h"
#include "field/DragDropControl.h"
#include "field/ViewBuilding.h"
#include "field/ViewField.h"
#include "framework/IJob.h"
#include "framework/Job.h"
#include "framework/Log.h"
#include "framework/scene/RectTransformExtension.h"
#include "framework/scene/SceneJob.h"

#include <algorithm>
#include <cmath>

namespace Game::Views {

// One slide of a building to its plot's centre: the game's job sequence with
// the move, which ends quietly once the building is no longer the one it was
// started for (trashed, merged away, reused from the pool, moved to another
// plot) or once a new drag of it stops it.
class DragDrop::Slide final : public Utils::Jobs::IJob {
public:
    Slide(ViewBuilding& building, float time, Utils::Easings::Ease ease)
        : mScene(building.GetScene()), mBuilding(Engine::Scene::HandleOf(building)),
          mGeneration(building.Generation()), mSequence(Utils::Job::Sequence()) {
        const Engine::GameObject* parent = building.GetGameObject().Parent();
        mParent = parent != nullptr ? parent->Handle() : Engine::ObjectHandle{};
        Utils::Job::MoveLocal(mSequence, building.GetTransform(), Engine::Vector3::Zero(), time, ease);
    }

    bool IsDone() const override { return mIsDone; }

    void Update(float deltaTime) override {
        if (mIsDone) {
            return;
        }
        if (!StillMoves()) {
            mIsDone = true;
            return;
        }
        mSequence->Update(deltaTime);
        mIsDone = mSequence->IsDone();
    }

    void Stop() { mIsDone = true; }
    bool Moves(const ViewBuilding& building) const { return !mIsDone && building.Handle() == mBuilding.Id; }

private:
    bool StillMoves() const {
        const ViewBuilding* building = mScene.Resolve(mBuilding);
        if (building == nullptr || building->Generation() != mGeneration) {
            return false;
        }
        const Engine::GameObject* parent = building->GetGameObject().Parent();
        return parent != nullptr && parent->Handle() == mParent;
    }

    // The job runner lives in the same scene, so the scene outlives the job.
    Engine::Scene& mScene;
    Engine::ComponentHandle<ViewBuilding> mBuilding;
    std::uint64_t mGeneration;
    Engine::ObjectHandle mParent;
    Utils::Job::JobSetPtr mSequence;
    bool mIsDone = false;
};

DragDrop::DragDrop(const Engine::PointerSampler& pointer, const Engine::DeviceInfo& device)
    : mInput(pointer, device) {}

DragDrop::DragDrop(Engine::Runtime& runtime) : mInput(runtime) {}

DragDrop::~DragDrop() {
    if (mControl) {
        mControl->Detach();
    }
}

int DragDrop::DragRadiusFor(const Engine::Screen& screen) {
    const int shortSide = std::min(screen.Width(), screen.Height());
    return std::max(1, static_cast<int>(std::lround(shortSide * 0.02)));
}

std::shared_ptr<IDragDropControl> DragDrop::Control() {
    if (!mControl) {
        mControl = std::make_shared<DragDropControl>(*this);
    }
    return mControl;
}

Engine::Image* DragDrop::IconDrag() const {
    return GetScene().Resolve(mIconDrag);
}

void DragDrop::SetIconDrag(Engine::Image* image) {
    mIconDrag = image != nullptr ? Engine::Scene::HandleOf(*image) : Engine::ComponentHandle<Engine::Image>{};
}

Engine::Camera* DragDrop::TargetCamera() const {
    return GetScene().Resolve(mTargetCamera);
}

void DragDrop::SetTargetCamera(Engine::Camera* camera) {
    mTargetCamera =
        camera != nullptr ? Engine::Scene::HandleOf(*camera) : Engine::ComponentHandle<Engine::Camera>{};
    mWarnedNoCamera = false;
}

void DragDrop::SetIsEnabled(bool enabled) {
    mIsEnabled = enabled;
    // Inside this component's own step the board is in the middle of a call
    // from it; the step calls the gesture off once that call has returned.
    if (!enabled && !mInUpdate) {
        CancelGesture();
    }
}

void DragDrop::Awake() {
    SetUpdating(true);
}

void DragDrop::Start() {
    HideIcon();
}

void DragDrop::Update(float deltaTime) {
    (void)deltaTime;
    if (!mIsEnabled) {
        return;
    }
    {
        // Cleared however the step ends: a call to the board that throws must
        // not leave later disables waiting for a step that never checks them.
        struct StepScope {
            bool& InUpdate;
            explicit StepScope(bool& flag) : InUpdate(flag) { InUpdate = true; }
            ~StepScope() { InUpdate = false; }
            StepScope(const StepScope&) = delete;
            StepScope& operator=(const StepScope&) = delete;
        } scope(mInUpdate);
        Step();
    }
    if (!mIsEnabled) {
        CancelGesture();
    }
}

void DragDrop::Step() {
    mInput.OnUpdate();
    const Engine::Vector2 screen = mInput.Position();
    switch (mInput.State()) {
    case Utils::InputController::States::Down:
        OnTouchDown(screen);
        break;
    case Utils::InputController::States::Hold:
        OnTouchHold(screen);
        break;
    case Utils::InputController::States::Up:
        OnTouchUp(screen);
        break;
    case Utils::InputController::States::Unknown:
        break;
    }
}

// ---------------------------------------------------------------- gesture

void DragDrop::OnTouchDown(Engine::Vector2 screen) {
    // A release that never arrived: the old gesture goes as a freeze would
    // end it, so its building is not left in the air.
    CancelGesture();
    mIsTouching = true;
    mIsDragging = false;
    mClickCoord = screen;
    mFieldFrom = {};
    mFieldTo = {};
    mPicked = {};

    Engine::GameObject* hit = Pick(screen);
    ViewField* field = hit != nullptr ? hit->GetComponent<ViewField>() : nullptr;
    ViewBuilding* building = field != nullptr ? field->Building() : nullptr;
    if (building == nullptr || !building->IsUnpacked()) {
        // Boxes and empty plots are not dragged; the touch may still tap.
        return;
    }
    mFieldFrom = Engine::Scene::HandleOf(*field);
    mPicked = Engine::Scene::HandleOf(*building);
    mPickedGeneration = building->Generation();
    const Engine::Transform& plot = field->GetTransform();
    const Engine::Vector3 anchor = plot.ChildCount() > 0 ? plot.GetChild(0).Position() : plot.Position();
    mTouchOffset = anchor - ToWorld(screen);
    PrepareIcon(*building);
}

void DragDrop::OnTouchHold(Engine::Vector2 screen) {
    if (!mIsTouching || !IsBeyondRadius(screen)) {
        return;
    }
    ViewBuilding* building = PickedBuilding();
    if (building == nullptr) {
        return;
    }
    if (!mIsDragging) {
        // Picked again while still sliding home: the finger wins.
        StopSlide(*building);
        mIsDragging = true;
    }
    const Engine::Vector3 touch = ToWorld(screen);
    building->GetTransform().SetPosition({touch.x + mTouchOffset.x, touch.y + mTouchOffset.y, 0.0f});
    SetDragState(MergeProcessorDragState::Started);
    if (ViewBuilding* dragged = PickedBuilding()) {
        PlaceIcon(*dragged);
    }
}

void DragDrop::OnTouchUp(Engine::Vector2 screen) {
    if (!mIsTouching) {
        // The touch began while disabled, or was called off: not ours.
        return;
    }
    // The gesture is over before the board hears of it, so a window opened
    // by the drop (a new building) calls nothing off.
    mIsTouching = false;
    HideIcon();
    if (IsBeyondRadius(screen)) {
        if (ViewField* from = FieldFrom()) {
            OnDrop(*from, screen);
        }
    } else {
        OnTap(screen);
    }
    EndGesture();
}

void DragDrop::OnDrop(ViewField& from, Engine::Vector2 screen) {
    // Reported even when the building has gone meanwhile, so the plot and the
    // plugins do not stay in the dragged state.
    SetDragState(MergeProcessorDragState::Ended);
    if (PickedBuilding() == nullptr) {
        return;
    }
    Engine::GameObject* hit = Pick(screen);
    ViewField* to = hit != nullptr ? hit->GetComponent<ViewField>() : nullptr;
    if (to != nullptr) {
        mFieldTo = Engine::Scene::HandleOf(*to);
    }
    if (to != nullptr && mOnMerge != nullptr && mOnMerge->OnMerge(from, *to)) {
        // The moved building, the merged one, or the picked one dropped back
        // where it was.
        if (ViewBuilding* landed = to->Building()) {
            SlideHome(*landed);
        }
        return;
    }
    if (const Marker* marker = hit != nullptr ? hit->GetComponent<Marker>() : nullptr) {
        if (mOnMerge != nullptr) {
            mOnMerge->OnTag(from, marker->Tag());
        }
        // The board removes it; should it have kept it, it goes home.
        if (ViewBuilding* kept = PickedBuilding()) {
            SlideHome(*kept);
        }
        return;
    }
    if (ViewBuilding* refused = PickedBuilding()) {
        SlideHome(*refused);
    }
}

void DragDrop::OnTap(Engine::Vector2 screen) {
    Engine::GameObject* hit = Pick(screen);
    ViewField* to = hit != nullptr ? hit->GetComponent<ViewField>() : nullptr;
    if (to != nullptr) {
        mFieldTo = Engine::Scene::HandleOf(*to);
        to->Click();
        if (mOnMerge != nullptr) {
            mOnMerge->OnClick(*to);
        }
        SetDragState(MergeProcessorDragState::Click);
        if (ViewBuilding* building = to->Building()) {
            SlideHome(*building);
        }
    }
    // A drag that came back within the radius is a tap, but its building was
    // moved: if the tap did not land on its plot it still goes home, and the
    // drag is reported over.
    if (mDragState == MergeProcessorDragState::Started) {
        SetDragState(MergeProcessorDragState::Ended);
    }
    ViewBuilding* picked = PickedBuilding();
    if (picked != nullptr && mIsDragging && (to == nullptr || to->Building() != picked)) {
        SlideHome(*picked);
    }
}

void DragDrop::CancelGesture() {
    if (!mIsTouching) {
        return;
    }
    mIsTouching = false;
    HideIcon();
    if (mDragState == MergeProcessorDragState::Started) {
        SetDragState(MergeProcessorDragState::Ended);
    }
    if (ViewBuilding* building = PickedBuilding(); building != nullptr && mIsDragging) {
        SlideHome(*building);
    }
    EndGesture();
}

void DragDrop::EndGesture() {
    mFieldFrom = {};
    mPicked = {};
    mIsDragging = false;
}

// ---------------------------------------------------------------- helpers

bool DragDrop::IsBeyondRadius(Engine::Vector2 screen) const {
    const float dx = screen.x - mClickCoord.x;
    const float dy = screen.y - mClickCoord.y;
    const float radius = static_cast<float>(mDragRadius);
    // Squares, so a movement of exactly the radius is not lost to a root.
    return dx * dx + dy * dy > radius * radius;
}

Engine::Vector3 DragDrop::ToWorld(Engine::Vector2 screen) const {
    const Engine::Camera* camera = TargetCamera();
    return camera != nullptr ? camera->ScreenToWorldPoint({screen.x, screen.y, 0.0f})
                             : Engine::Vector3::Zero();
}

Engine::GameObject* DragDrop::Pick(Engine::Vector2 screen) const {
    if (TargetCamera() == nullptr) {
        if (!mWarnedNoCamera) {
            Utils::Log::Warning("[DragDrop] No target camera: touches pick nothing");
            mWarnedNoCamera = true;
        }
        return nullptr;
    }
    const Engine::Vector3 world = ToWorld(screen);
    Engine::BoxCollider2D* collider = Engine::Physics2D::OverlapPoint(GetScene(), {world.x, world.y});
    return collider != nullptr ? &collider->GetGameObject() : nullptr;
}

ViewField* DragDrop::FieldFrom() const {
    return GetScene().Resolve(mFieldFrom);
}

ViewBuilding* DragDrop::PickedBuilding() const {
    const ViewField* field = FieldFrom();
    ViewBuilding* building = GetScene().Resolve(mPicked);
    if (field == nullptr || building == nullptr || building->Generation() != mPickedGeneration ||
        !building->GetGameObject().ActiveSelf() ||
        building->GetGameObject().Parent() != &field->GetGameObject()) {
        return nullptr;
    }
    return building;
}

void DragDrop::PrepareIcon(const ViewBuilding& building) {
    Engine::Image* icon = IconDrag();
    const Engine::SpriteRenderer* renderer = building.SpriteBuilding();
    if (icon == nullptr || renderer == nullptr) {
        return;
    }
    icon->SetSprite(renderer->GetSprite());
    icon->SetNativeSize();
    const Engine::Camera* camera = TargetCamera();
    if (Engine::RectTransform* rect = icon->GetGameObject().GetRectTransform();
        rect != nullptr && camera != nullptr) {
        rect->SetSize(
            Utils::RectTransformExtension::ConvertSpriteWorldSizeToCanvasSize(*rect, *camera, *renderer));
    }
}

void DragDrop::PlaceIcon(const ViewBuilding& building) {
    Engine::Image* icon = IconDrag();
    const Engine::Camera* camera = TargetCamera();
    if (icon == nullptr || camera == nullptr) {
        return;
    }
    const Engine::Vector3 screen = camera->WorldToScreenPoint(building.GetTransform().Position());
    icon->GetTransform().SetPosition({screen.x, screen.y, 0.0f});
    icon->GetGameObject().SetActive(true);
}

void DragDrop::HideIcon() {
    if (Engine::Image* icon = IconDrag()) {
        icon->GetGameObject().SetActive(false);
    }
}

void DragDrop::SetDragState(MergeProcessorDragState state) {
    ViewField* from = FieldFrom();
    if (state == mDragState || from == nullptr) {
        return;
    }
    mDragState = state;
    if (mOnMerge != nullptr) {
        mOnMerge->OnDrag(state, *from);
    }
}

void DragDrop::SlideHome(ViewBuilding& building) {
    StopSlide(building);
    auto slide = std::make_shared<Slide>(building, mReturnTime, mReturnEasing);
    if (Utils::Job::RunAsync(slide) != nullptr) {
        mSlides.push_back(std::move(slide));
    } else {
        // No job runner: the building still must not stay in the air.
        building.GetTransform().SetLocalPosition(Engine::Vector3::Zero());
    }
}

void DragDrop::StopSlide(const ViewBuilding& building) {
    for (const std::shared_ptr<Slide>& slide : mSlides) {
        if (slide->Moves(building)) {
            slide->Stop();
        }
    }
    std::erase_if(mSlides, [](const std::shared_ptr<Slide>& slide) { return slide->IsDone(); });
}

} // namespace Game::Views

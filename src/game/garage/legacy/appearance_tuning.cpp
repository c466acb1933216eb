/*
 * Swaps parts of the player's car between variants, paints its body, and keeps both choices in
 * files. `Initialize` loads the choices once and applies them; after that a click on a part's
 * button goes to `SetNextDetail`, which moves that part's index on and rebuilds it. After a swap
 * the body materials are collected and painted again, since the new part has renderers of its own.
 * Another kind of button writes the current choices through `SaveAppearance`.
 */
#include "game/garage/legacy/appearance_tuning.h"

#include <filesystem>

#include "engine/render/mesh_renderer.h"
#include "engine/widgets/controls/button.h"
#include "game/core/legacy/data_storage.h"
#include "game/garage/car/vehicle_wheels_info.h"
#include "vehicle/dashboard/info_label.h"

namespace oncoming {
namespace {

constexpr char kWheels[] = "Wheels";

// Walks down one name at a time: "Body/Hood" looks for Body, then for Hood from there. A missing
// step gives null for the whole path, and an empty path gives the root.
Object* FindByPath(Object& root, const std::filesystem::path& path) {
    Object* found = &root;
    for (const auto& step : path) {
        if (found) found = found->Find(step.string());
    }
    return found;
}

Ref<AppearanceTuning> FindTuner() {
    const Object* object = Scene::FindObject("AppearanceTuning");
    AppearanceTuning* tuner = object ? object->Get<AppearanceTuning>() : nullptr;
    if (!tuner) Log::Error("AppearanceTuning cannot be found");
    return tuner;
}

}  // namespace

void AppearanceTuning::Initialize(CarController& playerVehicle) {
    if (vehicle_) return;
    vehicle_ = playerVehicle;
    colorControl->SetColor(DataStorage::LoadColorFromFile(filenameForColor));
    SaveMaterialOfCarBody();
    if (auto stored = DataStorage::LoadDictionaryStringIntFromFile(filenameForDetails))
        indexInDict_ = std::move(*stored);
    Log::Debug("AppearanceTuning: indexInDict = {}", JsonText(ToJson(indexInDict_)));
    // Leaves each part with an index that `ReplaceDetail` can use: a part absent from the file
    // starts at 0, and a stored 5 with 3 variants becomes 0.
    for (const DetailObjects& part : changableObjects.detailObjects) {
        Log::Debug("AppearanceTuning::Initialize(): key in dictionaty = {}", part.detailName);
        // The variants may have changed since the file was written.
        if (int& index = indexInDict_[part.detailName]; index < 0 || index >= std::ssize(part.objects)) index = 0;
        ReplaceDetail(part.detailName);
    }
    FindMaterialsOfCarBody();
    SetColorOfCarBody(colorControl->GetColor());
}

// Null stands for both an unknown part and one without variants, so callers may divide by the
// number of variants.
const DetailObjects* AppearanceTuning::FindVariants(const std::string& detailName) const {
    const auto found = std::ranges::find(changableObjects.detailObjects, detailName, &DetailObjects::detailName);
    return found == changableObjects.detailObjects.end() || found->objects.empty() ? nullptr : &*found;
}

void AppearanceTuning::SetNextDetail(const std::string& detailName) {
    const DetailObjects* variants = FindVariants(detailName);
    if (!vehicle_ || !variants)
        return InfoLabel::Show("Данная замена (" + detailName + ") невозможна для этого автомобиля");
    // Starts over after the last variant: with 3 of them, index 2 gives (2 + 1) % 3 = 0.
    indexInDict_[detailName] = (indexInDict_[detailName] + 1) % static_cast<int>(variants->objects.size());
    ReplaceDetail(detailName);
    FindMaterialsOfCarBody();
    SetColorOfCarBody(colorControl->GetColor());
}

void AppearanceTuning::ReplaceDetail(const std::string& detailName) {
    const DetailObjects* variants = FindVariants(detailName);
    if (!variants) return;
    const Template& variant = variants->objects.at(indexInDict_.at(detailName));
    // An empty slot among the variants means no part: the builder adds nothing, but the bare
    // object still takes the place and the name, so the next swap can find it.
    const Template part = variant ? variant : [](Object&) {};
    if (detailName == kWheels) return vehicle_->GetObject().Require<VehicleWheelsInfo>().SetDisks(part);

    Object* old = FindByPath(vehicle_->GetObject(), detailName);
    if (!old) return Log::Error("gameObjOld not found");
    // The name passes from the old part to the new one, which leaves a single object for
    // `FindByPath` to find under it.
    old->Parent()->Instantiate(part, old->Position(), old->Rotation()).name = std::exchange(old->name, "");
    old->SetActive(false);
    old->Destroy();
}

void AppearanceTuning::FindMaterialsOfCarBody() {
    materialsOfCarBody_.clear();
    for (MeshRenderer* renderer : vehicle_->GetObject().GetAllInChildren<MeshRenderer>()) {
        // The body is recognised by its shader, in spite of the field's name.
        if (renderer->material->shader != materialNameOfCarBody) continue;
        // A new part arrives with the material that all cars share.
        renderer->material = materialsOfCarBody_.emplace_back(renderer->material->Clone());
    }
}

void AppearanceTuning::SetColorOfCarBody(Color color) {
    for (const MaterialPtr& material : materialsOfCarBody_) material->SetMainColor(color);
}

void AppearanceTuning::SaveAppearance() {
    // Before `Initialize` there are no choices, and the files must keep theirs.
    if (!vehicle_) return;
    DataStorage::SaveObjectIntoFile(indexInDict_, filenameForDetails);
    DataStorage::SaveObjectIntoFile(colorControl->GetColor(), filenameForColor);
}

void AppearanceButton::Start() {
    if (const Ref<AppearanceTuning> tuner = FindTuner()) {
        // The object's name is the part's path, so renaming the button's object changes what it
        // swaps.
        GetObject().Require<Button>().onClick.AddListener(this,
                                                          [this, tuner] { tuner->SetNextDetail(GetObject().name); });
    }
}

void AppearanceHelperForButton::OnEnable() {
    const Ref<AppearanceTuning> tuner = FindTuner();
    Log::Debug("AppearanceHelperForButton: appearanceTuning = {}", tuner ? tuner->GetObject().name : "null");
    Button* myButton = GetObject().Get<Button>();
    Log::Debug("AppearanceHelperForButton: myButton = {}", myButton ? GetObject().name : "null");
    if (tuner && myButton) myButton->onClick.AddListener(this, [tuner] { tuner->SaveAppearance(); });
}

void AppearanceHelperForButton::OnDisable() {
    // Undoes `OnEnable`; otherwise each enabling would add one more save per click.
    if (Button* myButton = GetObject().Get<Button>()) myButton->onClick.RemoveListeners(this);
}

}  // namespace oncoming

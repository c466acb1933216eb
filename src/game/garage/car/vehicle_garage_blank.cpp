/*
 * Dresses a car template from a record, either the player's own or one decoded from a peer's
 * arrays. Both paths place kit pieces first, then paint, then schedule the wheel geometry, and
 * bake stickers last, because baking reads the body colour that painting has stored. Kit pieces,
 * rims and paint meet in two materials owned by this car, so changing a material recolours the
 * parts that share it. The static garage flag decides much of the rest: in the garage the car is
 * posed by hand and offered to the livery editor, elsewhere its mirror is polled.
 */
#include "game/garage/car/vehicle_garage_blank.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "game/core/extensions.h"
#include "game/core/game_manager.h"
#include "game/core/scenes.h"
#include "game/core/settings/game_settings.h"
#include "game/garage/car/load_manager.h"
#include "game/livery/canvas/livery_creator.h"
#include "vehicle/camera/rear_mirror.h"
#include "vehicle/car/car_controller.h"
#include "vehicle/vehicle_settings.h"

namespace oncoming {
namespace {

constexpr int kLiverySlots = 10;
constexpr int kFramesToSettle = 5;
constexpr float kMirrorCheckSeconds = 0.4f;

VehicleDataPool& Pool() { return *GameManager::instance->vehiclePool; }

std::string KeywordOf(PaintType type) { return "_PAINT_TYPE_" + NameOf(type); }

bool IsPainted(const MeshRenderer& renderer) { return renderer.GetObject().tag != VehicleGarageBlank::kNonPaintTag; }

}  // namespace

void VehicleGarageBlank::Awake() {
    // Set before OnEnable, which branches on it. The flag is static, so it is shared by the cars
    // and not a property of this one.
    VehicleSettings::onDisplay = InGarage = InMenuScene();
    wheels_ = GetObject().Require<VehicleWheelsInfo>();
    // Without copies, painting this car would also recolour others that were given the same
    // material.
    BodykitMaterial = BodykitMaterial->Clone();
    diskMaterial = diskMaterial->Clone();
}

void VehicleGarageBlank::OnEnable() {
    ReloadMyData();
    SetMaterialToDetails();
    // Outside the garage only the mirror needs watching; the posing and the editor below are for
    // the garage.
    if (!InGarage) return static_cast<void>(WatchMirror());

    SetMirrorState();
    SettleInGarage();
    // A preview stops here, so the editor keeps the material of the car it already had.
    if (IsEnemyCar) return;
    if (!LiveryCreator::instance) return Log::Debug("VehicleGarageBlank: OnEnable(): can't find the livery editor");
    LiveryCreator::instance->SetNewMaterial(*BodykitMaterial, currentColor);
    LiveryCreator::instance->carShown.Invoke(vehicleName);
}

void VehicleGarageBlank::OnDisable() {
    // Clears only a texture that this car has baked; one that came from elsewhere stays on the
    // material.
    if (std::exchange(hasBakedLivery_, false)) BodykitMaterial->SetMainTexture(nullptr);
}

void VehicleGarageBlank::ReloadMyData() const {
    Pool().Load(vehicleName);
    // A record without slots gets a full set of empty ones, so slot 0 can be indexed. Existing
    // slots are left as they are.
    if (VehicleData* data = GetMyData(); data && data->stickerSlots.empty()) {
        data->currentSlotIndex = 0;
        data->stickerSlots.resize(kLiverySlots);
    }
}

VehicleData* VehicleGarageBlank::GetMyData() const { return Pool().Data.Find(vehicleName); }

Task<> VehicleGarageBlank::InitDefaultAssembly(std::function<void()> loadDone) {
    Pool().Save(vehicleName);
    // Hands over a copy of the record, so later edits in the pool do not reach a build under way.
    // A model missing from the pool makes `at` throw.
    return CreateAssembly(Pool().Data.at(vehicleName), std::move(loadDone));
}

Task<> VehicleGarageBlank::CreateAssembly(VehicleData vData, std::function<void()> loadDone) {
    // Kept in a member, so that the catalogue stays loaded after the build and whoever removes the
    // car can unload it.
    handleArtData = co_await LoadManager::LoadVehicleArtData(vehicleName);
    if (!vData.assemblyData.empty()) CreateMyAssemly(vData.assemblyData, *handleArtData);
    ApplyPaintAndWheels(vData);
    SetMyPerformance(vData.GetVehiclePerformance());
    Extensions::SetAnchorOverride(GetObject());
    // Only slot 0 is baked, and only on a car outside the garage that is no preview. It comes
    // after painting because the texture is made with the current body colour.
    if (!vData.stickerSlots.empty() && !IsEnemyCar && !InGarage) co_await BakeLivery(vData.stickerSlots[0].stickers);
    if (loadDone) loadDone();
}

Task<> VehicleGarageBlank::ResiveAssembleData(AppearanceRecord record) {
    // The assembly and wheel arrays are decoded before the car is touched, so a malformed one
    // throws with the car unchanged.
    const DecodedAssembly assembly = Extensions::ByteArrayToAssemblyData(record.assemblyData);
    const VehicleData look{.wheelData = Extensions::FloatArrayToWheelData(record.wheelData),
                           .currentColor = assembly.bodyColor,
                           .currentWheelsColor = assembly.wheelColor,
                           .bodyMaterialType = record.materialType,
                           .bodyMaterialTypeIndex = record.materialTypeIndex,
                           .wheelRuffness = record.ruffness};
    // This handle is local to the build and does not replace `handleArtData`.
    const AssetHandle<VehicleArtData> art = co_await LoadManager::LoadVehicleArtData(vehicleName);
    CreateMyAssemly(assembly.items, *art);
    ApplyPaintAndWheels(look);
    Extensions::SetAnchorOverride(GetObject());
    co_await BakeLivery(Extensions::FloatArrayToStickeData(record.stickerData, record.textes));
}

void VehicleGarageBlank::ApplyPaintAndWheels(const VehicleData& data) {
    PaintThisVehicle(data.currentColor);
    PaintWheels(data.currentWheelsColor);
    // Only starts the routine: the geometry changes a frame later, while the paint is applied at
    // once.
    CustomizeWheels(data.wheelData);
    ApplyPaintType(data.bodyMaterialTypeIndex, data.bodyMaterialType);
    // The value may come from a peer, so it is brought into 0 to 1; 1.7 becomes 1.
    diskMaterial->SetFloat("_Smoothness", Clamp01(data.wheelRuffness));
}

Task<> VehicleGarageBlank::BakeLivery(std::vector<StickerItem> stickers) {
    if (!LiveryCreator::instance) co_return;
    BodykitMaterial->SetMainTexture(
        co_await LiveryCreator::instance->CreateTextureFromData(std::move(stickers), currentColor));
    // Set only once the texture is in place, so a bake that throws leaves nothing for OnDisable to
    // clear.
    hasBakedLivery_ = true;
}

void VehicleGarageBlank::CreateMyAssemly(std::span<const VehicleAssemblyDataItem> assemblyData,
                                         const VehicleArtData& myArtData) {
    for (const auto& [detail, kitIndex] : assemblyData) CostumizeAppearance(detail, kitIndex, myArtData);
}

const Pack* VehicleGarageBlank::GetPack(ModelDetail detail, int packIndex, const VehicleArtData& myArtData) {
    const Kit* slot = myArtData.models.Find(detail);
    // With three packs, indices 0 to 2 give a pack, while -1 and 3 give null. The signed size
    // keeps a negative index from being compared as a huge unsigned one.
    return slot && packIndex >= 0 && packIndex < std::ssize(slot->kit) ? &slot->kit[packIndex] : nullptr;
}

void VehicleGarageBlank::CostumizeAppearance(ModelDetail detail, int packIndex, const VehicleArtData& myArtData) {
    const Pack* pack = GetPack(detail, packIndex, myArtData);
    if (!pack) return;
    // Rims belong to the wheels and not to `createdDetail`: the first template of the pack is put
    // on every wheel, and the new rims then need the disk material.
    if (detail == ModelDetail::Disks) {
        wheels_->SetDisks(pack->pack.at(0));
        return SetMaterialToDetails();
    }

    CreatedDetailItem& slot = createdDetail[detail];
    // The exchange stores an empty slot with the new index and yields the old one, whose pieces
    // are removed here. The slot is thus ready before the new pieces are added.
    for (const Ref<Object>& piece : std::exchange(slot, {.kitIndex = packIndex}).details) {
        piece->SetActive(false);
        piece->Destroy();
    }
    // Drops entries that have become null, so that repeated kit changes do not keep growing the
    // list. Readers still test each entry.
    std::erase(renderers, nullptr);
    for (const Template& source : pack->pack) {
        Object& piece = detailParent->Instantiate(source);
        slot.details.emplace_back(piece);
        for (MeshRenderer* renderer : piece.GetAllInChildren<MeshRenderer>()) {
            renderers.emplace_back(renderer);
            renderer->lightAnchor = GetObject();
        }
    }
    // The new pieces arrive with the materials of their templates, so the shared ones are assigned
    // again.
    SetMaterialToDetails();
}

void VehicleGarageBlank::ChangeDetailCondition(bool condition, ModelDetail detail) {
    const CreatedDetailItem* slot = createdDetail.Find(detail);
    if (!slot) return Log::Debug("Не нашел такйю деталь!");
    Log::Debug("отчключаю деталь {}", detail);
    for (const Ref<Object>& piece : slot->details) piece->SetActive(condition);
}

void VehicleGarageBlank::SetMaterialToDetails() {
    for (const Ref<MeshRenderer>& renderer : renderers) {
        if (renderer && IsPainted(*renderer)) renderer->material = BodykitMaterial;
    }
    for (const VehicleWheelsInfo::Wheel& wheel : wheels_->wheels) {
        // Rims take the disk material whatever their tag, unlike the body renderers above.
        for (MeshRenderer* rim : wheel.disk->GetAllInChildren<MeshRenderer>()) rim->material = diskMaterial;
    }
}

// Cars without a controller are left alone. A brake of 100 becomes a limit of 200; a torque of 300
// becomes 600 in free drive and stays 300 in other modes.
void VehicleGarageBlank::SetMyPerformance(const VehicleDataItem& dataItem) {
    auto* controller = GetObject().Get<CarController>();
    if (!controller) return;
    controller->limits.speed = dataItem.speed;
    controller->limits.brake = 2 * dataItem.brake;
    controller->limits.torque =
        GameManager::GameRaceMode == RaceMode::freeDrive ? 2 * dataItem.torque : dataItem.torque;
}

Color VehicleGarageBlank::PaintThisVehicle(Color color) {
    BodykitMaterial->SetMainColor(color);
    // Remembered because both the livery bake and the editor are given this colour.
    return currentColor = color;
}

void VehicleGarageBlank::ApplyPaintType(int index, const std::string& type) {
    // Every type's keyword is switched off first, so that just one is on afterwards, whichever was
    // set before.
    for (const PaintType other : EnumValues<PaintType>()) BodykitMaterial->DisableKeyword(KeywordOf(other));
    BodykitMaterial->SetInt("_PAINT_TYPE", index);
    const std::string keyword = KeywordOf(EnumFromName<PaintType>(type).value_or(PaintType::GLOSS));
    BodykitMaterial->EnableKeyword(keyword);
    Log::Debug("VehicleGarageBlank: SetVehicleMaterialType(): {}", keyword);
}

void VehicleGarageBlank::SetVehicleMaterialType(int index, const std::string& type) {
    // Builds call ApplyPaintType directly, so a peer's paint does not end up in the player's
    // record; only this method writes it there.
    ApplyPaintType(index, type);
    VehicleData& data = Pool().Data.at(vehicleName);
    data.bodyMaterialType = type;
    data.bodyMaterialTypeIndex = index;
    Pool().Save(vehicleName);
}

void VehicleGarageBlank::SetWheelRuffness(float value) {
    diskMaterial->SetFloat("_Smoothness", value);
    // Changes the record in the pool without saving it.
    Pool().Data.at(vehicleName).wheelRuffness = value;
}

// Takes the data by value: the routine resumes in the next frame, when the caller's record may be
// gone.
Routine VehicleGarageBlank::CustomizeWheels(VehicleWheelsData vehicleWheelsData) {
    co_await NextFrame();
    SetWheelsCamber(vehicleWheelsData.frontCamber, true);
    SetWheelsCamber(vehicleWheelsData.rearCamber, false);
    SetWheelsSuspension(vehicleWheelsData.heightFrontSuspensions, true);
    SetWheelsSuspension(vehicleWheelsData.heightRearSuspensions, false);
    SetDiskDiameter(vehicleWheelsData.diskDiameterValue);
    // Stands the car again, since the suspension calls above posed it with the old tyre size.
    SetWheelSize(vehicleWheelsData.wheelSizeValue);
    SetWheelWidth(vehicleWheelsData.wheelWidthValue);
}

void VehicleGarageBlank::SetWheelsSuspension(float suspensionHeight, bool frontWheels) {
    wheels_->SetSuspension(suspensionHeight, frontWheels);
    StandInGarage();
    // Raised after the car has been posed, so listeners find it at its new height.
    suspensionChanged.Invoke();
}

void VehicleGarageBlank::SetWheelSize(float value) {
    wheels_->SetWheelSize(value);
    StandInGarage();
}

void VehicleGarageBlank::StandInGarage() {
    if (!InGarage) return;
    const auto [height, pitch] = wheels_->RestingHeightAndPitch();
    Object& car = GetObject();
    // A resting height of 0.35 puts the car at 1.1 above its parent. The yaw is kept, so a turned
    // car stays turned, while roll is set to zero.
    car.SetLocalPosition(kUp * (kGarageHeight + height));
    car.SetLocalEulerAngles({pitch, car.LocalEulerAngles().y, 0});
}

Routine VehicleGarageBlank::SettleInGarage() {
    auto& body = GetObject().Require<RigidBody>();
    // Height, pitch and yaw are not frozen here; the first two are what StandInGarage sets.
    body.frozenPosition.x = body.frozenPosition.z = body.frozenRotation.z = true;
    StandInGarage();
    // Posing again at the end of several frames overrides whatever moves the car just after it is
    // enabled.
    for (int frame = 0; frame < kFramesToSettle; ++frame) {
        co_await EndOfFrame();
        StandInGarage();
    }
}

Routine VehicleGarageBlank::StartVinylMode(bool condition) {
    auto& body = GetObject().Require<RigidBody>();
    if (condition) {
        // The body is kinematic before the mesh colliders come on, and becomes dynamic again only
        // a frame's end after they go off, so physics does not push the car by them.
        body.isKinematic = true;
        co_await EndOfFrame();
    }
    for (const Ref<MeshRenderer>& renderer : renderers) {
        if (!renderer) continue;
        const bool wanted = condition && IsPainted(*renderer);
        auto* collider = renderer->GetObject().Get<MeshCollider>();
        if (wanted && !collider) collider = &renderer->GetObject().Add<MeshCollider>(renderer->mesh);
        // Leaving the mode disables the colliders but keeps them for the next time. Unpainted
        // parts get none, and any they already have is disabled.
        if (collider) collider->SetEnabled(wanted);
    }
    if (!condition) {
        co_await EndOfFrame();
        body.isKinematic = false;
    }
}

void VehicleGarageBlank::SetMirrorState() {
    // Inactive objects are included because this method may itself have switched the mirror off.
    const auto* mirror = GetObject().GetInChildren<RearMirror>(Inactive::Include);
    const auto* controller = GetObject().Get<CarController>();
    if (!mirror || !controller || !GameSettings::instance) return;
    const bool drivenByThePlayer = controller->canControl && !controller->externalController;
    mirror->GetObject().SetActive(GameSettings::instance->mirrorState && drivenByThePlayer && !InGarage &&
                                  GameManager::GameRaceMode != RaceMode::freeDrive);
}

Routine VehicleGarageBlank::WatchMirror() {
    // Whoever has made the car says in this frame who drives it.
    for (co_await NextFrame(); !InGarage; co_await Delay(kMirrorCheckSeconds)) SetMirrorState();
}

}  // namespace oncoming

// Turns a bare car template into the car of a record: its kit, paint, wheels, limits and livery.
#pragma once

#include "engine/base/run.h"
#include "engine/scene/assets.h"
#include "game/core/cars/vehicle_art_data.h"
#include "game/core/cars/vehicle_paint_data_base.h"
#include "game/garage/car/appearance_record.h"
#include "game/garage/car/vehicle_wheels_info.h"

namespace oncoming {

class VehicleGarageBlank : public Component {
public:
    /// Glass, lamps and trim carry this tag, and keep their own materials.
    static constexpr const char* kNonPaintTag = "NonPaint";
    /// In the garage a car stands this far above its parent, so the parent belongs that far below the floor.
    static constexpr float kGarageHeight = 0.75f;

    struct CreatedDetailItem {
        std::vector<Ref<Object>> details;
        int kitIndex = 0;
    };

    /// Every car sets it when it wakes.
    static inline PerRun<bool> InGarage{false};
    /// While set, a car that is enabled in the garage is only a preview, and leaves the livery editor alone.
    static inline PerRun<bool> IsEnemyCar{false};

    VehicleName vehicleName{};
    Ref<Object> detailParent;
    Ref<VehiclePaintDataBase> vehiclePaintData;
    /// The body's and every kit piece's.
    std::vector<Ref<MeshRenderer>> renderers;
    /// Where the markers of the appearance screen stand.
    OrderedMap<ModelDetail, std::vector<Ref<Object>>> tuningPoints;
    /// The car takes copies of its own when it wakes.
    MaterialPtr BodykitMaterial;
    MaterialPtr diskMaterial;

    OrderedMap<ModelDetail, CreatedDetailItem> createdDetail;
    AssetHandle<VehicleArtData> handleArtData;
    AssetHandle<Template> handleBlankData;
    Color currentColor;
    /// The ride height has changed; for the car's shadow.
    Event<> suspensionChanged;

    // Building. A build that fails ends there, and its `loadDone` does not run.

    /// From the player's record of this model.
    Task<> InitDefaultAssembly(std::function<void()> loadDone = {});
    /// From any record; the player's data is left alone.
    Task<> CreateAssembly(VehicleData vData, std::function<void()> loadDone = {});
    /// From what a peer has sent. It sets no limits.
    Task<> ResiveAssembleData(AppearanceRecord record);
    void CreateMyAssemly(std::span<const VehicleAssemblyDataItem> assemblyData, const VehicleArtData& myArtData);
    /// Does nothing for a pack that the catalogue lacks.
    void CostumizeAppearance(ModelDetail detail, int packIndex, const VehicleArtData& myArtData);
    [[nodiscard]] static const Pack* GetPack(ModelDetail detail, int packIndex, const VehicleArtData& myArtData);
    /// Shows or hides the pieces of a slot.
    void ChangeDetailCondition(bool condition, ModelDetail detail);
    void SetMaterialToDetails();
    void SetMyPerformance(const VehicleDataItem& dataItem);
    /// The player's record of this model; null if the pool has none.
    [[nodiscard]] VehicleData* GetMyData() const;

    // Paint

    Color PaintThisVehicle(Color color);
    Color PaintThisVehicle(int colorIndex) {
        return PaintThisVehicle(vehiclePaintData->colors.at(colorIndex).firstColor);
    }
    void PaintWheels(Color color) { diskMaterial->SetMainColor(color); }
    /// Also stores the type in the player's record, and saves that. An unknown type is gloss.
    void SetVehicleMaterialType(int index, const std::string& type);
    /// Also stores the value in the player's record.
    void SetWheelRuffness(float value);

    // Wheels

    Routine CustomizeWheels(VehicleWheelsData vehicleWheelsData);
    void SetWheelsCamber(float value, bool frontWheels) { wheels_->SetCamber(value, frontWheels); }
    void SetWheelsSuspension(float suspensionHeight, bool frontWheels);
    void SetDiskDiameter(float value) { wheels_->SetDiskDiameter(value); }
    void SetWheelSize(float value);
    void SetWheelWidth(float value) { wheels_->SetWheelWidth(value); }

    /// While stickers are edited, rays can hit the painted body.
    Routine StartVinylMode(bool condition);
    void SetMirrorState();
    /// For a button of the car's inspector; the kit stays as it is.
    void CreateRandomAssembly() {}
    void SetDefPos() { GetObject().SetLocalPosition(kUp * GetObject().LocalPosition().y); }

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void ReloadMyData() const;
    void ApplyPaintAndWheels(const VehicleData& data);
    void ApplyPaintType(int index, const std::string& type);
    Task<> BakeLivery(std::vector<StickerItem> stickers);
    void StandInGarage();
    Routine SettleInGarage();
    Routine WatchMirror();

    Ref<VehicleWheelsInfo> wheels_;
    bool hasBakedLivery_ = false;
};

}  // namespace oncoming

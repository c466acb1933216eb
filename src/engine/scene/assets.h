// Assets that are made on demand, found by address or label, and freed with their last handle.
#pragma once

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/base/task.h"

namespace oncoming {

/// A hold on a loaded asset; empty when the load failed or it has been released.
template <class T>
class AssetHandle {
public:
    AssetHandle() = default;
    explicit AssetHandle(std::shared_ptr<T> asset) : asset_(std::move(asset)) {}

    explicit operator bool() const { return asset_ != nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!asset_) ThrowEmptyRef(typeid(T*));
        return *asset_;
    }
    void Release() { asset_.reset(); }

private:
    std::shared_ptr<T> asset_;
};

class Assets {
public:
    /// `make` runs when the asset is asked for and nobody holds it.
    template <class T>
    static void Register(std::string address, std::function<Task<T>()> make, std::string label = "") {
        RegisterErased(std::move(address), std::move(label), typeid(T), [make] { return Erase(make()); });
    }

    /// An unknown address, another type or a failure is logged and gives an empty handle.
    template <class T>
    static Task<AssetHandle<T>> Load(std::string address) {
        co_return AssetHandle<T>(std::static_pointer_cast<T>(co_await LoadErased(std::move(address), typeid(T))));
    }

    /// Every asset with that label, in the order registered.
    template <class T>
    static Task<std::vector<AssetHandle<T>>> LoadByLabel(std::string label) {
        std::vector<Task<AssetHandle<T>>> loads;
        for (const std::string& address : AddressesWith(label)) loads.push_back(Load<T>(address));
        std::vector<AssetHandle<T>> handles;
        for (auto& load : loads) {
            if (AssetHandle<T> handle = co_await load) handles.push_back(std::move(handle));
        }
        co_return handles;
    }

    [[nodiscard]] static bool Exists(const std::string& address);
    [[nodiscard]] static bool IsLoaded(const std::string& address);
    /// For the game loop: forgets every address.
    static void Shutdown();

private:
    using Erased = Task<std::shared_ptr<void>>;

    template <class T>
    static Erased Erase(Task<T> making) {
        co_return std::make_shared<T>(co_await making);
    }

    static void RegisterErased(std::string address, std::string label, const std::type_info& type,
                               std::function<Erased()> make);
    static Erased LoadErased(std::string address, const std::type_info& type);
    static std::vector<std::string> AddressesWith(const std::string& label);
};

}  // namespace oncoming

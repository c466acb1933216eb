/*
 * Maps each address to a way of making its asset. A load returns the asset if it is still alive,
 * joins a making that is under way, or starts one. Once it is made, the entry keeps only a weak
 * reference, so the holders decide how long it lives.
 */
#include "engine/scene/assets.h"

#include "engine/base/failure.h"
#include "engine/base/ordered_map.h"

namespace oncoming {
namespace {

struct Entry {
    std::string label;
    const std::type_info* type = nullptr;
    std::function<Task<std::shared_ptr<void>>()> make;
    Task<std::shared_ptr<void>> making;  ///< Shared by loads that overlap.
    std::weak_ptr<void> loaded;
};

OrderedMap<std::string, Entry> entries;

}  // namespace

void Assets::RegisterErased(std::string address, std::string label, const std::type_info& type,
                            std::function<Erased()> make) {
    // Registering an address again replaces its whole entry, with the link to an asset already
    // loaded.
    entries[address] = {std::move(label), &type, std::move(make)};
}

Assets::Erased Assets::LoadErased(std::string address, const std::type_info& type) {
    try {
        Entry* entry = entries.Find(address);
        // The type must match exactly, since the pointer is later cast back from void unchecked.
        if (!entry || *entry->type != type) throw std::out_of_range("there is no such " + TypeName(type));
        if (auto asset = entry->loaded.lock()) co_return asset;
        if (!entry->making.IsRunning()) entry->making = entry->make();
        const auto asset = co_await Erased(entry->making);
        // The entries may have changed during the wait, so the old pointer is not reused; `at`
        // throws if the address has gone.
        entry = &entries.at(address);
        entry->making = {};
        entry->loaded = asset;
        co_return asset;
    } catch (...) {
        ReportFailure(std::current_exception(), "loading " + address);
    }
    co_return nullptr;
}

std::vector<std::string> Assets::AddressesWith(const std::string& label) {
    std::vector<std::string> addresses;
    for (const auto& [address, entry] : entries) {
        if (entry.label == label) addresses.push_back(address);
    }
    return addresses;
}

bool Assets::Exists(const std::string& address) { return entries.contains(address); }

bool Assets::IsLoaded(const std::string& address) { return Exists(address) && !entries.at(address).loaded.expired(); }

void Assets::Shutdown() { entries.clear(); }

}  // namespace oncoming

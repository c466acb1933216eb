// A request's text split into its members before any of them is read, so that the cheap ones (a token, a device's
// secret, a function's name, the paths) can be checked before the costly ones (the data) are parsed.
#pragma once

#include <map>

#include "engine/base/json.h"

namespace oncoming {

class RequestEnvelope {
public:
    /// Finds the members of the object in `text`, which must outlive this. Throws `JsonError` if it is not shaped
    /// as an object; each member's own text is checked only when it is read.
    RequestEnvelope(std::string_view text, const JsonBounds& bounds);

    /// Every member of `Request` but the costly ones, which are left empty: those of type `Json`, and the values of a
    /// map of them, whose keys are read. As in `FromJson`, a member that is missing or null keeps its default.
    template <class Request>
    [[nodiscard]] Request ReadCheap(const JsonBounds& bounds) const {
        Request request{};
        ForEachMember(request, [&]<class Field>(std::string_view text, const char* name, Field& field) {
            if constexpr (std::is_same_v<Field, CostlyMap>) {
                for (const auto& [key, value] : Split(text, bounds)) field.emplace(key, nullptr);
            } else if constexpr (!std::is_same_v<Field, Json>) {
                detail::ReadStep(ParseJson(text, bounds), field, UnknownFields::Ignore, name);
            }
        });
        return request;
    }

    /// The costly members of a request that `ReadCheap` gave.
    template <class Request>
    void ReadCostly(Request& request, const JsonBounds& bounds) const {
        ForEachMember(request, [&]<class Field>(std::string_view text, const char*, Field& field) {
            if constexpr (std::is_same_v<Field, CostlyMap>) {
                for (const auto& [key, value] : Split(text, bounds)) field[key] = ParseJson(value, bounds);
            } else if constexpr (std::is_same_v<Field, Json>) {
                field = ParseJson(text, bounds);
            }
        });
    }

    /// Of the texts of the costly members.
    template <class Request>
    [[nodiscard]] std::size_t CostlyBytes() const {
        std::size_t bytes = 0;
        Request shape{};
        ForEachMember(shape, [&]<class Field>(std::string_view text, const char*, Field&) {
            if constexpr (std::is_same_v<Field, CostlyMap> || std::is_same_v<Field, Json>) bytes += text.size();
        });
        return bytes;
    }

private:
    using CostlyMap = std::map<std::string, Json>;
    using Members = std::map<std::string, std::string_view, std::less<>>;

    /// Visits each field of `request` whose member was sent and is not null, with the member's text.
    template <class Request, class Visit>
    void ForEachMember(Request& request, Visit visit) const {
        boost::mp11::mp_for_each<boost::describe::describe_members<Request, boost::describe::mod_public>>(
            [&](auto member) {
                const auto text = Member(member.name);
                if (text && *text != "null") visit(*text, member.name, request.*member.pointer);
            });
    }

    [[nodiscard]] std::optional<std::string_view> Member(std::string_view key) const;
    /// The members of an object's text, each as text; a repeated key takes the last.
    [[nodiscard]] static Members Split(std::string_view text, const JsonBounds& bounds);

    Members members_;
};

}  // namespace oncoming

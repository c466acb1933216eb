// The outcome of a call to a cloud function that saves.
#pragma once

#include <exception>
#include <memory>

#include "engine/base/json.h"

namespace oncoming {

struct RequestError {
    enum class ErrorType { Exception, Message };

    std::exception_ptr rawException;
    std::string readableMessage;
    ErrorType errorType = ErrorType::Message;

    void SetReadableMessage(std::string text) { readableMessage = std::move(text); }
};

struct RequestState {
    bool isFaulted = false;
    std::shared_ptr<RequestError> error;

    /// Errors are equal only if they are the very same one.
    bool operator==(const RequestState&) const = default;
};

namespace RequestExtensions {

template <class Response>
[[nodiscard]] Response MakeFaulted(Response response, RequestError error) {
    response.isFaulted = true;
    response.error = std::make_shared<RequestError>(std::move(error));
    return response;
}

template <class Response>
[[nodiscard]] Response MakeFaulted(Response response, const std::string& text) {
    return MakeFaulted(std::move(response), RequestError{std::make_exception_ptr(std::runtime_error(text)), text});
}

template <class Response, std::derived_from<std::exception> Exception>
[[nodiscard]] Response MakeFaulted(Response response, const Exception& failure) {
    return MakeFaulted(std::move(response), RequestError{std::make_exception_ptr(failure), failure.what(),
                                                         RequestError::ErrorType::Exception});
}

}  // namespace RequestExtensions

template <class T>
struct RequestResponse : RequestState {
    T data{};

    /// Reads the envelope of a reply. Throws `JsonError` for anything else.
    [[nodiscard]] static RequestResponse FromDictionary(const Json& map) {
        if (!map.is_object()) throw JsonError("the reply is not a map");
        RequestResponse response;
        if (FromJson<bool>(map.value("isFaulted", Json(false)))) {
            const auto text = FromJson<std::optional<std::string>>(map.value("error", Json()));
            return RequestExtensions::MakeFaulted(response, text.value_or(""));
        }
        if (map.contains("data")) ReadInto(map["data"], response.data);
        return response;
    }

    bool operator==(const RequestResponse&) const = default;
    /// Whether the data is that value, whatever the state.
    bool operator==(const T& value) const { return data == value; }

    /// ((h(isFaulted) x 397) xor h(error)) x 397 xor h(data), wrapping in 32 bits. The error counts by its identity.
    [[nodiscard]] std::int32_t GetHashCode() const
        requires requires(const T& value) { std::hash<T>{}(value); }
    {
        constexpr std::uint32_t kPrime = 397;
        const auto errorHash = static_cast<std::uint32_t>(std::hash<const RequestError*>{}(error.get()));
        const auto dataHash = static_cast<std::uint32_t>(std::hash<T>{}(data));
        return static_cast<std::int32_t>((((isFaulted ? 1u : 0u) * kPrime) ^ (error ? errorHash : 0u)) * kPrime ^
                                         dataHash);
    }
};

}  // namespace oncoming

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
};

}  // namespace oncoming

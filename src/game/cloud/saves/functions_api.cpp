/*
 * Passes named calls to the backend in two ways: CallLoadFunction lets a failure through as an
 * exception, and CallFunction wraps it to turn failures into faulted responses.
 */
#include "game/cloud/saves/functions_api.h"

#include "services/backend/client/backend.h"

namespace oncoming {

Task<FunctionsApi::Response> FunctionsApi::CallFunction(std::string name, Json data) {
    Json reply;
    try {
        reply = co_await CallLoadFunction(std::move(name), std::move(data));
    } catch (const TaskCancelled&) {
        co_return RequestExtensions::MakeFaulted(Response(), "Function call was canceled.");
    } catch (const std::exception& error) {
        co_return RequestExtensions::MakeFaulted(Response(), InnermostMessage(error));
    }
    // Stands outside the try, so a JsonError reaches the caller; SendIfChanged catches it.
    co_return Response::FromDictionary(reply);
}

std::string FunctionsApi::InnermostMessage(const std::exception& failure) {
    try {
        // Does nothing if no exception is nested; otherwise the recursion goes on down to the
        // innermost one.
        std::rethrow_if_nested(failure);
    } catch (const std::exception& inner) {
        return InnermostMessage(inner);
    } catch (...) {
        // What it holds has no message of its own.
        return failure.what();
    }
    return failure.what();
}

Task<Json> FunctionsApi::CallLoadFunction(std::string name, Json data) {
    co_return co_await Backend::Default().Accounts().CallFunction(std::move(name), std::move(data));
}

}  // namespace oncoming

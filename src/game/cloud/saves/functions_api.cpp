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
        co_return RequestExtensions::MakeFaulted(Response(), error.what());
    }
    co_return Response::FromDictionary(reply);
}

Task<Json> FunctionsApi::CallLoadFunction(std::string name, Json data) {
    co_return co_await Backend::Default().Accounts().CallFunction(std::move(name), std::move(data));
}

}  // namespace oncoming

/*
 * Ties one JsonManager to a component: file calls go to the manager, and its change event is
 * passed on to the listeners found in the scene. The manager is made from FilePath and debugMode
 * once the fields are read, and OnCreate needs it to be there.
 */
#include "game/storage/json_handler.h"

#include "engine/scene/world.h"
#include "game/storage/json_listener.h"

void JsonHandler::Describe(Type<JsonHandler>& type) {
    type.Field("JsonFilename", &JsonHandler::JsonFilename);
    type.Field("FilePath", &JsonHandler::FilePath);
    type.Field("debugMode", &JsonHandler::debugMode);
    type.Field("enableSaveSpinner", &JsonHandler::enableSaveSpinner);
    type.Operation("FileExist", &JsonHandler::FileExist);
    type.Operation("GetCurrentPath", &JsonHandler::GetCurrentPath);
    type.Operation("JsonOut", &JsonHandler::JsonOut);
    type.Operation("SerializedJsonOut", &JsonHandler::SerializedJsonOut);
    type.Operation("ClearArray", &JsonHandler::ClearArray);
    type.AfterRead(&JsonHandler::MakeManager);
}

void JsonHandler::OnCreate() {
    jsonListeners = FindAllInScene<IJsonListener>();
    jsonManager->onJStringChanged.Subscribe(*this, &JsonHandler::JsonStringChanged);
}

void JsonHandler::JsonStringChanged() {
    // The list is gathered once, in OnCreate, so each reference is tested before use.
    for (const Ref<IJsonListener> listener : jsonListeners) {
        if (listener) listener->OnJsonChanged();
    }
}

Result<> JsonHandler::SerializeJsonData() {
    // The manager raises its event before it writes, so listeners hear of the new text even if the
    // write fails.
    Result<> written = jsonManager->SerializeJsonData(JsonFilename);
    if (written) ShowToast();
    return written;
}

Task<Result<>> JsonHandler::SerializeJsonDataAsync() {
    const Result<> written = co_await jsonManager->SerializeJsonDataAsync(File().native());
    if (written) ShowToast();
    co_return written;
}

void JsonHandler::ShowToast() const {
    if (enableSaveSpinner) Object().Send("ShowSaveNotification");
}

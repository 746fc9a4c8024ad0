/*
 * Keeps a message's text in the current language, translating it on creation and again whenever
 * Localization reports a change.
 */
#include "game/core/message.h"

#include "engine/localization/localization.h"
#include "engine/scene/type.h"

void Message::Describe(Type<Message>& type) {
    type.Field("messageType", &Message::messageType);
    type.Field("messageID", &Message::messageID);
    type.Field("message", &Message::message);
    type.Field("messageTime", &Message::messageTime);
    type.Operation("UpdateLocalization", &Message::UpdateLocalization);
}

void Message::OnCreate() {
    // No subscription is made for an empty message, so text given later does not follow a language
    // change.
    if (message.empty()) return;
    Localization::Get().changed.Subscribe(*this, &Message::UpdateLocalization);
    // One that is made during play has missed the scene's notice.
    UpdateLocalization();
}

void Message::UpdateLocalization() {
    message = Translate(messageID, message);
}

#pragma once

#include "game/prelude.h"

/// What an interactable tells the player when it is used.
class Message : public Component {
public:
    enum class MessageType { Hint, PickupHint, Message, ItemName };

    MessageType messageType = MessageType::Message;
    std::string messageID;
    std::string message;  ///< Follows the language, unless it starts out empty.
    float messageTime = 0;

    static void Describe(Type<Message>& type);

    void UpdateLocalization();

private:
    void OnCreate() override;
};

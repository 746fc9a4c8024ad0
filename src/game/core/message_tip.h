#pragma once

#include "game/prelude.h"

/// A row under a hint: the glyph of an action's control, and what it does.
struct MessageTip {
    std::string InputString;   ///< The action.
    std::string KeyMessageID;  ///< The phrase that the tip's owner translates into `KeyMessage`.
    std::string KeyMessage;

    static void Describe(Type<MessageTip>& type);
};

#pragma once

#include "game/prelude.h"

/// Makes the dropdown on its object, which lists the languages in their order, start at the current one.
class SetDropdownLanguage : public Component {
private:
    void OnStart() override;
};

class SetLanguage : public Component {
public:
    static void Describe(Type<SetLanguage>& type);

    void SetCurrentLanguage(int index);
};

#pragma once

#include "game/prelude.h"

/// The title and the verb that the prompt shows for a plain interactable. Without a title of its own it shows one of
/// two, by a flag of another component.
class UIObjectInfo : public Component {
public:
    std::string objectTitle;  ///< Authored as a phrase id or a plain text.
    Ref<Component> Script;
    std::string FieldName;
    std::string trueTitle = "Close";
    std::string trueTitleID = "Close";
    std::string falseTitle = "Open";
    std::string falseTitleID = "Open";
    std::string useText = "Use";
    std::string useTextID = "Use";
    bool changeUseText = false;  ///< It is there for its verb alone, and needs no title.
    bool isUppercased = false;

    static void Describe(Type<UIObjectInfo>& type);

    void UpdateLocalization();
    /// An empty text stays empty.
    static std::string CheckOnNullAndUseLocalizationText(const std::string& text, const std::string& id);

private:
    void OnStart() override;
    void OnFrame() override;
    void ResolveField();
    void Show(const std::string& title);

    const Member* field = nullptr;
    std::string titleID;
    std::string shownTitle;  ///< What `objectTitle` was last made from.
};

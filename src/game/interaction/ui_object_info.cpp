/*
 * Keeps a prompt's title and verb in the current language. A title of its own is translated from
 * the authored text; without one, OnFrame reads a flag of another component and picks between two
 * titles. Both ways end in Show, which rewrites objectTitle only when the title changes.
 */
#include "game/interaction/ui_object_info.h"

#include "engine/localization/localization.h"
#include "engine/scene/type.h"
#include "game/core/parser.h"

void UIObjectInfo::Describe(Type<UIObjectInfo>& type) {
    type.Field("objectTitle", &UIObjectInfo::objectTitle);
    type.Field("Script", &UIObjectInfo::Script);
    type.Field("FieldName", &UIObjectInfo::FieldName);
    type.Field("trueTitle", &UIObjectInfo::trueTitle);
    type.Field("trueTitleID", &UIObjectInfo::trueTitleID);
    type.Field("falseTitle", &UIObjectInfo::falseTitle);
    type.Field("falseTitleID", &UIObjectInfo::falseTitleID);
    type.Field("useText", &UIObjectInfo::useText);
    type.Field("useTextID", &UIObjectInfo::useTextID);
    type.Field("changeUseText", &UIObjectInfo::changeUseText);
    type.Field("isUppercased", &UIObjectInfo::isUppercased);
    type.Operation("UpdateLocalization", &UIObjectInfo::UpdateLocalization);
}

void UIObjectInfo::OnStart() {
    // Show overwrites objectTitle, so the authored text is kept here as the key for later language
    // changes.
    titleID = objectTitle;
    Localization::Get().changed.Subscribe(*this, &UIObjectInfo::UpdateLocalization);
    UpdateLocalization();
    if (objectTitle.empty() && !changeUseText) ResolveField();
}

void UIObjectInfo::ResolveField() {
    if (!Script) return LogError("Please assign which script you want to use!");
    if (FieldName.empty()) LogError("Please assign TitleParameter!");
    // Looked up once and read every frame; if it is not found, field stays null and OnFrame does
    // nothing.
    field = Script->GetType().FindValue(FieldName);
    if (!field)
        LogError("[{}] Unable to find Title Parameter or Title Parameter field is private!", Object().FullPath());
}

void UIObjectInfo::UpdateLocalization() {
    useText = CheckOnNullAndUseLocalizationText(useText, useTextID);
    trueTitle = CheckOnNullAndUseLocalizationText(trueTitle, trueTitleID);
    falseTitle = CheckOnNullAndUseLocalizationText(falseTitle, falseTitleID);
    // The text serves as id and as fallback, which lets a plain title be authored in place of a
    // phrase id. Flag titles need no Show here, as the next OnFrame brings the new wording.
    if (!titleID.empty()) Show(Translate(titleID, titleID));
}

std::string UIObjectInfo::CheckOnNullAndUseLocalizationText(const std::string& text, const std::string& id) {
    return text.empty() ? text : Translate(id, text);
}

void UIObjectInfo::OnFrame() {
    if (!field || !Script) return;
    const Json value = field->Get(Script->Self());
    // A real boolean is used directly. Anything else goes to the parser as text, so a number 1
    // arrives there as "1".
    const Result<bool> flag =
        value.AsBool() ? *value.AsBool() : Parser::Convert<bool>(value.AsText().value_or(value.Print()));
    if (!flag) return LogError("{}", flag.Reason());
    Show(*flag ? trueTitle : falseTitle);
}

void UIObjectInfo::Show(const std::string& title) {
    // Compares the text from before the uppercasing: "Open" is shown as "OPEN", and comparing with
    // that would rebuild the title every frame.
    if (title == shownTitle) return;
    shownTitle = title;
    objectTitle = isUppercased ? ToUpper(title) : title;
}

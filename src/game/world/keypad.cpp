/*
 * Collects typed digits as text and compares them with the code when enter is pressed.
 * `enableInsert` decides who owns the display: while it is set, `OnFrame` writes the typed digits
 * there on each frame, and while it is not, the verdict stays. Buttons pass their numbers to
 * `InsertCode`, which hands enter on to `Submit`.
 */
#include "game/world/keypad.h"

#include "engine/audio/sound_source.h"
#include "engine/render/mesh_view.h"
#include "engine/render/world_text.h"
#include "game/save/saved_block.h"
#include "game/world/lamp_colors.h"

void Keypad::Describe(Type<Keypad>& type) {
    type.Field("keypadRenderer", &Keypad::keypadRenderer);
    type.Field("LedRedOn", &Keypad::LedRedOn);
    type.Field("LedGreenOn", &Keypad::LedGreenOn);
    type.Field("AccessCode", &Keypad::AccessCode);
    type.Field("AccessCodeText", &Keypad::AccessCodeText);
    type.Field("enterCode", &Keypad::enterCode);
    type.Field("accessGranted", &Keypad::accessGranted);
    type.Field("accessDenied", &Keypad::accessDenied);
    type.Field("enterCodeVolume", &Keypad::enterCodeVolume);
    type.Field("grantedVolume", &Keypad::grantedVolume);
    type.Field("deniedVolume", &Keypad::deniedVolume);
    type.Field("OnAccessGranted", &Keypad::OnAccessGranted);
    type.Field("OnAccessDenied", &Keypad::OnAccessDenied);
    type.State("m_accessGranted", &Keypad::m_accessGranted);
    type.State("numberInsert", &Keypad::numberInsert);
    type.State("enableInsert", &Keypad::enableInsert);
    type.Operation("InsertCode", &Keypad::InsertCode);
    type.Operation("SetAccessGranted", &Keypad::SetAccessGranted);
}

void Keypad::OnStart() {
    if (!keypadRenderer) LogError("[Keypad] Please assign the Keypad Renderer!");
    if (!LedRedOn || !LedGreenOn) LogError("[Keypad] Please assign the Led Materials!");
}

void Keypad::OnFrame() {
    if (!enableInsert) return;
    AccessCodeText->text = numberInsert;
    AccessCodeText->color = colors::white;
}

void Keypad::InsertCode(int number) {
    const bool isDigit = number != backspace && number != enter;
    // Digits stop at the length of the code, and backspace and enter need something typed. With
    // the code 1234, a fifth digit is ignored, but enter after 12 is accepted and denied.
    if (!enableInsert || (isDigit ? numberInsert.size() >= std::to_string(AccessCode).size() : numberInsert.empty()))
        return;
    if (number == enter) return Submit();
    PlayAt(enterCode, Position(), enterCodeVolume);
    if (isDigit) {
        numberInsert += std::to_string(number);
    } else {
        numberInsert.pop_back();
    }
}

void Keypad::Submit() {
    constexpr float verdictTime = 1;
    // The comparison is between texts, and the code has no leading zeros because it is an integer:
    // 45 is opened by "45" alone. The exchange empties the input too, so the display is blank
    // after the verdict.
    m_accessGranted = std::exchange(numberInsert, {}) == std::to_string(AccessCode);
    enableInsert = false;
    // Reopens the input after a right code as well; from then on it is `KeypadButton` that holds
    // further presses back.
    CallAfter(verdictTime, [this] { enableInsert = true; });
    ShowVerdict(m_accessGranted);
    if (m_accessGranted) {
        PlayAt(accessGranted, Position(), grantedVolume);
        OnAccessGranted();
    } else {
        PlayAt(accessDenied, Position(), deniedVolume);
        OnAccessDenied();
    }
}

void Keypad::ShowVerdict(bool granted) const {
    AccessCodeText->text = granted ? "GRANTED" : "DENIED";
    AccessCodeText->color = granted ? lamp::green : lamp::red;
    if (keypadRenderer) keypadRenderer->SetMaterial(granted ? LedGreenOn : LedRedOn);
}

// Grants access without sound or event. No timer is started to reopen the input, so `OnFrame` does
// not write over the display.
void Keypad::SetAccessGranted() {
    if (keypadRenderer) keypadRenderer->SetMaterial(LedGreenOn);
    enableInsert = false;
    m_accessGranted = true;
    numberInsert.clear();
}

void Keypad::OnSave(Json& block) {
    block.Set("accessGranted", m_accessGranted);
}

void Keypad::OnLoad(const SavedBlock& block) {
    if (!block.Read("accessGranted", m_accessGranted) || !m_accessGranted) return;
    SetAccessGranted();
    // `SetAccessGranted` changes only the material and the state, so the text has to be written
    // here.
    ShowVerdict(true);
}

void KeypadButton::Describe(Type<KeypadButton>& type) {
    type.Field("number", &KeypadButton::number);
    type.Operation("UseObject", &KeypadButton::UseObject);
}

void KeypadButton::UseObject() {
    if (!keypad->m_accessGranted) keypad->InsertCode(number);
}

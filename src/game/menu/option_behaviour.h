#pragma once

#include "game/prelude.h"

/// A widget that shows one option. Values travel as text: numbers with a decimal point, "True" and "False", and a
/// choice as its index.
class OptionBehaviour : public Component {
public:
    static void Describe(Type<OptionBehaviour>& type);

    virtual std::string GetValue() const = 0;
    /// A value that it cannot read changes nothing.
    virtual void SetValue(const std::string& value) = 0;
    /// Whether the value is one that the player could have chosen with it.
    virtual bool Accepts(std::string_view value) const = 0;

protected:
    void ReportChange();
};

inline std::string OptionText(bool flag) {
    return flag ? "True" : "False";
}
inline std::string OptionText(int number) {
    return std::to_string(number);
}
inline std::string OptionText(float number) {
    return fmt::format("{}", number);
}

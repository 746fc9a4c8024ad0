/*
 * Builds vectors and quaternions from one text per component. The public functions differ only in
 * their result type and number of texts, and share one template that converts each text with
 * Parser::Convert.
 */
#include "game/core/parser.h"

namespace Vantor::Helpers {
namespace {

template <class Vector>
Result<Vector> ParseComponents(std::initializer_list<std::string_view> texts) {
    // Left unset here, since it is returned only after every component has been written.
    Vector vector;
    int next = 0;
    for (const std::string_view text : texts) {
        const Result<float> number = Parser::Convert<float>(text);
        // The first bad text ends the work and its reason is passed on: "1", "x", "y" fails with
        // the message about "x", and "y" is not looked at.
        if (!number) return Failure{number.Reason()};
        vector[next++] = *number;
    }
    return vector;
}

}  // namespace

Result<Vec2> Parser::ParseVector2(std::string_view x, std::string_view y) {
    return ParseComponents<Vec2>({x, y});
}

Result<Vec3> Parser::ParseVector3(std::string_view x, std::string_view y, std::string_view z) {
    return ParseComponents<Vec3>({x, y, z});
}

Result<Vec4> Parser::ParseVector4(std::string_view x, std::string_view y, std::string_view z, std::string_view w) {
    return ParseComponents<Vec4>({x, y, z, w});
}

Result<Quat> Parser::ParseQuaternion(std::string_view x, std::string_view y, std::string_view z, std::string_view w) {
    return ParseComponents<Quat>({x, y, z, w});
}

}  // namespace Vantor::Helpers

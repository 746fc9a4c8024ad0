/*
 * Gives scripts the commands that wait, and that check, print, set or call what a `Probe` names.
 * `expect` and `until` share `Await`, which asks an `Expectation` until it holds or time runs out,
 * and differ only in patience. A value that is missing counts as not yet true, while a badly
 * written line throws at once.
 */
#include <cstdio>

#include "playtest/probe.h"
#include "playtest/session.h"

namespace playtest {
namespace {

using namespace engine;

using NumberTest = bool (*)(double found, double wanted);

// Exact, so a NaN equals nothing, itself included.
bool IsEqual(double found, double wanted) {
    return found == wanted;
}

bool IsClose(double found, double wanted) {
    constexpr double share = 0.02;
    constexpr double aroundZero = 1e-3;
    // For 100 this accepts 98 to 102. Below 0.05 the share would be less than 0.001, so the fixed
    // margin takes over, and 0 can be matched at all.
    return std::abs(found - wanted) <= std::max(share * std::abs(wanted), aroundZero);
}

/// The items of a list or the values of an object, so that [1, 2, 3] can stand for a vector.
std::vector<Json> Elements(const Json& json) {
    std::vector<Json> elements(json.Items().begin(), json.Items().end());
    for (const Json::Member& member : json.Members()) elements.push_back(member.value);
    return elements;
}

bool Matches(const Json& found, const Json& wanted, NumberTest test) {
    if (found.AsNumber() && wanted.AsNumber()) return test(*found.AsNumber(), *wanted.AsNumber());
    if (found.IsObject() && wanted.IsObject()) {
        // With equal counts and every wanted key matched, an extra member in `found` is noticed
        // too.
        return found.Members().size() == wanted.Members().size() &&
               std::ranges::all_of(wanted.Members(), [&](const Json::Member& member) {
                   return Matches(found[member.key], member.value, test);
               });
    }
    if (wanted.IsArray() && (found.IsArray() || found.IsObject())) {
        // Compares in order and needs equal lengths: {"x": 1, "y": 2} matches [1, 2] but not [2,
        // 1]. It works one way only, so a found list never matches a wanted object.
        return std::ranges::equal(Elements(found), wanted.Items(),
                                  [test](const Json& a, const Json& b) { return Matches(a, b, test); });
    }
    return found == wanted;
}

/// "PROBE OP VALUE".
class Expectation {
public:
    // Everything that can be wrong with the line itself is checked here, before any time is spent
    // waiting. `Accepts` relies on `wanted` being a number for "<" and ">".
    explicit Expectation(const Line& line) : probe(line.Name(0)), relation(line.arguments[1]), wanted(line.Value(2)) {
        const bool ordering = relation == "<" || relation == ">";
        if (ordering && !wanted.AsNumber()) throw BadScript(fmt::format("{} needs a number", relation));
        if (!ordering && relation != "==" && relation != "!=" && relation != "~") {
            throw BadScript(fmt::format("{} is not one of == != < > ~", relation));
        }
    }

    // `Unmet` becomes a plain no with its message kept, so that waiting can go on; `BadScript`
    // passes through. A missing value thus fails "!=" as well.
    bool Holds() {
        try {
            const Json found = probe.Get();
            finding = "found " + found.Print();
            return Accepts(found);
        } catch (const Unmet& missing) {
            finding = missing.what();
            return false;
        }
    }

    std::string finding;

private:
    bool Accepts(const Json& found) const {
        if (relation == "==") return Matches(found, wanted, IsEqual);
        if (relation == "!=") return !Matches(found, wanted, IsEqual);
        if (relation == "~") return Matches(found, wanted, IsClose);
        // Something that is not a number is neither less nor greater.
        if (!found.AsNumber()) return false;
        return relation == "<" ? *found.AsNumber() < *wanted.AsNumber() : *found.AsNumber() > *wanted.AsNumber();
    }

    Probe probe;
    std::string relation;
    Json wanted;
};

void Await(Session& session, const Line& line, float seconds) {
    Expectation expectation(line);
    // On failure the message is what the last check found.
    if (!session.RunUntil([&] { return expectation.Holds(); }, seconds)) throw Unmet(expectation.finding);
}

void WaitFor(Session& session, const Line& line) {
    session.RunFor(line.Duration(0));
}

void Expect(Session& session, const Line& line) {
    // No patience: it has to be true now.
    Await(session, line, 0);
}

void WaitUntil(Session& session, const Line& line) {
    constexpr float usualPatience = 10;
    Await(session, line, line.Duration(3, usualPatience));
}

void Print(Session&, const Line& line) {
    fmt::print("{}\n", Probe(line.Name(0)).Get().Print());
    // Output to a pipe or file may be held in a buffer, so it is pushed out before the script goes
    // on.
    std::fflush(stdout);
}

void Set(Session&, const Line& line) {
    Probe(line.Name(0)).Set(line.Value(1));
}

void Call(Session&, const Line& line) {
    std::vector<Json> arguments;
    // Starts after the probe. If the list stays empty, the probe uses the arguments in its own
    // brackets.
    for (size_t i = 1; i < line.arguments.size(); ++i) arguments.push_back(line.Value(i));
    Probe(line.Name(0)).Call(arguments);
}

}  // namespace

void AddProbeCommands(Commands& commands) {
    commands["wait"] = {"SECONDS", WaitFor};
    commands["expect"] = {"PROBE OP VALUE", Expect};
    commands["until"] = {"PROBE OP VALUE [SECONDS]", WaitUntil};
    commands["print"] = {"PROBE", Print};
    commands["set"] = {"PROBE VALUE", Set};
    commands["call"] = {"PROBE [ARG...]", Call};
}

}  // namespace playtest

#pragma once

#include "game/prelude.h"

/// The data asset that lists a scene's objectives. An objective's id is its index.
struct ObjectivesScriptable {
    struct Objective {
        std::string shortNameID;
        std::string shortName;
        std::string eventID;  ///< Which of the manager's events its completion raises.
        std::string objectiveTextID;
        std::string objectiveText;  ///< "{0}" stands for the steps done and "{1}" for those needed.
        int completeCount = 0;
        int objectiveID = 0;

        static void Describe(Type<Objective>& type);
    };

    std::vector<Objective> Objectives;

    static void Describe(Type<ObjectivesScriptable>& type);

    /// Gives every entry its index as its id, which reading the asset also does.
    void Reseed();
};

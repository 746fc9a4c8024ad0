#pragma once

#include "engine/physics/listeners.h"
#include "engine/render/drawable.h"
#include "game/prelude.h"

/// One cell of a floor that builds itself.
class Room : public Component, public VisibilityListener {
public:
    /// What closes the sides towards -x, +x, -z and +z. A side without one never opens.
    Ref<SceneObject> DoorL, DoorR, DoorD, DoorU;
    Ref<Room> DownRoom;                           ///< A room below, which turns with this one.
    std::vector<Ref<SceneObject>> hidingObjects;  ///< Off while no camera sees the mesh on this object.

    static void Describe(Type<Room>& type);

    void RotateRandomly();
    void OnVisibilityChanged(bool visible) override;

private:
    void TurnDoors();
};

/// Grows a floor of rooms around a starting room, one every half second, and ends it with a ladder room.
class RoomsPlacer : public Component {
public:
    static inline constinit Ref<RoomsPlacer> instance;

    int countOfGrid = 11;
    int minCountOfSpawnedRooms = 5;
    int maxCountOfSpawnedRooms = 10;  ///< Excluded.
    float roomSize = 20;              ///< Metres.
    std::vector<Asset<Template>> RoomPrefabs;
    Asset<Template> LadderRoom;
    Ref<Room> StartingRoom;

    Ref<SceneObject> roomToDestroy;  ///< The ladder room of the floor above, which goes with this floor.

    static void Describe(Type<RoomsPlacer>& type);

    /// From `StartingRoom`. A floor that is still growing stops.
    void BuildFloor();
    bool IsGrowing() const { return growth.IsRunning(); }
    void DestroySpawnedRooms();

private:
    using Cell = glm::ivec2;

    void Validate();
    void OnStart() override;
    Routine Grow();
    void PlaceOneRoom(bool createLadder);
    std::vector<Cell> Frontier() const;
    bool ConnectToSomething(const Room& room, Cell cell) const;
    bool IsOnGrid(Cell cell) const { return std::min(cell.x, cell.y) >= 0 && std::max(cell.x, cell.y) < countOfGrid; }
    Ref<Room> RoomAt(Cell cell) const { return IsOnGrid(cell) ? spawnedRooms[IndexOf(cell)] : nullptr; }
    int IndexOf(Cell cell) const { return cell.y * countOfGrid + cell.x; }

    std::vector<Ref<Room>> spawnedRooms;
    Cell startCell;
    std::vector<Ref<SceneObject>> spawnedRoomsGO;  ///< All but the ladder room, in which the player goes down.
    RoutineHandle growth;
};

/// At the foot of a ladder: removes the floor above and grows the next. It has nothing to do with objectives.
class ObjectiveTrigger : public Component, public TriggerListener {
public:
    std::string PlayerTag = "Player";
    std::vector<Ref<SceneObject>> Doors;  ///< Shown, to close the way back.
    Ref<Room> downRoom, upRoom;

    static void Describe(Type<ObjectiveTrigger>& type);
    void OnTriggerEnter(Collider& other) override;

private:
    bool FirstEnter = false;
};

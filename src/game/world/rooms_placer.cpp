/*
 * Builds a floor of rooms on a square grid, one room at a time. Grow puts the starting room in a
 * random cell, and PlaceOneRoom then adds each new room in an empty cell beside a placed one,
 * turning it at random until a door meets a neighbour's door. `spawnedRooms` holds the layout by
 * cell, while `spawnedRoomsGO` holds what is to be destroyed with the floor. When the player
 * enters an ObjectiveTrigger, the old floor is removed and the next one grows from the room below.
 */
#include "game/world/rooms_placer.h"

#include "engine/base/random.h"
#include "engine/physics/collider.h"
#include "engine/scene/template.h"
#include "engine/scene/type.h"

namespace {

/// A way out of a room, and the door that it meets next door.
struct Side {
    // A step in y on the grid is a step along z in the world. The doors are pointers to members,
    // so they name a side and find whichever door is there after the room has turned.
    glm::ivec2 step;
    Ref<SceneObject> Room::*door;
    Ref<SceneObject> Room::*facing;
};

constexpr Side sides[] = {{{0, 1}, &Room::DoorU, &Room::DoorD},
                          {{0, -1}, &Room::DoorD, &Room::DoorU},
                          {{1, 0}, &Room::DoorR, &Room::DoorL},
                          {{-1, 0}, &Room::DoorL, &Room::DoorR}};

template <class T>
const T& AnyOf(const std::vector<T>& choices) {
    return choices[RandomInt(0, static_cast<int>(choices.size()))];
}

}  // namespace

void Room::Describe(Type<Room>& type) {
    type.Field("DoorL", &Room::DoorL);
    type.Field("DoorR", &Room::DoorR);
    type.Field("DoorD", &Room::DoorD);
    type.Field("DoorU", &Room::DoorU);
    type.Field("DownRoom", &Room::DownRoom);
    type.Field("hidingObjects", &Room::hidingObjects);
    type.Operation("RotateRandomly", &Room::RotateRandomly);
}

void Room::RotateRandomly() {
    for (int turns = RandomInt(0, 4); turns > 0; --turns) {
        // The door names have to turn with the room, or ConnectToSomething would open a door on
        // the wrong side.
        Object().SetRotation(Rotation() * AngleAxis(90, axis::up));
        TurnDoors();
        if (DownRoom) DownRoom->TurnDoors();
    }
}

void Room::TurnDoors() {
    // std::tuple copies the four doors before any is overwritten. After one turn the door that was
    // on the left is DoorU, and the one that was up is DoorR.
    std::tie(DoorL, DoorU, DoorR, DoorD) = std::tuple(DoorD, DoorL, DoorU, DoorR);
}

void Room::OnVisibilityChanged(bool visible) {
    for (const Ref<SceneObject> object : hidingObjects) {
        if (object) object->SetActive(visible);
    }
    LogInfo("{}", visible ? "visible" : "invisible");
}

void RoomsPlacer::Describe(Type<RoomsPlacer>& type) {
    type.Field("countOfGrid", &RoomsPlacer::countOfGrid);
    type.Field("minCountOfSpawnedRooms", &RoomsPlacer::minCountOfSpawnedRooms);
    type.Field("maxCountOfSpawnedRooms", &RoomsPlacer::maxCountOfSpawnedRooms);
    type.Field("roomSize", &RoomsPlacer::roomSize);
    type.Field("RoomPrefabs", &RoomsPlacer::RoomPrefabs);
    type.Field("LadderRoom", &RoomsPlacer::LadderRoom);
    type.Field("StartingRoom", &RoomsPlacer::StartingRoom);
    type.State("spawnedRoomsGO", &RoomsPlacer::spawnedRoomsGO);
    type.State("roomToDestroy", &RoomsPlacer::roomToDestroy);
    type.Operation("DestroySpawnedRooms", &RoomsPlacer::DestroySpawnedRooms);
    type.State("isGrowing", &RoomsPlacer::IsGrowing);
    type.AfterRead(&RoomsPlacer::Validate);
}

// AnyOf needs at least one choice, so an empty list of rooms is refused here and not while the
// floor grows.
void RoomsPlacer::Validate() {
    if (countOfGrid < 1 || RoomPrefabs.empty() || !LadderRoom)
        throw ContentError("it needs a grid, rooms and a ladder room");
}

void RoomsPlacer::OnStart() {
    instance = this;
    BuildFloor();
}

void RoomsPlacer::BuildFloor() {
    // Two growths at once would write to the same grid and the same list.
    growth.Stop();
    growth = Start(Grow());
}

Routine RoomsPlacer::Grow() {
    constexpr float timePerRoom = 0.5f;
    // The starting room is listed too, so it goes with its floor.
    spawnedRoomsGO = {StartingRoom->Object()};
    const auto side = static_cast<size_t>(countOfGrid);
    spawnedRooms.assign(side * side, nullptr);
    startCell = Cell{RandomInt(0, countOfGrid - 1), RandomInt(0, countOfGrid - 1)};
    spawnedRooms[IndexOf(startCell)] = StartingRoom;

    // The ladder room is part of the count. With the defaults `left` starts between 5 and 9, so 4
    // to 8 ordinary rooms are tried before it.
    for (int left = RandomInt(minCountOfSpawnedRooms, maxCountOfSpawnedRooms); left > 0; --left) {
        PlaceOneRoom(left == 1);
        co_await RealSeconds{timePerRoom};
    }
}

void RoomsPlacer::PlaceOneRoom(bool createLadder) {
    constexpr int tries = 500;
    const std::vector<Cell> frontier = Frontier();
    Room& room = *Instantiate(createLadder ? LadderRoom : AnyOf(RoomPrefabs)).Find<Room>();
    if (!createLadder) spawnedRoomsGO.emplace_back(room.Object());

    // Each try picks a cell anew and turns the room on from where the last try left it. The grid
    // changes only on success, so the frontier stays valid throughout. A room that never fits is
    // destroyed.
    for (int i = 0; i < tries && !frontier.empty(); ++i) {
        const Cell cell = AnyOf(frontier);
        room.RotateRandomly();
        if (!ConnectToSomething(room, cell)) continue;
        // With a start cell of (5, 5) and rooms of 20 metres, cell (6, 4) lies 20 metres along x
        // and -20 along z from the starting room.
        const Vec2 offset = Vec2(cell - startCell) * roomSize;
        room.Object().SetPosition(StartingRoom->Position() + Vec3(offset.x, 0, offset.y));
        spawnedRooms[IndexOf(cell)] = room;
        return;
    }
    room.Object().Destroy();
}

// Lists the empty cells that have a room on at least one side. RoomAt gives null outside the grid,
// so cells at the edge need no special case.
std::vector<RoomsPlacer::Cell> RoomsPlacer::Frontier() const {
    std::vector<Cell> frontier;
    for (int y = 0; y < countOfGrid; ++y) {
        for (int x = 0; x < countOfGrid; ++x) {
            const Cell cell(x, y);
            const auto hasNeighbour = [&](const Side& side) { return static_cast<bool>(RoomAt(cell + side.step)); };
            if (!RoomAt(cell) && std::ranges::any_of(sides, hasNeighbour)) frontier.push_back(cell);
        }
    }
    return frontier;
}

bool RoomsPlacer::ConnectToSomething(const Room& room, Cell cell) const {
    std::vector<Side> candidates;
    for (const Side& side : sides) {
        const Ref<Room> neighbour = RoomAt(cell + side.step);
        if (room.*side.door && neighbour && (*neighbour).*side.facing) candidates.push_back(side);
    }
    if (candidates.empty()) return false;
    // One pair of doors is opened even if several match, so each room that is added gets a single
    // way into the floor already there. Switching a door's object off is what opens it.
    const Side& side = AnyOf(candidates);
    (room.*side.door)->SetActive(false);
    ((*RoomAt(cell + side.step)).*side.facing)->SetActive(false);
    return true;
}

void RoomsPlacer::DestroySpawnedRooms() {
    for (const Ref<SceneObject> room : spawnedRoomsGO) {
        if (room) room->Destroy();
    }
    if (roomToDestroy) roomToDestroy->Destroy();
}

void ObjectiveTrigger::Describe(Type<ObjectiveTrigger>& type) {
    type.Field("PlayerTag", &ObjectiveTrigger::PlayerTag);
    type.Field("Doors", &ObjectiveTrigger::Doors);
    type.Field("downRoom", &ObjectiveTrigger::downRoom);
    type.Field("upRoom", &ObjectiveTrigger::upRoom);
    type.State("FirstEnter", &ObjectiveTrigger::FirstEnter);
}

void ObjectiveTrigger::OnTriggerEnter(Collider& other) {
    // The tag is tested first, so something else passing through does not use up the first entry.
    if (other.Object().tag != PlayerTag || std::exchange(FirstEnter, true)) return;
    for (const Ref<SceneObject> door : Doors) door->SetActive(true);
    RoomsPlacer& placer = *RoomsPlacer::instance;
    // This must come before `roomToDestroy` is set: it removes the ladder room left from the floor
    // before, while `upRoom`, the one just used, stays until the next call. BuildFloor comes last
    // because Grow reads `StartingRoom`.
    placer.DestroySpawnedRooms();
    placer.roomToDestroy = upRoom->Object();
    placer.StartingRoom = downRoom;
    placer.BuildFloor();
}

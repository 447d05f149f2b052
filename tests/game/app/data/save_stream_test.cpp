/*
 * Checks the binary save stream from both ends: whole records must survive a write and a read,
 * while cut streams and streams with another root must give no record. Between those lie streams
 * that are well formed but hold unexpected members. For these the tests build the object graph of
 * a full player, edit it, write it and load it, then compare the record with one given the same
 * loss by hand. The load notes must name what was defaulted.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "game/app/data/record_graph.h"
#include "game/app/data/save_stream.h"
#include "platform/nrbf/builders.h"
#include "platform/nrbf/writer.h"
#include "tests/game/app/data/sample_records.h"

namespace {

namespace nrbf = engine::nrbf;

TEST(SaveStream, RoundTripsBothRoots) {
    const PlayerModel player = sample::FullPlayer();
    const auto loaded = ReadSaveStream<PlayerModel>(WriteSaveStream(player));
    ASSERT_TRUE(loaded);
    EXPECT_TRUE(*loaded == player);
    const EventData events = sample::FullEvents();
    const auto loadedEvents = ReadSaveStream<EventData>(WriteSaveStream(events));
    ASSERT_TRUE(loadedEvents);
    EXPECT_TRUE(*loadedEvents == events);
}

// Tries each length from empty up to one byte short of the whole, so even a stream that lacks just
// its last byte must be refused rather than load in part.
TEST(SaveStream, EveryTruncationGivesNoRecord) {
    for (const auto& bytes : {WriteSaveStream(sample::FullPlayer())}) {
        for (size_t size = 0; size < bytes.size(); ++size)
            EXPECT_FALSE(ReadSaveStream<PlayerModel>(std::span(bytes.data(), size))) << size;
    }
    const auto events = WriteSaveStream(sample::FullEvents());
    for (size_t size = 0; size < events.size(); ++size)
        EXPECT_FALSE(ReadSaveStream<EventData>(std::span(events.data(), size))) << size;
}

// Stands for a file in which a longer, older save lies behind the new one: reading has to stop
// where the first stream ends and return the full player, not the default one appended after it.
TEST(SaveStream, BytesAfterTheEndAreIgnored) {
    auto bytes = WriteSaveStream(sample::FullPlayer());
    const auto older = WriteSaveStream(sample::DefaultPlayer());
    bytes.insert(bytes.end(), older.begin(), older.end());
    const auto loaded = ReadSaveStream<PlayerModel>(bytes);
    ASSERT_TRUE(loaded);
    EXPECT_TRUE(*loaded == sample::FullPlayer());
}

TEST(SaveStream, RootOfAnotherClassIsNoRecord) {
    std::string error;
    // The stream itself is well formed, so the refusal has to come from the root's class, and the
    // message must name the class that was asked for.
    EXPECT_FALSE(ReadSaveStream<PlayerModel>(WriteSaveStream(sample::FullEvents()), &error));
    EXPECT_NE(error.find("expected PlayerModel"), std::string::npos) << error;
    EXPECT_FALSE(ReadSaveStream<EventData>(WriteSaveStream(sample::FullPlayer())));
}

// Walks from member to member by name and returns the last one, or null as soon as a name is not
// found. Each name before the last must hold a non-null object, because the next lookup goes
// through it. With {"carDatas", "listCar"} the first step moves into the carDatas object and the
// second returns its listCar member, whose value an edit can then replace.
nrbf::Member* FindPath(nrbf::ClassObject& root, std::initializer_list<const char*> names) {
    nrbf::ClassObject* object = &root;
    nrbf::Member* member = nullptr;
    for (const char* name : names) {
        member = object->Find(name);
        if (member == nullptr) return nullptr;
        if (auto* next = std::get_if<nrbf::ObjectPtr>(&member->value)) object = next->get();
    }
    return member;
}

// Visits `object` and every class object below it (the graph is a tree apart from shared leaves).
void ForEachObject(nrbf::ClassObject& object,
                   const std::function<void(nrbf::ClassObject&)>& visit) {
    // The visit comes before the loop over the members, so an edit may erase or rename members of
    // this object without disturbing an iteration in progress.
    visit(object);
    const auto below = [&](const nrbf::Value& value) {
        if (const auto* child = std::get_if<nrbf::ObjectPtr>(&value); child && *child)
            ForEachObject(**child, visit);
    };
    for (const auto& member : object.members) {
        below(member.value);
        if (const auto* array = std::get_if<nrbf::ArrayPtr>(&member.value); array && *array)
            for (const auto& element : (*array)->elements) below(element);
    }
}

// Graph edits a file from another build of the game, or a damaged one, can carry: each loads
// what it can, keeps the member's default where it cannot, and says which member it was.
TEST(SaveStream, MappingDefaultsWhatItCannotReadAndNamesIt) {
    // One edit to the graph and the record it should load as. `expected` starts from the full
    // player and applies only the loss the edit causes, so a change to any other member fails the
    // comparison. `notes` need only be among those reported, whereas `nullRecords` must match the
    // whole list in order.
    struct Case {
        const char* what;
        std::function<void(nrbf::ClassObject&)> edit;
        std::function<void(PlayerModel&)> expected;
        std::vector<std::string> notes;  // none: a clean load
        std::vector<std::string> nullRecords = {};
    };
    const Case cases[] = {
        {"unknown member skipped",
         [](nrbf::ClassObject& root) {
             root.members.push_back(nrbf::MakeMember("gems", int32_t{5}));
         },
         [](PlayerModel&) {},
         {"PlayerModel.gems: unknown member"}},
        {"renamed member: one missing, one unknown",
         [](nrbf::ClassObject& root) { FindPath(root, {"coinCurrency"})->name = "coinCurrencz"; },
         [](PlayerModel& p) { p.coinCurrency = 0; },
         {"PlayerModel.coinCurrency: missing", "PlayerModel.coinCurrencz: unknown member"}},
        {"missing inherited member keeps its default",
         [](nrbf::ClassObject& root) {
             // Removes isOwner from every CarItemSaveData, whichever list holds it, so all four
             // item lists are expected to fall back to false.
             ForEachObject(root, [](nrbf::ClassObject& o) {
                 if (o.className == "CarItemSaveData")
                     std::erase_if(o.members,
                                   [](const nrbf::Member& m) { return m.name == "isOwner"; });
             });
         },
         [](PlayerModel& p) {
             for (auto* list : {&p.wheelDatas, &p.colorDatas, &p.clothesDatas, &p.helmetDatas})
                 for (auto& item : *list) item.isOwner = false;
         },
         {"PlayerModel.wheelDatas[0].isOwner: missing"}},
        {"inherited members named with their base class",
         [](nrbf::ClassObject& root) {
             // The inherited id and isOwner may also be stored with their base class in front, as
             // in "ItemSaveBase+id". Both spellings have to reach the same field, so this case
             // expects an unchanged record and no note.
             ForEachObject(root, [](nrbf::ClassObject& o) {
                 if (o.className == "UpgradeSaveItem") return;
                 for (auto& m : o.members)
                     if (m.name == "id" || m.name == "isOwner") m.name = "ItemSaveBase+" + m.name;
             });
         },
         [](PlayerModel&) {},
         {}},
        {"null nested record is a new one",
         [](nrbf::ClassObject& root) { FindPath(root, {"userData"})->value = nrbf::Null{}; },
         [](PlayerModel& p) { p.userData = UserData{}; },
         {"PlayerModel.userData: null"},
         {"PlayerModel.userData"}},
        {"null list is empty",
         [](nrbf::ClassObject& root) {
             FindPath(root, {"carDatas", "listCar"})->value = nrbf::Null{};
         },
         [](PlayerModel& p) { p.carDatas.listCar.clear(); },
         {"PlayerModel.carDatas.listCar: null"},
         {"PlayerModel.carDatas.listCar"}},
        {"null string stays null",
         [](nrbf::ClassObject& root) { FindPath(root, {"playerName"})->value = nrbf::Null{}; },
         [](PlayerModel& p) { p.playerName.reset(); },
         {}},
        {"string where a number belongs",
         [](nrbf::ClassObject& root) {
             // Type and value change together so that the stream still agrees with its own type
             // information, and the mismatch is met when the member is mapped to its Int32 field.
             auto* member = FindPath(root, {"coinCurrency"});
             member->type = nrbf::MemberType::String();
             member->value = nrbf::MakeString("lots");
         },
         [](PlayerModel& p) { p.coinCurrency = 0; },
         {"PlayerModel.coinCurrency: expected Int32"}},
        {"nested record of another class",
         [](nrbf::ClassObject& root) {
             // An object without members, in the game's own library, leaves the class name to give
             // it away. The record is replaced by a new UserData and is also listed among the null
             // records.
             FindPath(root, {"userData"})->value =
                 nrbf::MakeObject("Cheat", std::string(kGameLibraryName), {});
         },
         [](PlayerModel& p) { p.userData = UserData{}; },
         {"PlayerModel.userData: expected UserData"},
         {"PlayerModel.userData"}},
        {"number where an enum belongs",
         [](nrbf::ClassObject& root) { FindPath(root, {"controlType"})->value = int32_t{2}; },
         [](PlayerModel& p) { p.controlType = ControlType::Button; },
         {"PlayerModel.controlType: expected ControlType"}},
        {"enum value outside its enumeration",
         [](nrbf::ClassObject& root) {
             // An enum value is an object of its own whose first member holds the number, so the
             // edit reaches inside it. 9 names no ControlType, and the member falls back to
             // Button.
             ForEachObject(root, [](nrbf::ClassObject& o) {
                 if (o.className == "ControlType") o.members[0].value = int32_t{9};
             });
         },
         [](PlayerModel& p) { p.controlType = ControlType::Button; },
         {"PlayerModel.controlType: 9 is no ControlType"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Edits change the graph in place, so each case builds its own.
        auto graph = PlayerModelToGraph(sample::FullPlayer());
        c.edit(*graph);
        std::string error;
        SaveLoadNotes notes;
        const auto loaded = ReadSaveStream<PlayerModel>(nrbf::Write(graph), &error, &notes);
        ASSERT_TRUE(loaded) << error;
        PlayerModel expected = sample::FullPlayer();
        c.expected(expected);
        EXPECT_TRUE(*loaded == expected);
        // Every note asked for is there (a list edit notes each item; the first is enough).
        for (const auto& note : c.notes)
            EXPECT_NE(std::find(notes.defaulted.begin(), notes.defaulted.end(), note),
                      notes.defaulted.end())
                << note;
        // Works in both directions: a case that lists no notes must load without any, and one that
        // lists some must not pass as clean.
        EXPECT_EQ(notes.clean(), c.notes.empty());
        EXPECT_EQ(notes.nullRecords, c.nullRecords);
    }
}

}  // namespace

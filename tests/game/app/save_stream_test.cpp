/*
 * Checks that player and event records survive WriteSaveStream followed by ReadSaveStream, and how
 * the reader treats streams that are cut short, hold another root class or carry altered members.
 * The first tests work on finished byte streams. The table test goes one level deeper: it turns
 * the sample player into an object graph, lets a case edit that graph, writes it with nrbf::Write
 * and reads it back as a PlayerModel. Each case then expects either a changed copy of the sample
 * or no record plus an error text.
 */
#include <gtest/gtest.h>

#include <functional>

#include "game/app/record_graph.h"
#include "game/app/save_stream.h"
#include "platform/nrbf/builders.h"
#include "platform/nrbf/writer.h"
#include "tests/game/app/sample_records.h"

namespace {

namespace nrbf = engine::nrbf;

TEST(SaveStream, RoundTripsBothRoots) {
    const PlayerModel player = sample::FullPlayer();
    const auto loaded = ReadSaveStream<PlayerModel>(WriteSaveStream(player));
    // ASSERT stops the test here, so the dereference on the next line is reached only with a
    // record present.
    ASSERT_TRUE(loaded);
    EXPECT_TRUE(*loaded == player);
    const EventData events = sample::FullEvents();
    const auto loadedEvents = ReadSaveStream<EventData>(WriteSaveStream(events));
    ASSERT_TRUE(loadedEvents);
    EXPECT_TRUE(*loadedEvents == events);
}

TEST(SaveStream, EveryTruncationGivesNoRecord) {
    for (const auto& bytes : {WriteSaveStream(sample::FullPlayer())}) {
        // Starts at size 0, so empty input counts as a truncation, and stops one byte short of the
        // full stream, which would load.
        for (size_t size = 0; size < bytes.size(); ++size)
            EXPECT_FALSE(ReadSaveStream<PlayerModel>(std::span(bytes.data(), size))) << size;
    }
    const auto events = WriteSaveStream(sample::FullEvents());
    for (size_t size = 0; size < events.size(); ++size)
        EXPECT_FALSE(ReadSaveStream<EventData>(std::span(events.data(), size))) << size;
}

TEST(SaveStream, BytesAfterTheEndAreIgnored) {
    auto bytes = WriteSaveStream(sample::FullPlayer());
    const auto older = WriteSaveStream(sample::DefaultPlayer());
    // A second complete stream is appended, holding different data. The result must equal the
    // first record, so the reader stops at the first stream's end rather than taking the last
    // record or failing.
    bytes.insert(bytes.end(), older.begin(), older.end());
    const auto loaded = ReadSaveStream<PlayerModel>(bytes);
    ASSERT_TRUE(loaded);
    EXPECT_TRUE(*loaded == sample::FullPlayer());
}

TEST(SaveStream, RootOfAnotherClassIsNoRecord) {
    std::string error;
    EXPECT_FALSE(ReadSaveStream<PlayerModel>(WriteSaveStream(sample::FullEvents()), &error));
    // The message has to name the wanted class, not only report a failure. The error argument is
    // optional, as the next call shows by leaving it out.
    EXPECT_NE(error.find("expected PlayerModel"), std::string::npos) << error;
    EXPECT_FALSE(ReadSaveStream<EventData>(WriteSaveStream(sample::FullPlayer())));
}

// Walks member names down from the root and returns the last one, or null as soon as a name is not
// found. For {"carDatas", "listCar"} it finds carDatas, steps into the object it holds, then
// returns the listCar member itself, so the caller can replace its value.
nrbf::Member* FindPath(nrbf::ClassObject& root, std::initializer_list<const char*> names) {
    nrbf::ClassObject* object = &root;
    nrbf::Member* member = nullptr;
    for (const char* name : names) {
        member = object->Find(name);
        if (member == nullptr) return nullptr;
        // Only a member holding an object moves the walk down. The last name may therefore be a
        // plain value such as coinCurrency.
        if (auto* next = std::get_if<nrbf::ObjectPtr>(&member->value)) object = next->get();
    }
    return member;
}

// Visits `object` and every class object below it (the graph is a tree apart from shared leaves).
void ForEachObject(nrbf::ClassObject& object,
                   const std::function<void(nrbf::ClassObject&)>& visit) {
    // The parent is visited before its members are scanned, so an edit that erases or renames
    // members is finished before the loop below iterates over them.
    visit(object);
    const auto below = [&](const nrbf::Value& value) {
        if (const auto* child = std::get_if<nrbf::ObjectPtr>(&value); child && *child)
            ForEachObject(**child, visit);
    };
    for (const auto& member : object.members) {
        below(member.value);
        // Objects inside arrays count as children too. Without this step the items held in lists
        // would never reach the visitor.
        if (const auto* array = std::get_if<nrbf::ArrayPtr>(&member.value); array && *array)
            for (const auto& element : (*array)->elements) below(element);
    }
}

// Graph edits a file from another build of the game, or a damaged one, can carry.
TEST(SaveStream, MappingIsLenientAboutPresenceAndStrictAboutKinds) {
    struct Case {
        const char* what;
        std::function<void(nrbf::ClassObject&)> edit;
        std::function<void(PlayerModel&)> expected;  // none: no record
    };
    const Case cases[] = {
        {"unknown member skipped",
         [](nrbf::ClassObject& root) {
             root.members.push_back(nrbf::MakeMember("gems", int32_t{5}));
         },
         [](PlayerModel&) {}},
        {"missing member keeps its default",
         [](nrbf::ClassObject& root) {
             // The field is removed from the graph entirely, so the reader has nothing to assign
             // and the expected record holds 0.
             std::erase_if(root.members,
                           [](const nrbf::Member& m) { return m.name == "coinCurrency"; });
         },
         [](PlayerModel& p) { p.coinCurrency = 0; }},
        {"missing inherited member keeps its default",
         [](nrbf::ClassObject& root) {
             ForEachObject(root, [](nrbf::ClassObject& o) {
                 if (o.className == "CarItemSaveData")
                     std::erase_if(o.members,
                                   [](const nrbf::Member& m) { return m.name == "isOwner"; });
             });
         },
         [](PlayerModel& p) {
             // These four lists are the ones whose isOwner is expected to fall back to false; the
             // rest of the player stays as in the sample.
             for (auto* list : {&p.wheelDatas, &p.colorDatas, &p.clothesDatas, &p.helmetDatas})
                 for (auto& item : *list) item.isOwner = false;
         }},
        {"inherited members named with their base class",
         [](nrbf::ClassObject& root) {
             ForEachObject(root, [](nrbf::ClassObject& o) {
                 // UpgradeSaveItem objects keep their plain member names, while id and isOwner
                 // elsewhere get the prefix, for example "ItemSaveBase+id". The expected record is
                 // unchanged, so both spellings must map to the same field.
                 if (o.className == "UpgradeSaveItem") return;
                 for (auto& m : o.members)
                     if (m.name == "id" || m.name == "isOwner") m.name = "ItemSaveBase+" + m.name;
             });
         },
         [](PlayerModel&) {}},
        {"null nested record is a new one",
         [](nrbf::ClassObject& root) { FindPath(root, {"userData"})->value = nrbf::Null{}; },
         [](PlayerModel& p) { p.userData = UserData{}; }},
        {"null list is empty",
         [](nrbf::ClassObject& root) {
             FindPath(root, {"carDatas", "listCar"})->value = nrbf::Null{};
         },
         [](PlayerModel& p) { p.carDatas.listCar.clear(); }},
        {"null string stays null",
         [](nrbf::ClassObject& root) { FindPath(root, {"playerName"})->value = nrbf::Null{}; },
         [](PlayerModel& p) { p.playerName.reset(); }},
        {"string where a number belongs",
         [](nrbf::ClassObject& root) {
             auto* member = FindPath(root, {"coinCurrency"});
             // The declared type changes together with the value, so the two agree when the graph
             // is written and the mapping is what has to refuse it.
             member->type = nrbf::MemberType::String();
             member->value = nrbf::MakeString("lots");
         },
         nullptr},
        {"nested record of another class",
         [](nrbf::ClassObject& root) {
             FindPath(root, {"userData"})->value =
                 nrbf::MakeObject("Cheat", std::string(kGameLibraryName), {});
         },
         nullptr},
        {"number where an enum belongs",
         [](nrbf::ClassObject& root) { FindPath(root, {"controlType"})->value = int32_t{2}; },
         nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case edits a freshly built graph, so one edit cannot leak into the next case.
        auto graph = PlayerModelToGraph(sample::FullPlayer());
        c.edit(*graph);
        std::string error;
        const auto loaded = ReadSaveStream<PlayerModel>(nrbf::Write(graph), &error);
        // A case that gives nullptr holds an empty std::function, which tests false. That marks
        // the cases where reading must fail and also fill in the error.
        if (!c.expected) {
            EXPECT_FALSE(loaded);
            EXPECT_FALSE(error.empty());
            continue;
        }
        ASSERT_TRUE(loaded) << error;
        PlayerModel expected = sample::FullPlayer();
        // The same sample is adjusted by the case and compared as a whole, so a side effect on an
        // unrelated field fails the case too.
        c.expected(expected);
        EXPECT_TRUE(*loaded == expected);
    }
}

}  // namespace

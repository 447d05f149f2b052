/*
 * Checks how sequences place tweens, pauses and callbacks on one timeline and run them as a single
 * tween. The fixture holds the runtime that steps time, the tween manager, one object to move and
 * a journal. Callbacks made by Note write into the journal, so a test can compare what ran and in
 * which order. Once a tween is put in a sequence, control goes through the sequence alone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/loop/runtime.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/tween/transform_tweens.h"
#include "platform/tween/tween_manager.h"
#include "platform/tween/tweens.h"

using namespace engine;

namespace {

using Events = std::vector<std::string>;

class SequenceTest : public ::testing::Test {
protected:
    // The text is captured by value, as the callback runs long after the argument is gone. The
    // fixture is captured by pointer and outlives its tweens.
    TweenCallback Note(std::string what) {
        return [this, what] { journal.push_back(what); };
    }

    // Members are built in this order, so the runtime and the manager already exist when box is
    // created.
    Runtime runtime;
    TweenManager tweens;
    std::vector<std::string> journal;
    Transform& box = GameObject::Create("box").transform();
};

TEST_F(SequenceTest, IntervalsCallbacksAndJoinsFallWhereTheyArePlaced) {
    // Before the prepend, the move fills 0 to 1 s, the joined scale 0 to 0.5 s and the pause 1 to
    // 1.5 s, with the callback at 1.5 s. Prepending 0.25 s shifts them all, so the move runs from
    // 0.25 to 1.25 s and the callback falls on the very end at 1.75 s.
    const Sequence s = Tweens::CreateSequence()
                           .Append(DOLocalMove(box, Vector3(10, 0, 0), 1.0f)
                                       .SetEase(Ease::Linear)
                                       .OnStart(Note("move start"))
                                       .OnComplete(Note("move done")))
                           .Join(DOScale(box, 2.0f, 0.5f).SetEase(Ease::Linear))
                           .AppendInterval(0.5f)
                           .AppendCallback(Note("called"))
                           .PrependInterval(0.25f)
                           .OnComplete(Note("sequence done"));
    EXPECT_FLOAT_EQ(s.Duration(), 1.75f);

    runtime.Run(0.75f, 0.05f);  // half-way through the move and the whole scale
    EXPECT_NEAR(box.localPosition().x, 5.0f, 1e-3f);
    EXPECT_NEAR(box.localScale().x, 2.0f, 1e-3f);
    EXPECT_EQ(journal, (Events{"move start"}));

    runtime.Run(0.7f, 0.05f);  // the move is done, the interval runs
    EXPECT_EQ(box.localPosition().x, 10.0f);
    EXPECT_EQ(journal, (Events{"move start", "move done"}));

    // Time is now 1.85 s, past the end. The callback inside the sequence runs before the
    // sequence's own completion.
    runtime.Run(0.4f, 0.05f);
    EXPECT_EQ(journal, (Events{"move start", "move done", "called", "sequence done"}));
    EXPECT_FALSE(s.IsActive());
}

// The second scale must read its start when its turn comes. Had it done so on creation, it would
// run from 1.0 to 1.0 and the box would jump back at once.
TEST_F(SequenceTest, LaterTweensStartFromWhereEarlierOnesLeftTheValue) {
    Tweens::CreateSequence()
        .Append(DOScale(box, 1.1f, 0.125f).SetEase(Ease::InCubic))
        .Append(DOScale(box, 1.0f, 0.25f).SetEase(Ease::OutCubic))
        .AppendCallback(Note("done"));
    float largest = 0.0f;
    for (int frame = 0; frame < 30; ++frame) {
        runtime.Step(1.0f / 60.0f);
        largest = std::max(largest, box.localScale().x);
    }
    // The peak at 0.125 s falls between frames 7 and 8. The nearest sample is frame 8, with the
    // second tween a thirtieth of the way in and the scale near 1.0903, hence the wide tolerance.
    EXPECT_NEAR(largest, 1.1f, 0.01f);
    EXPECT_EQ(box.localScale().x, 1.0f);
    EXPECT_EQ(journal, (Events{"done"}));
}

TEST_F(SequenceTest, CompletingRunsTheContentsCallbacksOnlyWhenAsked) {
    for (const bool withCallbacks : {false, true}) {
        SCOPED_TRACE(withCallbacks);
        journal.clear();
        // The round before left the box at 4, where a move to 4 would prove nothing.
        box.SetLocalPosition(Vector3::zero());
        const Sequence s =
            Tweens::CreateSequence()
                .Append(DOLocalMove(box, Vector3(4, 0, 0), 1.0f).OnComplete(Note("move")))
                .AppendCallback(Note("callback"))
                .OnComplete(Note("sequence"));
        runtime.Step(0.1f);
        s.Complete(withCallbacks);
        EXPECT_EQ(box.localPosition().x, 4.0f);
        // Without callbacks even the sequence's own OnComplete stays silent, though the values
        // still jump to their ends.
        EXPECT_EQ(journal, withCallbacks ? (Events{"move", "callback", "sequence"}) : Events{});
        EXPECT_FALSE(s.IsActive());
    }
}

TEST_F(SequenceTest, ContentCannotBeControlledOnItsOwnAndDiesWithItsTarget) {
    Transform& doomed = GameObject::Create("doomed").transform();
    const Tweener nested = DOLocalMove(doomed, Vector3(1, 0, 0), 0.5f);
    const Sequence s = Tweens::CreateSequence()
                           .Append(nested)
                           .Append(DOLocalMove(box, Vector3(2, 0, 0), 0.5f))
                           .OnComplete(Note("sequence"));
    // Has no effect: the tween belongs to the sequence now, as the check after the step confirms.
    // Killing by target passes over it too and counts 0.
    nested.Kill();
    EXPECT_FALSE(Tweens::IsTweening(doomed)) << "content is not a root tween";
    EXPECT_EQ(Tweens::Kill(doomed), 0);
    runtime.Step(0.1f);
    EXPECT_TRUE(nested.IsActive());

    Object::Destroy(&doomed.gameObject());
    // The sequence outlives the lost target. Its second move still plays and its completion is
    // still reported.
    runtime.Run(1.0f, 0.1f);
    EXPECT_EQ(box.localPosition().x, 2.0f);
    EXPECT_EQ(journal, (Events{"sequence"}));
}

}  // namespace

// A pass over many tweens takes most steps in one go and on all cores: whatever it does, the scene must end each frame
// as one tween stepped in full after another leaves it.
#include <bit>
#include <random>

#include <gmock/gmock.h>

#include "engine/core/log.h"
#include "engine/core/parallel.h"
#include "engine/core/time.h"
#include "engine/runtime.h"
#include "engine/tween/tweens.h"
#include "support/frames.h"

namespace Engine {
namespace {

// What a frame leaves: every callback and written number in the order they came, then every node's values.
using Trace = std::vector<uint32_t>;

// OneByOne turns plain steps off and is the reference. PlainSteps turns them on but keeps to one
// thread; AllCores also lets a pass of even one tween go parallel, on four threads.
enum class Way { OneByOne, PlainSteps, AllCores };

// One seeded generator makes the choices, both while building and inside callbacks. Two runs with
// the same seed stay alike only while their callbacks come in the same order and find the same
// nodes alive: a difference shifts the later draws and so spreads through the trace. The callbacks
// hold this, so the scene must outlive the frames that step its tweens.
class RandomScene {
public:
    // A calm scene has few steps that run code of its own, so that most of a pass runs on all cores; in a busy one
    // callbacks come all the time.
    RandomScene(uint32_t seed, bool calm) : _random(seed), _calm(calm) {}

    // Every few frames the time scale changes; a callback of a tween kills, pauses, restarts or starts tweens, moves,
    // reparents or destroys nodes.
    std::vector<Trace> Run(int frames) {
        Build();
        std::vector<Trace> traces;
        for (int frame = 0; frame < frames; ++frame) {
            // Changed before the frame runs, at frames 20, 57, 94 and 131 of 150. A scale of 0
            // leaves only unscaled tweens moving until the next change.
            if (frame % 37 == 20) Time::SetScale(Pick({0.0f, 0.5f, 1.0f, 2.0f}));
            Testing::RunFrames();
            // Callbacks have already written to the trace during the frame, so the scene's state
            // comes after their entries.
            Record();
            traces.push_back(std::exchange(_trace, {}));
        }
        return traces;
    }

private:
    void Build() {
        // Shakes take their phase from the node's instance id, which differs between runs by what earlier runs made.
        while (Object().InstanceId() % 64 != 63) {
        }
        Node& root = Node::Create("Root");
        root.SetSizeDelta({1000, 800});
        _nodes.emplace_back(&root);
        for (int i = 0; i < 240; ++i) {
            // The parent is drawn from the nodes made so far, so the tree grows to uneven depths,
            // and moving a node also changes the world matrices below it.
            Node& parent = *_nodes[Below(_nodes.size())];
            Node& node = parent.AddChild("Node");
            // The lower anchor stays within 0 to 0.5 and the upper within 0.5 to 1, so they never
            // cross.
            node.SetAnchors(Vec2(Number(0, 0.5f)), Vec2(Number(0.5f, 1)));
            node.SetPivot({Number(0, 1), Number(0, 1)});
            node.SetSizeDelta({Number(-50, 200), Number(-50, 200)});
            node.SetLocalPosition({Number(-100, 100), Number(-100, 100), 0});
            _nodes.emplace_back(&node);
        }
        for (int i = 0, count = _calm ? 700 : 300; i < count; ++i) {
            Start(*_nodes[Below(_nodes.size())]);
        }
    }

    void Start(Node& node) {
        const float seconds = Number(0.05f, 1.2f);
        const Vec3 to(Number(-100, 100), Number(-100, 100), Number(-5, 5));
        Tween tween;
        // Calm scenes draw 0 to 8: moves, scales and sizes without code of the scene's own. Busy
        // ones draw 0 to 15, which adds rotations, jumps, punches, shakes, values written through
        // lambdas, and sequences.
        switch (Below(_calm ? 9 : 16)) {
            case 0:
            case 1: tween = Tweens::LocalMove(node, to, seconds); break;
            case 2: tween = Tweens::LocalMoveX(node, to.x, seconds); break;
            case 3: tween = Tweens::LocalMoveY(node, to.y, seconds); break;
            case 4: tween = Tweens::Scale(node, Vec3(Number(0, 2)), seconds); break;
            case 5: tween = Tweens::ScaleY(node, Number(0, 2), seconds); break;
            case 6: tween = Tweens::AnchoredMoveX(node, to.x, seconds); break;
            case 7: tween = Tweens::SizeDelta(node, Vec2(to), seconds); break;
            case 8: tween = Tweens::Move(node, to, seconds); break;
            case 9: tween = Tweens::Rotate(node, Number(-360, 360), seconds); break;
            case 10: tween = Tweens::LocalJump(node, to, Number(1, 30), int(Below(3)) + 1, seconds); break;
            case 11: tween = Tweens::PunchScale(node, Vec3(Number(0.1f, 0.5f)), seconds); break;
            case 12: tween = Tweens::ShakePosition(node, Number(1, 10), seconds); break;
            case 13: {
                const uint32_t mark = Marked();
                tween = Tweens::Float(node, Number(0, 1), Number(0, 1), seconds, [this, mark](float value) {
                    _trace.push_back(mark);
                    _trace.push_back(std::bit_cast<uint32_t>(value));
                });
                break;
            }
            case 14: {
                // Its start, after a delay, reads its value and kills another tween.
                tween = Tweens::To(
                            node,
                            [this, &node] {
                                _tweens[Below(_tweens.size())].Kill();
                                return Vec4(node.LocalScale(), 0);
                            },
                            [&node](Vec4 value) { node.SetLocalScale(Vec3(value)); }, Vec4(Number(0, 2)), seconds)
                            .SetDelay(Number(0.1f, 1));
                break;
            }
            default: tween = MakeSequence(node); break;
        }
        // Tween is a handle, so options set on Dress's copy reach the same tween. The handle is
        // kept even when the tween has died, which gives a tween the same index in Record's list
        // in later frames.
        Dress(tween);
        _tweens.push_back(tween);
    }

    // Has up to three members, each on a random node or on the sequence's own, which also stands
    // in for one that is gone. A member can thus die before its turn when its node is destroyed.
    // One sequence in sixteen comes out empty, with no member, callback or interval.
    Tween MakeSequence(Node& node) {
        Sequence sequence(node);
        for (int i = 0, members = int(Below(4)); i < members; ++i) {
            Node* other = _nodes[Below(_nodes.size())].Get();
            if (other == nullptr || Below(2) == 0) other = &node;
            Tween member = Tweens::LocalMoveX(*other, Number(-100, 100), Number(0.05f, 0.5f));
            if (Below(3) == 0) member.OnComplete(Action());
            switch (Below(4)) {
                case 0: sequence.Join(member); break;
                case 1: sequence.Insert(Number(0, 0.5f), member); break;
                default: sequence.Append(member); break;
            }
        }
        if (Below(2) == 0) sequence.AppendCallback(Action());
        if (Below(2) == 0) sequence.AppendInterval(Number(0, 0.3f));
        return sequence;
    }

    // Options that change how a tween goes, and callbacks on about a third of them.
    void Dress(Tween tween) {
        if (Below(3) == 0) tween.SetEase(Ease(Below(int(Ease::InOutBounce) + 1)));
        if (Below(12) == 0) tween.SetEase(Curve{{0, 0}, {Number(0.2f, 0.8f), Number(0, 1.5f)}, {1, 1}});
        if (Below(4) == 0) tween.SetDelay(Number(0, 0.5f));
        // Four in six play once; one in six never ends by itself, and one in six plays two to four
        // times.
        switch (Below(6)) {
            case 0: tween.SetLoops(Tween::kEndless, Below(2) == 0 ? LoopType::Yoyo : LoopType::Restart); break;
            case 1: tween.SetLoops(int(Below(3)) + 2, Below(2) == 0 ? LoopType::Yoyo : LoopType::Restart); break;
            default: break;
        }
        if (Below(6) == 0) tween.Relative();
        if (Below(6) == 0) tween.From(Number(-10, 10));
        if (Below(8) == 0) tween.SetSteps(Number(4, 15));
        if (Below(8) == 0) tween.SetClock(Below(2) == 0 ? TweenClock::Unscaled : TweenClock::FixedStep);
        if (Below(8) == 0) tween.KeepAlive();
        if (Below(10) == 0) tween.SetToken(_cancels[Below(std::size(_cancels))].Token());
        // In a calm scene the odds fall to 1 in 540 for OnStart and OnUpdate and 1 in 360 for
        // OnComplete: some four or five callbacks among the 700 tweens it is built with.
        const size_t rarely = _calm ? 60 : 1;
        if (Below(9 * rarely) == 0) tween.OnStart(Action());
        if (Below(9 * rarely) == 0) tween.OnUpdate(Action());
        if (Below(6 * rarely) == 0) tween.OnComplete(Action());
    }

    // Notes that it was called, and now and then changes the scene.
    Tween::Callback Action() {
        // The mark is taken when the callback is made, not when it runs, so it names the callback.
        // In a calm scene two in three only note themselves; the others go on to change the scene
        // on about one call in three.
        if (_calm && Below(3) != 0) return [this, mark = Marked()] { _trace.push_back(mark); };
        return [this, mark = Marked()] {
            _trace.push_back(mark);
            if (Below(3) != 0) return;
            Tween& tween = _tweens[Below(_tweens.size())];
            // Null once the node is destroyed, so the cases that use it check first.
            Node* node = _nodes[Below(_nodes.size())].Get();
            switch (Below(11)) {
                case 0: tween.Kill(Below(2) == 0 ? KillAt::Current : KillAt::End); break;
                case 1: tween.Pause(); break;
                case 2: tween.Play(); break;
                case 3: tween.Restart(); break;
                case 4:
                    if (node != nullptr) Tweens::Kill(*node, KillAt::End);
                    break;
                case 5:
                    if (node != nullptr) Start(*node);
                    break;
                case 6:
                    if (node != nullptr) node->SetLocalPosition({Number(-100, 100), Number(-100, 100), 0});
                    break;
                case 7:
                    // Moving a node under its own descendant would close a loop in the tree. Here
                    // and in the next case, asking for the node's parent leaves the root alone,
                    // which Record relies on when it reads _nodes[0].
                    if (Node* parent = _nodes[Below(_nodes.size())].Get();
                        node != nullptr && parent != nullptr && node->Parent() != nullptr && !parent->IsInside(*node)) {
                        node->SetParent(parent, Below(2) == 0 ? Keep::World : Keep::Local);
                    }
                    break;
                case 8:
                    if (node != nullptr && node->Parent() != nullptr && Below(4) == 0) node->DestroyNow();
                    break;
                case 9: _cancels[Below(std::size(_cancels))].Renew(); break;
                default: tween.Kill(); break;
            }
        };
    }

    // Writes the failure count, one entry per tween, then per node either a single 0 or 30
    // entries: flag, parent, 12 local values and 16 of the world matrix. An offset reported by the
    // test counts from the frame's callback entries, which come before these. Floats go in as
    // bits, so a difference in the last place shows too.
    void Record() {
        _trace.push_back(uint32_t(Log::FailureCount()));
        for (const Tween& tween : _tweens) {
            _trace.push_back(uint32_t(tween.IsAlive()) | uint32_t(tween.IsPlaying()) << 1);
        }
        for (const Ref<Node>& ref : _nodes) {
            const Node* node = ref.Get();
            if (node == nullptr) {
                _trace.push_back(0);
                continue;
            }
            // Read before the world matrix is asked for, so that the flag tells how the frame left
            // the node.
            _trace.push_back(node->IsUpToDate() ? 1 : 2);
            // Ids differ from run to run, so the parent is noted by its distance from the root's
            // id, and a missing parent as -1.
            _trace.push_back(
                uint32_t(node->Parent() != nullptr ? node->Parent()->InstanceId() - _nodes[0]->InstanceId() : -1));
            const Vec3 position = node->LocalPosition();
            const Vec3 scale = node->LocalScale();
            const Quat rotation = node->LocalRotation();
            const Vec2 size = node->SizeDelta();
            const Mat4& world = node->WorldMatrix();
            for (const float value : {position.x, position.y, position.z, scale.x, scale.y, scale.z, rotation.x,
                                      rotation.y, rotation.z, rotation.w, size.x, size.y}) {
                _trace.push_back(std::bit_cast<uint32_t>(value));
            }
            for (int column = 0; column < 4; ++column) {
                for (int row = 0; row < 4; ++row) {
                    _trace.push_back(std::bit_cast<uint32_t>(world[column][row]));
                }
            }
        }
    }

    // The count must be at least 1: for 0, count - 1 wraps round to the largest size_t. Both ends
    // are included, so Below(3) gives 0, 1 or 2.
    size_t Below(size_t count) { return std::uniform_int_distribution<size_t>(0, count - 1)(_random); }
    float Number(float low, float high) { return std::uniform_real_distribution<float>(low, high)(_random); }
    template <class T>
    T Pick(std::initializer_list<T> choices) {
        return choices.begin()[Below(choices.size())];
    }
    // Tells callbacks apart in the trace.
    uint32_t Marked() { return 0xC0000000u | _marks++; }

    std::mt19937 _random;
    bool _calm = false;
    CancelSource _cancels[3];
    std::vector<Ref<Node>> _nodes;
    std::vector<Tween> _tweens;
    Trace _trace;
    uint32_t _marks = 0;
};

// The reset comes first, so that nothing of the run before, such as its endless tweens, steps
// along in this one. SIZE_MAX is a threshold that no pass reaches, which keeps the two other ways
// from going parallel.
std::vector<Trace> RunScene(uint32_t seed, bool calm, Way way, int frames) {
    Runtime::Reset();
    Tweens::SetPlainSteps(way != Way::OneByOne);
    Tweens::SetParallelFrom(way == Way::AllCores ? 1 : SIZE_MAX);
    Parallel::SetThreads(way == Way::AllCores ? 4 : 1);
    std::vector<Trace> traces = RandomScene(seed, calm).Run(frames);
    Parallel::SetThreads(0);
    return traces;
}

TEST(TweenPass, StepsInOneGoAndOnAllCoresLeaveEveryFrameAsStepsOneByOneDo) {
    constexpr int kFrames = 150;
    for (const auto& [seed, calm] : {std::pair(1u, true), {2u, true}, {3u, false}, {4u, false}}) {
        const std::vector<Trace> reference = RunScene(seed, calm, Way::OneByOne, kFrames);
        for (const Way way : {Way::PlainSteps, Way::AllCores}) {
            const std::vector<Trace> traces = RunScene(seed, calm, way, kFrames);
            ASSERT_EQ(traces.size(), reference.size());
            for (size_t frame = 0; frame < traces.size(); ++frame) {
                // Both iterators must be at their ends: one alone would mean that one trace is
                // merely the start of the other. The test stops at the first frame that differs,
                // as later differences may only follow from it.
                const auto [ours, theirs] = std::ranges::mismatch(traces[frame], reference[frame]);
                ASSERT_TRUE(ours == traces[frame].end() && theirs == reference[frame].end())
                    << "seed " << seed << ", way " << int(way) << ": frame " << frame << " differs at "
                    << ours - traces[frame].begin() << " of " << reference[frame].size();
            }
        }
    }
}

// Loops that end exactly on a frame, and loops that end between frames: each way turns them in the same frame and
// leaves the same values. Frames and durations of whole sixty-fourths meet the loops' ends to the bit.
TEST(TweenPass, LoopsTurnInTheFrameThatTheyEndInWhicheverWayTheyAreStepped) {
    // Traces the x of 24 nodes, one for each mix of duration, loop type and loop count. Three
    // frames cover 4/64 s, so a 0.25 s loop ends exactly on the twelfth frame, while loops of 0.1
    // s and 1/3 s mostly end between frames. The 400 frames last 533/64 s, about 8.3 s, well past
    // the longest finite tween of 5 times 0.75 s.
    const auto run = [](Way way) {
        Runtime::Reset();
        Tweens::SetPlainSteps(way != Way::OneByOne);
        Tweens::SetParallelFrom(way == Way::AllCores ? 1 : SIZE_MAX);
        Parallel::SetThreads(way == Way::AllCores ? 4 : 1);
        Node& root = Node::Create("Root");
        for (const float seconds : {0.25f, 0.375f, 0.5f, 0.75f, 0.1f, 1 / 3.0f}) {
            for (const LoopType type : {LoopType::Restart, LoopType::Yoyo}) {
                for (const int loops : {Tween::kEndless, 5}) {
                    // A restart jumps from 1 back to -1, so a loop turned a frame early or late
                    // changes the trace by far more than rounding.
                    Tweens::LocalMoveX(root.AddChild("Node"), 1, seconds).From(-1.0f).SetLoops(loops, type);
                }
            }
        }
        Trace trace;
        for (int frame = 0; frame < 400; ++frame) {
            Runtime::RunFrame(frame % 3 == 2 ? 1.0 / 32 : 1.0 / 64);
            for (const Node* node : root.Children()) {
                trace.push_back(std::bit_cast<uint32_t>(node->LocalPosition().x));
            }
        }
        Parallel::SetThreads(0);
        return trace;
    };
    const Trace reference = run(Way::OneByOne);
    for (const Way way : {Way::PlainSteps, Way::AllCores}) {
        const Trace trace = run(way);
        // With 24 values a frame, the offset divided by 24 gives the frame and the remainder the
        // node: 50 is frame 2, third node.
        const auto [ours, theirs] = std::ranges::mismatch(trace, reference);
        EXPECT_TRUE(ours == trace.end() && theirs == reference.end())
            << "way " << int(way) << " differs at " << ours - trace.begin();
    }
}

}  // namespace
}  // namespace Engine

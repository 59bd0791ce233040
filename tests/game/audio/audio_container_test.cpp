/*
 * Runs the selection modes of AudioContainer on lists of blank entries and checks the indexes they
 * give. Picks takes the mode as a member-function pointer, so one helper drives them all, and
 * hands the entries to InitNextSelection on a new container before it asks for picks. The last
 * test instead sets the container's own weights and last index to pose the state it needs.
 */
#include "game/audio/containers/audio_container.h"

#include <gmock/gmock.h>

namespace {

using namespace Game;
using Selector = int (AudioContainer::*)(AudioContainer::Entries);

std::vector<int> Picks(Selector select, size_t entryCount, size_t pickCount) {
    const std::vector<AudioEntry> entries(entryCount);
    AudioContainer container;
    container.InitNextSelection(entries);
    std::vector<int> picks(pickCount);
    std::ranges::generate(picks, [&] { return (container.*select)(entries); });
    return picks;
}

TEST(AudioContainer, EveryModeReachesAllEntriesAndCopesWithOneOrNone) {
    const struct {
        Selector select;
        bool repeats;
    } modes[] = {
        {&AudioContainer::SelectNext, false},
        {&AudioContainer::SelectNextRandomly, false},
        {&AudioContainer::SelectNextRandomlyButPickOnce, false},
        {&AudioContainer::SelectNextRandomlyWeighted, false},
        {&AudioContainer::SelectNextRandomlyDynamicWeightedForFairness, true},
    };
    for (const auto& mode : modes) {
        SCOPED_TRACE(&mode - modes);
        EXPECT_THAT(Picks(mode.select, 0, 2), testing::Each(-1));
        EXPECT_THAT(Picks(mode.select, 1, 3), testing::Each(0));
        // With 200 picks from three entries a random mode that can reach an index is all but
        // certain to show it.
        const std::vector<int> picks = Picks(mode.select, 3, 200);
        EXPECT_EQ(std::set(picks.begin(), picks.end()), (std::set{0, 1, 2}));
        // adjacent_find gives end() when no two neighbours are equal, so this compares whether a
        // repeat occurred with whether the mode may repeat.
        EXPECT_EQ(std::ranges::adjacent_find(picks) != picks.end(), mode.repeats);
    }
}

TEST(AudioContainer, SequentialGoesInOrderAndPickOnceDealsWholeRounds) {
    EXPECT_THAT(Picks(&AudioContainer::SelectNext, 3, 4), testing::ElementsAre(0, 1, 2, 0));
    const std::vector<int> picks = Picks(&AudioContainer::SelectNextRandomlyButPickOnce, 4, 200);
    // The pick count must be a multiple of the four entries: 200 makes 50 rounds and the iterator
    // lands exactly on end().
    for (auto round = picks.begin(); round != picks.end(); round += 4) {
        EXPECT_THAT(std::vector(round, round + 4), testing::UnorderedElementsAre(0, 1, 2, 3));
    }
}

TEST(AudioContainer, AFairnessWeightWinsUntilItIsUsedUp) {
    const std::vector<AudioEntry> entries(3);
    AudioContainer container;
    container.InitNextSelection(entries);
    container.weightModificatorsDictionary = {0, 2, 0};
    EXPECT_EQ(container.SelectNextRandomlyDynamicWeightedForFairness(entries), 1);
    EXPECT_FALSE(container.playAudioIndexesDictionary.contains(1));
    // The previous pick is never eligible, so pretend another came between.
    container.lastIndex = 0;
    EXPECT_EQ(container.SelectNextRandomlyDynamicWeightedForFairness(entries), 1);
    EXPECT_THAT(container.weightModificatorsDictionary, testing::Each(0));
}

}  // namespace

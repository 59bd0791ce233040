/*
 * Instantiates the saved record's template here, where its binding is included.
 */
#include "game/liveops/competition/competition_data.h"

#include "framework/data/store/j_object_binding.h"

template class Quendel::JObjectRecord<Game::CompetitionData>;

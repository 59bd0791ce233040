#include "framework/common/prefs/q_player_pref_container.h"

#include <algorithm>
#include <vector>

#include "engine/core/immortal.h"
#include "engine/runtime.h"
#include "engine/storage/preferences.h"
#include "framework/common/prefs/q_player_pref.h"

namespace Quendel::QPlayerPrefContainer {
namespace {

struct Registry {
    Registry() {
        // Flushes as well, since the host's own flush may already have run.
        Engine::Runtime::Suspending().Add([] {
            SaveChanges();
            Engine::Prefs::Save();
        });
    }

    std::vector<QPlayerPref*> prefs;
};

std::vector<QPlayerPref*>& Registered() {
    return Engine::Immortal<Registry>().prefs;
}

}  // namespace

void Register(QPlayerPref& pref) {
    const auto place = std::ranges::find(Registered(), pref.Key(), &QPlayerPref::Key);
    if (place != Registered().end()) {
        *place = &pref;
    } else {
        Registered().push_back(&pref);
    }
}

void Unregister(const QPlayerPref& pref) {
    std::erase(Registered(), &pref);
}

void SaveChanges() {
    std::ranges::for_each(Registered(), &QPlayerPref::SaveChange);
}

void DeleteAll() {
    std::ranges::for_each(Registered(), &QPlayerPref::Delete);
}

}  // namespace Quendel::QPlayerPrefContainer

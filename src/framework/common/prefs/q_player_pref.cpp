#include "framework/common/prefs/q_player_pref.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/storage/preferences.h"
#include "framework/common/prefs/q_player_pref_container.h"

namespace Quendel {

QPlayerPref::QPlayerPref(std::string prefKey) : key(std::move(prefKey)) {
    QPlayerPrefContainer::Register(*this);
}

QPlayerPref::~QPlayerPref() {
    QPlayerPrefContainer::Unregister(*this);
}

void QPlayerPref::Delete() {
    Engine::Prefs::DeleteKey(key);
}

void QPlayerPref::ReportUnreadable() const {
    Engine::Log::Warning("The preference {} is unreadable, so its default is used", key);
}

}  // namespace Quendel
